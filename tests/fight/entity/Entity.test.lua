local V = Engine.Vector3
local entities = require "entities"
local Entity = entities.Entity

test("an entity stands under the entities' root with its head anchor, and makes agents on use", function()
    entities.startFight()
    local entity = Entity("Monster")
    local node = entity.sceneNode
    assertEqual(node.transform.parent, XGame.Mapfting.MapFtingPro.instance.entityParent)
    assertEqual(entity.HeadBarTransfrom.name, "Head_temp")
    assertEqual(entity.HeadBarTransfrom.localPosition, V(0, 3.5, 0))
    assertEqual({ entity.bundAgent.entityType, entity.combineID }, { -1, nil })
    assertEqual(#node:GetComponents(Engine.Component), 1)

    entity:InitByLua("Wolf", 2, "w1")
    assertEqual({ node.name, entity.bundAgent.entityType, entity.combineID }, { "Wolf", 2, "w1" })
    assertEqual(getmetatable(node:GetComponent(XGame.Scene.EtTriggerAgent)),
        getmetatable(XGame.Scene.EtTriggerAgent))
    assertEqual(entity.triggerAgent.combineID, "w1")
    entity.stateName = "run"
    assertEqual({ entity.stateName, entity.triggerAgent.stateName }, { "run", "run" })
    Entity.g_total[entity] = true
    assertEqual(Entity.g_total[entity], true)
    assertEqual(entity.moveAgent.entityType, 2)
    assertEqual(rawequal(entity.moveAgent, entity.moveAgent), true)
    assertEqual(entity.moveAgent.characterCtrl, nil)
    assertEqual(entity.diffuseAgent, nil)
    assertEqual(entity.motionAgent:GetScript(8), nil)

    local moves, motions = entity.moveAgent, entity.motionAgent
    entity:Dispose()
    assertEqual(rawequal(entity.moveAgent, moves), false)
    assertEqual(rawequal(entity.motionAgent, motions), true)
    assertRaises("the move agent's entity has been cleared or destroyed",
        moves.FaceToTarget, moves, V(1, 1, 1), 5)
end)

test("the local player's trigger agent hands jump gates on, and is on screen from the start", function()
    entities.startFight()
    local player = entities.make("player", 0)
    local agent = player.triggerAgent
    assertEqual(getmetatable(agent), getmetatable(XGame.Scene.LocalEtTriggerAgent))
    assertEqual(agent.inScnece, true)
    local monster = entities.make("wolf", 2)
    assertEqual(getmetatable(monster.triggerAgent), getmetatable(XGame.Scene.EtTriggerAgent))
    assertEqual(monster.triggerAgent.inScnece, false)
end)

test("a live entity steps its agents in order: bounds, movement, triggers, hit motions", function()
    entities.startFight()
    entities.field()
    local player = entities.player(V(0, 1, 0))
    local wolf = entities.make("wolf", 2, V(0.5, 1, 0))
    local seen = {}
    local bounds = wolf.bundAgent
    bounds.b_cameraView = false
    local moves = wolf.moveAgent
    moves.MoveSpeed = 7
    moves.OnEndMove = function() seen[#seen + 1] = "move" end
    moves:PathPointMove(0.6, 1, 0)
    step()
    wolf:SetVisiblely(true, false)
    wolf.triggerAgent:SetTriigerLocal(function() seen[#seen + 1] = "trigger" end, 3)
    bounds.LuaScreenChange = function(inside) seen[#seen + 1] = "bounds " .. tostring(inside) end
    step(2)
    assertEqual(seen, { "bounds true", "move", "trigger" })
    assertEqual(wolf.triggerAgent.inScnece, true)
    assertEqual(player.bundAgent.m_inScreen, false)

    -- A throw that lands at once ends on its second step; the trigger is tested in even frames.
    local names, frames = {}, {}
    local function note(name)
        return function()
            names[#names + 1] = name
            frames[#frames + 1] = Engine.Time.frameCount
        end
    end
    local trigger = wolf.triggerAgent
    trigger:Resetx()
    if Engine.Time.frameCount % 2 == 1 then step() end
    wolf.motionAgent:GetScript(4):BeatThrow(0, 0, 0, 0, 0, 10, note("motion"))
    trigger:SetTriigerLocal(note("trigger"), 3)
    step(2)
    assertEqual({ names, frames[1] == frames[2] }, { { "trigger", "motion" }, true })
end)

test("dead entities rest under their own root and stop; a final release parks their nodes", function()
    entities.startFight()
    entities.field()
    local wolf = entities.make("wolf", 2, V(0, 1, 0))
    local moves = wolf.moveAgent
    moves.MoveSpeed = 7
    wolf:Dead()
    moves:PathPointMove(10, 1, 0)
    step(5)
    assertEqual(wolf.sceneNode.transform.parent, XGame.Mapfting.MapFtingPro.instance.entityDead)
    assertEqual(wolf.sceneNode.activeSelf, false)
    assertEqual(entities.position(wolf), V(0, 0, 0))
    wolf:Live(true)
    step(5)
    assertEqual(entities.position(wolf).x > 0, true)

    local node, head = wolf.sceneNode, wolf.HeadBarTransfrom.sceneNode
    wolf:CSClean()
    assertEqual({ wolf.sceneNode, wolf.transfrom }, { nil, nil })
    local pool = GopManager.Instance:Get("Empty")
    assertEqual({ pool:ContainsKey("EntityEmpty"), pool:ContainsKey("Empty") }, { true, true })
    assertEqual({ node.activeSelf, head.transform.parent == node.transform }, { false, false })
    assertRaises("the entity has been released", wolf.InitByLua, wolf, "again", 2, "w2")
    local again = Entity("Again")
    assertEqual(rawequal(again.sceneNode, node), true)
end)

test("a reset or dispose before the identity is given, or twice, is harmless", function()
    entities.startFight()
    local entity = Entity("Plain")
    entity:LuaReset()
    entity:Dispose()
    entity:Dispose()
    entity:CSClean()
    entity:CSClean()
end)

test("an entity without a part collider gets a solid box; the local player keeps its own", function()
    entities.startFight()
    local wolf = entities.make("wolf", 2)
    assertEqual(wolf:CorrectCollider(1, 2), true)
    local box = wolf.sceneNode:GetComponent(Engine.BoxCollider)
    assertEqual({ box.size, box.center, box.isTrigger }, { V(1.5, 1, 1.5), V(0, 1, 0), false })
    assertEqual({ wolf.boxRadius, wolf.boxHeight }, { 1.5, 1 })
    local player = entities.make("player", 0)
    assertEqual(player:CorrectCollider(1, 2), false)
    assertEqual(player.sceneNode:GetComponent(Engine.Collider), nil)
end)

test("the camera anchor starts at the head and moves to a target over time", function()
    entities.startFight()
    local entity = entities.make("player", 0)
    assertRaises("TweenCameraPos needs CreateCameraPos first", entity.TweenCameraPos, entity, 1, nil)
    local anchor = entity:CreateCameraPos()
    assertEqual({ anchor.name, anchor.localPosition }, { "Camera_pos", V(0, 3.5, 0) })
    local target = Engine.SceneNode("Target").transform
    target.position = V(4, 0, 0)
    entity:TweenCameraPos(1, target)
    step(3)
    assertEqual(anchor.position.x > 0 and anchor.position.x < 4, true)
    wait(1.2)
    assertNear(anchor.position, V(4, 0, 0))
end)
