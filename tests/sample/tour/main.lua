-- The sample, played by a script instead of a person: its own main, then the tour; in a debug run,
-- the tour of the profiler.
local sample = require("tour.sample")
local player = require("tour.player")

return {
    main = function()
        sample.main()
        player.play(require(Engine.Device.isDebugBuild and "tour.debug" or "tour.steps"))
    end,
}
