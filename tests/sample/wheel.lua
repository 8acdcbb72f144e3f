-- Presses a number on the wheel, then drags the wheel round, and reads the middle each time.
local pages = require("pages")
local Vector2 = Engine.Vector2

return function()
    local page = pages.open("wheel")
    local cell = page.wheel.transform:Find("Cell5")
    click(cell)
    wait(0.6)
    assertEqual(page.status.text, "中间：5\n拖动转盘或点击数字")
    assertNear(page.wheel._turn.localEulerAngles.z, 90, 0.01)
    local mark = screenPointOf(page.wheel.transform:Find("Mark"))
    assert((screenPointOf(cell) - mark).length < 1, "the pressed number stands at the mark")
    -- Two places is as far as a press turns; numbers beyond are dimmed and do nothing.
    local far = page.wheel.transform:Find("Cell1")
    assertEqual(far:GetComponent(Engine.Button).interactable, false)
    Test.Screen.Capture()
    pull(screenPointOf(page.wheel) + Vector2(200, 0), Vector2(0, 100))
    release()
    wait(1)
    local z = page.wheel._turn.localEulerAngles.z
    assertNear(z % 45, 0, 0.01)
    assert(z > 90, "dragged up, it turns on")
    assert(page.status.text ~= "中间：5\n拖动转盘或点击数字", "the snap reports a new middle")
    pages.leave()
end
