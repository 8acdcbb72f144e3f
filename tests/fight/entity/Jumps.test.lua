local V = Engine.Vector3
local entities = require "entities"

--- The local player over the floor with a controller that touches gates, and its jump agent.
local function jumper(at, before)
    entities.startFight()
    entities.field()
    if before then before() end
    local player = entities.player(at or V(20, 1, 20))
    local moves = player.moveAgent
    moves:CreatCharacterCtrl(nil).center = V(0, 1.1, 0)
    local jumps = {}
    player:GetSkipAgent(function(id) jumps[#jumps + 1] = id end,
        function(code) jumps[#jumps + 1] = code end)
    return player, moves, jumps
end

local function moveTo(player, at)
    player:SetPosition(at.x, at.y, at.z, false)
    step()
end

--- Two gates sharing ends: one from (2, 1, 0) to (-6, 1, 0.5), and its way back.
local function gates()
    return instantiate([[{"name": "Gates", "children": [
        {"name": "Start", "position": [2, 1, 0]}, {"name": "End", "position": [-6, 1, 0.5]},
        {"name": "There", "tag": "SkipGate", "position": [2, 1.5, 0],
         "components": [{"type": "BoxCollider", "size": [1, 2, 1]},
            {"type": "OffMeshLink", "startTransform": "../Start", "endTransform": "../End"},
            {"type": "SkipTriggerScript", "jumpIdForward": "go", "jumpIdBack": "back"}]},
        {"name": "Back", "tag": "SkipGate", "position": [-6, 1.5, 0.5],
         "components": [{"type": "BoxCollider", "size": [1, 2, 1]},
            {"type": "OffMeshLink", "startTransform": "../End", "endTransform": "../Start"},
            {"type": "SkipTriggerScript", "jumpIdForward": "return"}]}]}]])
end

test("a gate jump locks the move, faces the landing point and does not jump back on landing", function()
    local player, moves, jumps = jumper()
    gates()
    local ends = 0
    moves.OnEndMove = function() ends = ends + 1 end
    moves:PathPointMove(25, 1, 20)
    step()
    moveTo(player, V(2, 1, 0))
    assertEqual({ jumps, moves.LockMove, ends }, { { "go" }, true, 1 })
    local agent = player:GetSkipAgent(nil, nil)
    assertNear(agent.endPos, V(-6, 1, 0.5))
    -- Facing the landing point, though it lies behind the world's origin.
    assertNear(V(player:GetForward()), (V(-6, 1, 0.5) - V(2, 1, 0)).normalized, 1e-3)

    agent.LaunghJump = function(id) jumps[#jumps + 1] = id end
    agent:StopJump()
    assertEqual(moves.LockMove, false)
    moveTo(player, V(-6, 1, 0.5))
    assertEqual(jumps, { "go" })
    -- Away from the landing point the gates are forgotten, and the way back jumps.
    moveTo(player, V(-12, 1, 0))
    moveTo(player, V(-6, 1, 0.5))
    assertEqual(jumps, { "go", "return" })
end)

test("a player on a node parked by an earlier player or a monster gets its own trigger agent", function()
    local parked = {}
    local player, _, jumps = jumper(nil, function()
        local earlier = { entities.make("earlier", 0), entities.make("wolf", 2) }
        for _, entity in ipairs(earlier) do
            parked[#parked + 1] = entity.sceneNode
            entity:CSClean()
        end
    end)
    assertEqual(rawequal(player.sceneNode, parked[1]), true)
    gates()
    moveTo(player, V(2, 1, 0))
    assertEqual(jumps, { "go" })
    local again = entities.make("again", 0)
    assertEqual(rawequal(again.sceneNode, parked[2]), true)
    assertEqual(getmetatable(again.triggerAgent), getmetatable(XGame.Scene.LocalEtTriggerAgent))
end)

test("a blocked entity does not jump through a gate", function()
    local player, moves, jumps = jumper()
    gates()
    player.invalidAutoJump = true
    moveTo(player, V(2, 1, 0))
    assertEqual({ jumps, moves.LockMove }, { {}, false })
end)

test("links of a group jump one after another and count their steps", function()
    local player, moves, jumps = jumper()
    local root = instantiate([[{"name": "Jumps", "components": [{"type": "AutoJumpGroup"}],
        "children": [
          {"name": "First", "position": [0, 1.5, 10],
           "components": [{"type": "BoxCollider"}, {"type": "LineRenderer"},
              {"type": "AutoJumpLinks", "start": "./Start", "end": "./End", "group": "..",
               "configCode": 11}],
           "children": [{"name": "Start"}, {"name": "End", "position": [0, 0, 5]}]},
          {"name": "Second", "position": [0, 1.5, 15],
           "components": [{"type": "BoxCollider"}, {"type": "LineRenderer"},
              {"type": "AutoJumpLinks", "start": "./Start", "end": "./End", "group": "..",
               "configCode": 12}],
           "children": [{"name": "Start"}, {"name": "End", "position": [5, 0, 0]}]}]}]])
    step()
    local group = root:GetComponent(AutoJumpGroup)
    local agent = player:GetSkipAgent(player:GetSkipAgent(nil, nil).LaunghJump,
        function(code) jumps[#jumps + 1] = code end)
    moveTo(player, V(0, 1, 10))
    assertEqual({ jumps, group.jumpstep, agent.isGroupJump, agent.lastSkip }, { { 11 }, 1, true, false })
    moveTo(player, V(0, 1, 15))
    assertEqual({ jumps, group.jumpstep, agent.lastSkip }, { { 11, 12 }, 2, true })
    assertNear(V(player:GetForward()), V(1, 0, 0), 1e-3)
    agent:StopJump()
    assertEqual({ group.jumpstep, agent.isGroupJump, moves.LockMove }, { 0, false, false })
end)

test("a play-effect trigger of the scene reaches the local player's scripts", function()
    local player = jumper()
    local seen = {}
    player.triggerAgent.triggerEnter = function(kind, asset) seen[#seen + 1] = { kind, asset } end
    instantiate([[{"name": "Effect", "tag": "SceneTrigger", "position": [10, 1.5, 10],
        "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true},
            {"type": "PlayEffectTrigger", "assetName": "fx_rain", "curTriggerType": "PlayEffect",
             "triggerCount": -1}]}]])
    step()
    moveTo(player, V(10, 1, 10))
    assertEqual(seen, { { 1, "fx_rain" } })
end)
