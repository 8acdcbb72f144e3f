-- Walks the hero about with the stick, to the field's edge, and brings it home with a double tap.
local pages = require("pages")
local Vector2 = Engine.Vector2

return function()
    local page = pages.open("joystick")
    local start = page.hero.transform.anchoredPosition
    pull(page.stick, Vector2(60, 0), 3)
    wait(0.5)
    assert(page.hero.transform.anchoredPosition.x > start.x + 100, "the hero walks right")
    Test.Screen.Capture()
    Engine.Input.InjectMouseMove(screenPointOf(page.stick) + Vector2(0, 80))
    wait(3)
    release()
    local room = (page.field.transform.rect.size - page.hero.transform.rect.size) * 0.5
    assertNear(page.hero.transform.anchoredPosition.y, room.y, 0.01)
    assertEqual(Engine.Input.GetAxis("Vertical"), 0)
    click(page.stick)
    click(page.stick)
    assertEqual(page.hero.transform.anchoredPosition, Vector2(0, 0))
    pages.leave()
end
