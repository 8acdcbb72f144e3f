-- Opens the editing stage that debug builds add to the home screen, stretches the timeline clip
-- and goes back, which takes the stage away.
local menu = require("game.menu")
local visit = require("visit")
local Vector2 = Engine.Vector2

return function()
    Engine.Device.isDebugBuild = true
    visit.start()
    local home = visit.logIn()
    assertEqual(#home.entries, #menu + 1)
    local entry = home.entries[#home.entries]
    assertEqual(entry.button.label, "编辑器")
    click(entry.button)
    local page = visit.awaitPage("editor")
    local stage = XEditorScene.Instance()
    assertEqual({ stage.groundGridVisible, stage.groundGridSize }, { true, 20 })
    wait(1)
    Test.Screen.Capture()

    local clip = page.clip.transform
    local right = screenPointOf(page.clip) + Vector2(clip.rect.width / 2 - 5, 0)
    drag(right, Vector2(200, 0), 10)
    -- The right edge follows the pointer, which pressed 5 units inside it.
    assertEqual(clip.rect.width, 495)
    assertEqual(page.status.text, "右边拉伸: 120, 495")

    click(page.backButton)
    click(visit.awaitPage("home").logoutButton)
    visit.awaitPage("login")
    assertEqual(Engine.SceneNode.Find("XEditorScene"), nil)
end
