local Vector3 = Engine.Vector3
local Vector2 = Engine.Vector2
local Input = Engine.Input
local TouchPhase = Engine.TouchPhase

local function makeShaker(position)
    local node = Engine.SceneNode("Lens")
    node.transform.localPosition = position or Vector3(1, 2, 3)
    return node:AddComponent(ShakeCamera), node.transform
end

test("a vertical shake swings a fading sine about the height it began at", function()
    local shaker, lens = makeShaker()
    local finished = 0
    shaker:ShakeScreen(ShakeCamera.ShakeOrient.vertical, 2, 1, 5, 1, 0,
        function() finished = finished + 1 end)
    -- One that comes while shaking changes nothing.
    shaker:ShakeScreen(ShakeCamera.ShakeOrient.forward, 9, 9, 9, 9, 0,
        function() error("never called") end)
    for frame = 0, 29 do
        step()
        local t = frame / 30
        local wave = (5 - t * 4) * math.sin(t * 2 * math.pi)
        assertNear(lens.localPosition, Vector3(1 + frame / 10, 2 + wave, 3), 1e-3)
        -- It follows the node's own x and z meanwhile.
        lens.localPosition = lens.localPosition + Vector3(0.1, 0, 0)
    end
    step(2)
    assertEqual({ finished, shaker.mIsShake }, { 1, false })
    -- It leaves the node where the last swing put it.
    local last = lens.localPosition
    step()
    assertEqual(lens.localPosition, last)
end)

test("a shake of no time finishes at once, and one started when another finishes runs", function()
    local shaker, lens = makeShaker()
    local events = {}
    shaker:ShakeScreen(ShakeCamera.ShakeOrient.horizontal, 2, 0, 5, 1, 0, function()
        events[#events + 1] = "first"
        shaker:ShakeScreen(ShakeCamera.ShakeOrient.forward, 2, 0.2, 1, 1, 0,
            function() events[#events + 1] = "second" end)
    end)
    step()
    assertEqual(events, { "first" })
    assertNear(lens.localPosition, Vector3(1, 2, 3))
    step(10)
    assertEqual(events, { "first", "second" })

    -- Disabling ends a shake without its finish.
    shaker:ShakeScreen(ShakeCamera.ShakeOrient.horizontal, 2, 1, 5, 1, 0,
        function() events[#events + 1] = "dropped" end)
    step(3)
    shaker.enabled = false
    shaker.enabled = true
    step(60)
    assertEqual({ #events, shaker.mIsShake }, { 2, false })
end)

-- Two fingers on the screen, over the interface when `covered`.
local function pinchSetup(covered)
    if covered then
        local canvas = makeCanvas()
        makeBox(canvas, "Cover", 0, 0, 4000, 4000)
    end
    local amounts = {}
    local pinch = Engine.SceneNode("Pinch"):AddComponent(MultipleFingerScaleTouch)
    pinch.factor = 0.5
    pinch.onPinch = function(amount) amounts[#amounts + 1] = amount end
    return amounts
end

test("the wheel zooms by whole steps and a pinch by the change of its span", function()
    local amounts = pinchSetup(true)
    Input.InjectScroll(Vector2(0, -3))
    step()
    Input.InjectScroll(Vector2(0, 0.25))
    step()
    assertEqual(amounts, { -1, 1 })

    amounts[1], amounts[2] = nil, nil
    Input.InjectTouch(1, TouchPhase.Began, Vector2(100, 100))
    Input.InjectTouch(2, TouchPhase.Began, Vector2(200, 100))
    step()
    assertEqual(amounts, {})
    Input.InjectTouch(1, TouchPhase.Moved, Vector2(80, 100))
    Input.InjectTouch(2, TouchPhase.Moved, Vector2(240, 100))
    step()
    assertEqual(amounts, { (160 - 100) * 0.5 })
    -- A third finger stops it.
    Input.InjectTouch(3, TouchPhase.Began, Vector2(300, 300))
    Input.InjectTouch(2, TouchPhase.Moved, Vector2(280, 100))
    step()
    assertEqual(#amounts, 1)
end)

test("a pinch away from the interface reports nothing", function()
    local amounts = pinchSetup(false)
    Input.InjectTouch(1, TouchPhase.Began, Vector2(100, 100))
    Input.InjectTouch(2, TouchPhase.Began, Vector2(200, 100))
    step()
    Input.InjectTouch(2, TouchPhase.Moved, Vector2(300, 100))
    step()
    assertEqual(amounts, {})
end)

test("a shake of the follow camera's lens shows over the camera's own placing", function()
    local camera = MMOCamera.CreateCamera()
    camera:SetControllValues(0, 20, 6)
    camera.Target = Engine.SceneNode("Hero").transform
    step(90)
    local lens = camera.transform:Find("Pivot/Camera")
    local shaker = lens.sceneNode:AddComponent(ShakeCamera)
    local finished = false
    shaker:ShakeScreen(ShakeCamera.ShakeOrient.vertical, 2, 0.5, 0.4, 0.1, 0.5,
        function() finished = true end)
    step()
    assertNear(lens.localPosition, Vector3(0, 0.4, -6), 1e-2)
    waitUntil(function() return finished end)
    assertNear(lens.localPosition.z, -6, 1e-2)
end)
