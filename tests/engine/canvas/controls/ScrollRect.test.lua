local Vector2 = Engine.Vector2

--- A view of 200 by 200 on a column that hangs from its top.
local function makeScroll(height)
    local scroll = makeBox(makeCanvas(), "Scroll", 0, 0, 200, 200):AddComponent(Engine.ScrollRect)
    local content = makeBox(scroll, "Content", 0, 0, 200, height).transform
    content.anchorMin, content.anchorMax, content.pivot = Vector2(0.5, 1), Vector2(0.5, 1), Vector2(0.5, 1)
    scroll.content, scroll.horizontal = content, false
    step()
    return scroll, content
end

test("follows a drag along its axis, coasts, and stops under a press", function()
    local scroll, content = makeScroll(5000)
    pull(scroll, Vector2(50, 100))
    assertNear(content.anchoredPosition, Vector2(0, 80))
    release()
    step(5)
    assert(content.anchoredPosition.y > 120)
    click(scroll)
    assertEqual(scroll.velocity, Vector2(0, 0))
end)

test("stretches past an elastic edge and springs back, but not past a clamped one", function()
    local scroll, content = makeScroll(1000)
    pull(scroll, Vector2(0, -100))
    assert(scroll.verticalNormalizedPosition > 1 and content.anchoredPosition.y > -60)
    release()
    wait(2)
    assertNear(content.anchoredPosition.y, 0, 0.02)
    assertEqual(scroll.velocity, Vector2(0, 0))
    scroll.movementType = Engine.ScrollRect.Movement.Clamped
    pull(scroll, Vector2(0, -100))
    assertNear(content.anchoredPosition.y, 0, 0.02)
end)

test("reports once a frame, whoever moved the content", function()
    local scroll, content = makeScroll(1000)
    local heard = {}
    scroll.onValueChanged = function(position) heard[#heard + 1] = position.y end
    content.anchoredPosition = Vector2(0, 100)
    content.anchoredPosition = Vector2(0, 400)
    step(3)
    scroll.verticalNormalizedPosition = 0
    step(3)
    assertEqual({ heard, content.anchoredPosition.y }, { { 0.5, 0 }, 800 })
    Engine.Input.InjectMouseMove(screenPointOf(scroll))
    Engine.Input.InjectScroll(Vector2(0, 2))
    step()
    assertNear(content.anchoredPosition.y, 740)
end)

test("is exactly at an end when the content fits", function()
    local scroll, content = makeScroll(50)
    scroll.verticalNormalizedPosition = 0.5
    assertEqual({ scroll.verticalNormalizedPosition, content.anchoredPosition.y }, { 0, 0 })
    content.anchoredPosition = Vector2(0, -20)
    assertEqual(scroll.verticalNormalizedPosition, 1)
    content.sceneNode:Destroy()
    drag(scroll, Vector2(0, 50))
end)
