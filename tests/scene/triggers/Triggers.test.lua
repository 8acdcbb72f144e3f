local V = Engine.Vector3
local walker = require "walker"

local Trigger = CameraRotateFarTrigger

--- The main camera, whose field of view the camera triggers fade.
local function makeCamera(fieldOfView)
    local node = Engine.SceneNode("Camera")
    node.tag = "MainCamera"
    local camera = node:AddComponent(Engine.Camera)
    camera.fieldOfView = fieldOfView
    return camera
end

--- Counts the turns that the camera triggers ask the game for.
local function countTurns()
    local turns = { count = 0 }
    Trigger.SetGameCameraRotate = function(axis)
        turns.count = turns.count + 1
        turns.axis = axis
    end
    return turns
end

test("each mode acts on its own passages until its uses are spent, and then the gate goes", function()
    local cases = {
        -- mode, uses, then after each of enter, leave, enter, leave: turns asked for and gate active
        { "Enter", 1, { { 1, false }, { 1, false }, { 1, false }, { 1, false } } },
        { "Exit", 1, { { 0, true }, { 1, false }, { 1, false }, { 1, false } } },
        { "EnterExit", 2, { { 1, true }, { 2, false }, { 2, false }, { 2, false } } },
        { "Enter", 2, { { 1, true }, { 1, true }, { 2, false }, { 2, false } } },
        { "EnterExit", -1, { { 1, true }, { 2, true }, { 3, true }, { 4, true } } },
    }
    makeCamera(35)
    local controller = walker.make()
    for _, case in ipairs(cases) do
        local mode, uses, expected = table.unpack(case)
        local label = ("%s %d"):format(mode, uses)
        local turns = countTurns()
        local gate = walker.gate("CameraRotateFarTrigger",
            ([=["mode": "%s", "triggerCount": %d, "rotateAxis": [0, 45, 0]]=]):format(mode, uses))
        step()
        for pass, after in ipairs(expected) do
            if pass % 2 == 1 then walker.enter(controller) else walker.leave(controller) end
            assertEqual({ turns.count, gate.activeSelf }, after, label .. " pass " .. pass)
        end
        assertEqual(turns.axis, V(0, 45, 0))
        gate:Destroy()
        step()
    end
end)

test("a trigger makes its collider a trigger on its layer, adding a box when there is none", function()
    local node = instantiate([[{"name": "Gate", "components": [{"type": "TriggerFaceTo"}]}]])
    local boxed = walker.gate("TriggerFaceTo")
    step()
    local collider = node:GetComponent(Engine.Collider)
    assertEqual({ collider.isTrigger, node.layer, Engine.Layers.GetName(boxed.layer) }, { true, 11, "EtTrigger" })
    assertEqual(boxed:GetComponent(Engine.BoxCollider).size, V(4, 2, 4))
end)

test("a spent trigger stays off when enabled again, one with uses left arms again", function()
    local controller = walker.make()
    local spent, spentTrigger = walker.gate("TriggerFaceTo", [["triggerCount": 1]])
    step()
    walker.enter(controller)
    walker.leave(controller)
    local collider = spent:GetComponent(Engine.BoxCollider)
    assertEqual(collider.enabled, false)
    spentTrigger.enabled = false
    spentTrigger.enabled = true
    assertEqual(collider.enabled, false)
    spent:Destroy()

    local armed, armedTrigger = walker.gate("TriggerFaceTo", [["triggerCount": 2]])
    step()
    collider = armed:GetComponent(Engine.BoxCollider)
    collider.enabled = false
    armedTrigger.enabled = false
    armedTrigger.enabled = true
    assertEqual(collider.enabled, true)
end)

test("the field of view fades to its goal exactly and then the gate goes, with or without a turn", function()
    for _, withTurn in ipairs({ true, false }) do
        local camera = makeCamera(60)
        local turns = withTurn and countTurns() or { count = 0 }
        if not withTurn then Trigger.SetGameCameraRotate = nil end
        local controller = walker.make()
        local gate, trigger = walker.gate("CameraRotateFarTrigger", [["fieldOfView": 35, "fieldSpeed": 3]])
        step()
        walker.enter(controller)
        assertEqual({ turns.count, gate.activeSelf, trigger.tarCamera }, { withTurn and 1 or 0, true, camera })
        assert(camera.fieldOfView < 60 and camera.fieldOfView > 35)
        waitUntil(function() return not gate.activeSelf end)
        assertEqual(camera.fieldOfView, 35)
        camera.sceneNode:Destroy()
        controller.sceneNode:Destroy()
        step()
    end
end)

