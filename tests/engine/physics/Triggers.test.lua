local V = Engine.Vector3

local function makeTrigger(position)
    local node = Engine.SceneNode("Gate")
    node.transform.position = position
    local collider = node:AddComponent(Engine.BoxCollider)
    collider.size = V(2, 2, 2)
    collider.isTrigger = true
    return collider
end

local function makeWalker(position)
    local node = Engine.SceneNode("Walker")
    node.tag = "Player"
    node.transform.position = position
    local controller = node:AddComponent(Engine.CharacterController)
    controller.center = V(0, 1, 0)
    return controller
end

local function record(collider)
    local seen = {}
    collider.onTriggerEnter = function(other) seen[#seen + 1] = "enter " .. other.sceneNode.tag end
    -- Fixed steps come once or twice a frame.
    collider.onTriggerStay = function()
        if seen[#seen] ~= "stay" then seen[#seen + 1] = "stay" end
    end
    collider.onTriggerExit = function(other) seen[#seen + 1] = "exit " .. other.sceneNode.tag end
    return seen
end

test("a controller placed directly enters, stays in and leaves a trigger", function()
    local gate = makeTrigger(V(0, 1, 0))
    local walker = makeWalker(V(10, 0, 0))
    local seen, heard = record(gate), record(walker)
    step()
    assertEqual(seen, {})
    walker.transform.position = V(0.5, 0, 0)
    step()
    walker.transform.position = V(0, 0, 0)
    step()
    walker.transform.position = V(-10, 0, 0)
    step()
    assertEqual(seen, { "enter Player", "stay", "exit Player" })
    assertEqual(heard, { "enter Untagged", "stay", "exit Untagged" })
end)

test("moving a controller into a trigger reports it, and solid colliders report nothing", function()
    local gate = makeTrigger(V(3, 1, 0))
    local wall = makeTrigger(V(-3, 1, 0))
    wall.isTrigger = false
    local walker = makeWalker(V(0, 0, 0))
    local seen, other = record(gate), record(wall)
    step()
    walker:Move(V(3, 0, 0))
    step(2)
    assertEqual(seen, { "enter Player", "stay" })
    walker:Move(V(-7, 0, 0))
    step()
    assertEqual(seen, { "enter Player", "stay", "exit Player" })
    assertEqual(other, {})
end)

test("the trigger flag and layers may change while inside", function()
    local gate = makeTrigger(V(0, 1, 0))
    local walker = makeWalker(V(0, 0, 0))
    local seen = record(gate)
    step()
    gate.isTrigger = false
    step()
    gate.isTrigger = true
    step()
    assertEqual({ table.unpack(seen, 1, 3) }, { "enter Player", "exit Player", "enter Player" })

    seen = record(gate)
    gate.sceneNode.layer = 4
    walker.sceneNode.layer = 6
    Engine.Physics.IgnoreLayerCollision(4, 6)
    assertEqual(Engine.Physics.GetIgnoreLayerCollision(6, 4), true)
    step()
    Engine.Physics.IgnoreLayerCollision(6, 4, false)
    step()
    assertEqual({ table.unpack(seen, 1, 2) }, { "exit Player", "enter Player" })
    assertRaises("layer", Engine.Physics.IgnoreLayerCollision, 4, 32)
end)

test("a listener may disable or destroy either side, and no exit follows", function()
    local gate = makeTrigger(V(0, 1, 0))
    local walker = makeWalker(V(0, 0, 0))
    local entered = 0
    gate.onTriggerEnter = function()
        entered = entered + 1
        gate.enabled = false
    end
    walker.onTriggerEnter = function() walker.sceneNode:Destroy() end
    gate.onTriggerExit = error
    step(3)
    assertEqual(entered, 1)
end)

test("the components of both nodes hear of it", function()
    local gate = makeTrigger(V(0, 1, 0))
    local walker = makeWalker(V(10, 0, 0))
    local gateCounter = gate.sceneNode:AddComponent(Test.TriggerCounter)
    local walkerCounter = walker.sceneNode:AddComponent(Test.TriggerCounter)
    walker.transform.position = V(0, 0, 0)
    step()
    walker.transform.position = V(10, 0, 0)
    step()
    assertEqual({ gateCounter.entered, gateCounter.left, walkerCounter.entered }, { 1, 1, 1 })
    assertEqual({ gateCounter.last, walkerCounter.last }, { walker, gate })
end)

test("a trigger that moves, grows or is cloned onto a controller standing still meets it", function()
    makeWalker(V(0, 0, 0))
    local gate = makeTrigger(V(10, 1, 0))
    -- Only the passes: how many fixed steps a frame holds depends on where the test begins.
    local passes = {}
    gate.onTriggerEnter = function() passes[#passes + 1] = "enter" end
    gate.onTriggerExit = function() passes[#passes + 1] = "exit" end
    step()
    gate.transform.position = V(0.5, 1, 0)
    step()
    gate.transform.position = V(10, 1, 0)
    step()
    gate.transform.localScale = V(12, 1, 1)
    step()
    assertEqual(passes, { "enter", "exit", "enter" })

    local far = makeTrigger(V(0, 1, 30))
    local copy = far.sceneNode:Clone(nil):GetComponent(Engine.BoxCollider)
    local copied = record(copy)
    copy.transform.position = V(0, 1, 0)
    step()
    assertEqual(copied[1], "enter Player")
end)

test("many colliders leaving at once take their pairs with them, and the rest keep theirs", function()
    -- A row of gates, each with a walker standing in it.
    local gates, walkers = {}, {}
    for i = 1, 12 do
        gates[i] = makeTrigger(V(i * 10, 1, 0))
        walkers[i] = makeWalker(V(i * 10, 0, 0))
    end
    step()
    local log, stays = {}, {}
    for i, gate in ipairs(gates) do
        stays[i] = 0
        gate.onTriggerEnter = function() log[#log + 1] = "enter " .. i end
        gate.onTriggerStay = function() stays[i] = stays[i] + 1 end
        gate.onTriggerExit = function() log[#log + 1] = "exit " .. i end
    end
    walkers[2].onTriggerExit = error

    walkers[1].enabled = false
    gates[2].enabled = false
    walkers[3].sceneNode:SetActive(false)
    walkers[3].sceneNode:SetActive(true)
    walkers[4].transform.position = V(40, 0, 5)
    gates[5].enabled = false
    gates[5].enabled = true
    for i = 7, 11 do walkers[i].enabled = false end
    step()
    -- Those that left and came back enter anew, and only the walker that walked out leaves.
    assertEqual(log, { "enter 3", "enter 5", "exit 4" })
    assertEqual({ stays[1], stays[2], stays[4], stays[7], stays[11] }, { 0, 0, 0, 0, 0 })
    assertEqual(stays[6] > 0 and stays[12] > 0, true)

    log = {}
    walkers[12].transform.position = V(120, 0, 5)
    walkers[6].enabled = false
    walkers[1].enabled = true
    walkers[9].enabled = true
    step()
    assertEqual(log, { "enter 1", "enter 9", "exit 12" })
end)
