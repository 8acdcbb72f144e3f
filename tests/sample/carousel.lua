-- Swipes the ring of cards both ways, and plays, pauses and plays the film.
local pages = require("pages")
local Vector2 = Engine.Vector2

return function()
    local page = pages.open("carousel")
    assertEqual(page.chosen.text, "当前：金币")
    drag(page.ring, Vector2(-120, 0))
    wait(0.6)
    assertEqual({ page.chosen.text, page.ring.rotateAngles }, { "当前：勋章", 90 })
    drag(page.ring, Vector2(120, 0))
    drag(page.ring, Vector2(120, 0))
    wait(0.1)
    Test.Screen.Capture()
    wait(0.6)
    assertEqual(page.chosen.text, "当前：金币")
    waitUntil(function() return page.player.isPlaying and page.player.time > 0.2 end)
    click(page.pauseButton)
    assertEqual({ page.player.isPlaying, page.player.time }, { false, 0 })
    click(page.playButton)
    waitUntil(function() return page.player.time > 0.3 end)
    Test.Screen.Capture()
    pages.leave()
end
