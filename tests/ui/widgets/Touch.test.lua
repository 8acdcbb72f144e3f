local Vector2 = Engine.Vector2

local function event(fields)
    local data = Engine.PointerEvent()
    for name, value in pairs(fields) do data[name] = value end
    return data
end

test("a touch click counts only within its distance", function()
    local touch = Engine.SceneNode("Touch"):AddComponent(XGUI.XTouchClick)
    local clicks = 0
    touch.onClick = function() clicks = clicks + 1 end
    for _, case in ipairs({ { -1, 500, 1 }, { 10, 10, 1 }, { 10, 10.5, 0 }, { 0, 0, 1 } }) do
        local limit, moved, expected = table.unpack(case)
        clicks, touch.distance = 0, limit
        touch:OnPointerClick(event({ pressPosition = Vector2(5, 5), position = Vector2(5 + moved, 5) }))
        assertEqual(clicks, expected, ("limit %s, moved %s"):format(limit, moved))
    end
end)

test("a drag reports its steps, and up or down at its end", function()
    local drag = makeBox(makeCanvas(), "Pad", 0, 0, 200, 200):AddComponent(XGUI.XTouchDrag)
    local steps, directions = 0, {}
    drag.onDrag = function() steps = steps + 1 end
    drag.onEndDrag = function(direction) directions[#directions + 1] = direction end
    for _, y in ipairs({ 40, -40 }) do _G.drag(drag, Vector2(0, y)) end
    drag:OnBeginDrag(event({ position = Vector2(3, 7) }))
    drag:OnEndDrag(event({ position = Vector2(50, 7) }))
    local Dir = XGUI.XTouchDrag.DragDir
    assertEqual(directions, { Dir.Up, Dir.Down, Dir.None })
    assert(steps >= 8)
end)

test("dragging turns the target, each step adding its own turn", function()
    local canvas = makeCanvas()
    local turner = makeBox(canvas, "Pad", 0, 0, 200, 200):AddComponent(XGUI.XTouchRotTarget)
    local model = Engine.SceneNode("Model").transform
    turner.target = model
    turner.speed, turner.time = 1, 0.2
    drag(turner, Vector2(-30, 0), 3)
    wait(0.5)
    assertNear(turner.target.localEulerAngles.y, 30, 0.1)
    -- Its turns end with it, though the target lives on.
    drag(turner, Vector2(-30, 0), 3)
    turner:Destroy()
    step()
    local angle = model.localEulerAngles.y
    wait(0.5)
    assertNear(model.localEulerAngles.y, angle, 0.01)
end)

test("a quick series of clicks is reported once, with its count", function()
    local counts = {}
    local double = makeBox(makeCanvas(), "Twice", 0, 0, 100, 100):AddComponent(XGUI.XDoubleClick)
    double.onClickCount = function(count) counts[#counts + 1] = count end
    click(double)
    click(double)
    wait(0.5)
    click(double)
    wait(0.5)
    assertEqual(counts, { 2, 1 })
    click(double)
    double.sceneNode:Destroy()
    wait(0.5)
    assertEqual(counts, { 2, 1 })
end)

test("a click outside the pop-up and its companions closes it", function()
    local canvas = makeCanvas()
    local popup = makeBox(canvas, "Popup", -100, 0, 100, 100)
    local inner = makeBox(popup, "Inner", 0, 0, 50, 50):AddComponent(XGUI.XButton)
    local companion = makeBox(canvas, "Companion", 100, 0, 60, 60):AddComponent(XGUI.XButton)
    local outside = makeBox(canvas, "Outside", 0, 100, 60, 40):AddComponent(XGUI.XButton)
    local closer = popup:AddComponent(XGUI.XClickComponent)
    local closed = 0
    closer.closeFunc:Add(function() closed = closed + 1 end)
    click(outside)
    assertEqual(closed, 0)
    closer.IsEnable = true
    closer:AddIngoreList(companion.sceneNode)
    click(inner)
    click(companion)
    assertEqual({ closed, #closer.ingoreList }, { 0, 1 })
    click(outside)
    assertEqual(closed, 1)
    -- On a phone, a finger closes it as it lands.
    Engine.Device.platform = Engine.Platform.Android
    Engine.Input.InjectTouch(0, Engine.TouchPhase.Began, screenPointOf(outside))
    step()
    assertEqual(closed, 2)
    Engine.Input.InjectTouch(0, Engine.TouchPhase.Ended, screenPointOf(outside))
    step()
    assertEqual(closed, 2)
end)
