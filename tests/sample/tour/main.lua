-- The sample, played by a script instead of a person: its own main, then the tour.
local sample = require("tour.sample")
local player = require("tour.player")

return {
    main = function()
        sample.main()
        player.play(require("tour.steps"))
    end,
}