test("the game's camera comes before the trigger's own and the main camera", function()
    local main = makeCamera(60)
    local game = Engine.SceneNode("GameCamera"):AddComponent(Engine.Camera)
    game.fieldOfView = 50
    Trigger.GameCamera = game
    local controller = walker.make()
    local _, trigger = walker.gate("CameraRotateFarTrigger", [["fieldOfView": 40]])
    step()
    assertEqual(trigger.tarCamera, game)
    walker.enter(controller)
    waitUntil(function() return game.fieldOfView == 40 end)
    assertEqual(main.fieldOfView, 60)
end)

test("the fog switches colour at once and fades its distances there and back", function()
    local Fog = Engine.Fog
    Fog.color = Engine.Color(0.5, 0.5, 0.5, 1)
    Fog.startDistance, Fog.endDistance = 0, 300
    local controller = walker.make()
    local gate = walker.gate("FogTrigger", [["mode": "EnterExit", "triggerCount": 2,
        "targetStartDistance": 5, "targetEndDistance": 50, "targetColor": [1, 0, 0], "fadeSpeed": 10]])
    Fog.color = Engine.Color(0, 0, 1, 1)
    step()
    walker.enter(controller)
    assertEqual(Fog.color, Engine.Color(1, 0, 0, 1))
    assert(Fog.endDistance < 300 and Fog.endDistance > 50, "the distances fade")
    waitUntil(function() return Fog.startDistance == 5 and Fog.endDistance == 50 end)
    step(5)
    assertEqual({ Fog.startDistance, Fog.endDistance, gate.activeSelf }, { 5, 50, true })

    walker.leave(controller)
    -- The fog it found when it was made comes back.
    assertEqual(Fog.color, Engine.Color(0.5, 0.5, 0.5, 1))
    waitUntil(function() return not gate.activeSelf end)
    assertEqual({ Fog.startDistance, Fog.endDistance }, { 0, 300 })
end)

test("a fog gate in a scene gives back the fog that the scene brought, not the one before it", function()
    local Fog = Engine.Fog
    Fog.color, Fog.startDistance, Fog.endDistance = Engine.Color(0, 0, 1, 1), 0, 300
    local bundle = openFiles({
        ["pass.engine"] = [[{"nodes": [{"name": "Gate", "position": [0, 1, 0], "components": [
                {"type": "BoxCollider", "size": [4, 2, 4]},
                {"type": "FogTrigger", "mode": "EnterExit", "triggerCount": 2, "targetStartDistance": 5,
                 "targetEndDistance": 50, "targetColor": [1, 0, 0, 1], "fadeSpeed": 10}]}],
            "lighting": {"fog": true, "fogColor": [0.5, 0.6, 0.7, 1], "fogStartDistance": 10,
                "fogEndDistance": 60}}]],
    })
    local request = bundle:LoadSceneAsync("pass.engine")
    waitUntil(function() return request.isDone end)
    local controller = walker.make()
    step()
    walker.enter(controller)
    waitUntil(function() return Fog.startDistance == 5 and Fog.endDistance == 50 end)
    walker.leave(controller)
    assertEqual(Fog.color, Engine.Color(0.5, 0.6, 0.7, 1))
    waitUntil(function() return Fog.startDistance == 10 and Fog.endDistance == 60 end)
end)

test("objects show and hide in the frame step after the physics saw the walker enter or leave", function()
    local controller = walker.make()
    local gate = walker.gate("ObjActiveTrigger",
        [=["mode": "EnterExit", "triggerCount": -1, "showObjs": ["./Lamp"], "hideObjs": ["./Wall"]]=],
        [[{"name": "Lamp", "active": false}, {"name": "Wall"}]])
    local lamp, wall = gate.transform:Find("Lamp").sceneNode, gate.transform:Find("Wall").sceneNode
    step()
    walker.enter(controller)
    assertEqual({ lamp.activeSelf, wall.activeSelf }, { true, false })
    step()
    assertEqual({ lamp.activeSelf, wall.activeSelf }, { true, false })
    walker.leave(controller)
    assertEqual({ lamp.activeSelf, wall.activeSelf, gate.activeSelf }, { false, true, true })
end)

test("an effect gate goes in the frame step after its last use", function()
    local controller = walker.make()
    local gate = walker.gate("PlayEffectTrigger", [["assetName": "fx_gate", "triggerCount": 1]])
    step()
    walker.enter(controller)
    assertEqual(gate.activeSelf, false)
end)

test("a facing gate turns to whoever entered, and back to its rest direction once they leave", function()
    local controller = walker.make()
    local gate = walker.gate("TriggerFaceTo", [["mode": "EnterExit", "triggerCount": -1, "speed": 5]])
    step()
    walker.enter(controller, V(1.5, 0, 0))
    step(60)
    assertNear(gate.transform.forward, V(1, 0, 0), 1e-2)
    walker.leave(controller)
    step(60)
    assertNear(gate.transform.forward, V(0, 0, 1), 1e-2)
end)
