-- Follows the tutorial step: a press on the dimmed screen does nothing, one in the hole claims.
local pages = require("pages")
local Vector2 = Engine.Vector2

return function()
    local page = pages.open("guide")
    assert(page.overlay.activeSelf)
    click(page.shopButton)
    assertEqual({ page.status.text, page.overlay.activeSelf }, { "请按引导操作", true })
    click(page.claimButton)
    assertEqual({ page.status.text, page.overlay.activeSelf }, { "已领取：金币 ×100", false })
    click(page.againButton)
    step(2)
    Test.Screen.Capture()
    click(screenPointOf(page.claimButton) + Vector2(0, 100))
    assert(page.overlay.activeSelf, "a press beside the hole is not passed on")
    pages.leave()
end
