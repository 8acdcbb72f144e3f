local screen = require "drawing.screen"

-- The controls of the shifting test down the screen's left edge, from the top: a space of 100, the
-- start button (400 by 200), the time field, a space of 200, and the reset button (400 by 100).
local startButton, resetButton = Engine.Vector2(200, 720 - 200), Engine.Vector2(200, 720 - 579)

local function shifting(sparams)
    screen.start(1280, 720)
    local node = Engine.SceneNode("Mover")
    node.transform.position = Engine.Vector3(1, 0, 0)
    local test = node:AddComponent(ShiftingTest)
    test.sparams = sparams
    step()
    return test, node.transform
end

test("the start button runs the segments one after another, and the run stops by itself", function()
    local test, transform = shifting({ "0,1000,2000", "2000,0,1000" })
    click(startButton)
    assertEqual({ test.EnableB, #test.items }, { true, 2 })
    assertNear(test.items[2].startTime - test.items[1].startTime, 2, 1e-4)
    wait(2)
    assertNear(transform.position.z, 2, 0.1)
    assertNear(test.items[1].speed, 2, 0.05)
    wait(1.2)
    assertEqual({ test.EnableB, #test.items }, { false, 0 })
    assertNear(transform.position.z, 4, 0.15)
    assertNear(test.startTotalTime, 3, 0.05)
    local elapsed = test.startTotalTime
    step(10)
    assertEqual(test.startTotalTime, elapsed, "the time stays once the run is over")
    screen.capture()
end)

test("the reset button stops a run at once and puts the node back", function()
    local test, transform = shifting({ "1000,0,5000" })
    click(startButton)
    wait(1)
    assert(transform.position.z > 0.5)
    click(resetButton)
    assertEqual({ test.EnableB, #test.items, test.startTotalTime }, { false, 0, 0 })
    assertEqual(transform.position, Engine.Vector3(1, 0, 0))
    step(5)
    assertEqual(transform.position, Engine.Vector3(1, 0, 0))
end)

test("a run without segments ends in the next physics step, and a short entry is left out", function()
    local test, transform = shifting({})
    click(startButton)
    assertEqual(test.EnableB, true)
    step()
    assertEqual(test.EnableB, false)

    expectLog([[ShiftingTest sparams[0] "1000,0" is not three integers]])
    expectLog([[ShiftingTest sparams[2] "x,1,1" is not three integers]])
    test.sparams = { "1000,0", "1000,0,1000", "x,1,1" }
    click(startButton)
    assertEqual(#test.items, 1)
    wait(1.2)
    assertEqual(test.EnableB, false)
    assertNear(transform.position.z, 1, 0.05)
end)

test("ctrl and a right click collect what lies under the mouse; the goods holder stays idle", function()
    screen.start(1280, 720)
    local helper = Engine.SceneNode("Helper"):AddComponent(SelectedObjectHelper)
    local box = makeBox(makeCanvas(), "Box", 0, 0, 200, 200, Engine.Image)
    Engine.Input.InjectMouseMove(screenPointOf(box))
    Engine.Input.InjectMouseButton(1, true)
    step()
    Engine.Input.InjectMouseButton(1, false)
    step()
    assertEqual(#helper.m_RaycastResult, 0, "a right click alone collects nothing")
    Engine.Input.InjectKey(Engine.KeyCode.LeftControl, true)
    Engine.Input.InjectMouseButton(1, true)
    step()
    assertEqual(helper.m_RaycastResult[1].sceneNode, box)

    local goods = Engine.SceneNode("Goods"):AddComponent(CreateRandomGoods)
    local held = Engine.SceneNode("Held")
    goods.node = held
    step(3)
    Engine.Object.Destroy(goods.sceneNode)
    step()
    assertEqual(EngineExtension.IsNull(held), true, "destroying the holder destroys its node")
end)
