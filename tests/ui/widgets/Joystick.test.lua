local Vector2, Vector3 = Engine.Vector2, Engine.Vector3

-- A stick of range 100 in the middle of the screen: its background is 200 wide, its knob 50.
local function makeStick(fields)
    local stick = instantiate([[{"name": "Stick", "rect": {"sizeDelta": [300, 300]},
        "components": [{"type": "Image", "color": [1, 1, 1, 0.01]}, {"type": "XJoystick"}],
        "children": [{"name": "Background", "rect": {"sizeDelta": [200, 200]},
            "components": [{"type": "Image"}],
            "children": [{"name": "Pivot", "rect": {"sizeDelta": [50, 50]},
                "components": [{"type": "Image", "color": [1, 0, 0, 1]}]}]}]}]],
        makeCanvas().transform):GetComponent(XGUI.XJoystick)
    for name, value in pairs(fields or {}) do stick[name] = value end
    step()
    return stick
end

local function axes()
    return Vector2(Engine.Input.GetAxis("Horizontal"), Engine.Input.GetAxis("Vertical"))
end

local function pivotOf(stick)
    local position = stick.transform:Find("Background/Pivot").localPosition
    return Vector2(position.x, position.y)
end

test("the knob follows the finger within its range, and the axes follow the knob", function()
    local cases = {
        { normalized = true, offset = Vector2(30, 40), pivot = Vector2(30, 40), axes = Vector2(60, 80) },
        { normalized = false, offset = Vector2(30, 40), pivot = Vector2(30, 40), axes = Vector2(0.3, 0.4) },
        { normalized = true, offset = Vector2(300, 400), pivot = Vector2(60, 80), axes = Vector2(60, 80) },
        { normalized = false, offset = Vector2(300, 400), pivot = Vector2(60, 80), axes = Vector2(0.6, 0.8) },
        { normalized = false, offset = Vector2(30, 40), pivot = Vector2(30, 0), axes = Vector2(0.3, 0),
          only = XGUI.XJoystick.AxisOption.OnlyHorizontal },
        { normalized = false, offset = Vector2(30, 40), pivot = Vector2(0, 40), axes = Vector2(0, 0.4),
          only = XGUI.XJoystick.AxisOption.OnlyVertical },
    }
    for _, case in ipairs(cases) do
        local stick = makeStick({ isNormalized = case.normalized, axesToUse = case.only or 0 })
        pull(stick, case.offset)
        assert(stick.isDown)
        assertNear(pivotOf(stick), case.pivot, 0.01)
        assertNear(axes(), case.axes, 0.01)
        release()
        assertEqual({ stick.isDown, pivotOf(stick), axes() }, { false, Vector2(0, 0), Vector2(0, 0) })
        stick.sceneNode:Destroy()
        step()
    end
end)

test("the idle stick fades and the background can jump to the press", function()
    local stick = makeStick({ followDownPos = true, fadeUp = 0.4 })
    local background = stick.transform:Find("Background")
    assertNear(background:GetComponent(Engine.Image).tint.a, 0.4)
    pull(screenPointOf(stick) + Vector2(50, -20), Vector2(10, 0))
    assertNear(background.localPosition, Vector3(50, -20, 0), 0.01)
    assertNear(axes(), Vector2(100, 0), 0.01)
    wait(0.5)
    assertNear(background:GetComponent(Engine.Image).tint.a, 1)
    release()
    assertNear(background.localPosition, Vector3(0, 0, 0))
end)

test("taps call back, and two quick ones make a double tap", function()
    local heard = {}
    local stick = makeStick({
        onSingleCall = function() heard[#heard + 1] = "single" end,
        onDoubleCall = function() heard[#heard + 1] = "double" end,
    })
    click(stick)
    click(stick)
    assertEqual(heard, { "single", "single", "double" })
    click(stick)
    wait(0.3)
    click(stick)
    assertEqual(heard, { "single", "single", "double", "single", "single" })
    -- A tap that turns into a drag is no tap, and moves the knob.
    drag(stick, Vector2(0, 30))
    assertEqual(#heard, 5)
end)

test("without a tap handler a double tap never comes", function()
    local stick = makeStick({ onDoubleCall = error })
    click(stick)
    click(stick)
end)

test("disabling removes the axes; a stick disabled early or robbed of them is harmless", function()
    local stick = makeStick()
    assert(Engine.Input.HasAxis("Horizontal") and Engine.Input.HasAxis("Vertical"))
    stick.enabled = false
    assert(not Engine.Input.HasAxis("Horizontal"))
    stick.enabled = true
    Engine.Input.RemoveAxis("Vertical")
    drag(stick, Vector2(20, 20))
    assertEqual({ Engine.Input.HasAxis("Vertical"), Engine.Input.HasAxis("Horizontal") }, { false, true })

    local early = Engine.SceneNode("Early", makeCanvas().transform):AddComponent(XGUI.XJoystick)
    early.enabled = false
    step()
    early.sceneNode:Destroy()
    local zero = makeStick({ MovementRange = 0, isNormalized = false })
    drag(zero, Vector2(20, 20))
    assertEqual(axes(), Vector2(0, 0))
end)
