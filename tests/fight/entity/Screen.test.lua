local V = Engine.Vector3
local entities = require "entities"

--- The local player at the origin and a monster that reports its screen changes into `seen`.
local function watch(seen, name, at)
    local monster = entities.make(name, 2, at)
    local bounds = monster.bundAgent
    bounds.LuaScreenChange = function(inside) seen[#seen + 1] = name .. " " .. tostring(inside) end
    return monster, bounds
end

local function camera(at, target)
    local node = Engine.SceneNode("Camera")
    node.tag = "MainCamera"
    node:AddComponent(Engine.Camera)
    node.transform.position = at
    node.transform:LookAt(target)
end

test("a monster comes on screen within reach of the player, and leaves beyond it", function()
    local cases = {
        -- memory, camera view, distance, in screen
        { 1024, true, 14, true },
        { 1024, true, 16, false },
        { 4096, false, 19, true },
        { 4096, false, 21, false },
    }
    entities.startFight()
    entities.player(V(0, 0, 0))
    for _, case in ipairs(cases) do
        local memory, cameraView, distance, expected = table.unpack(case)
        Engine.Device.memorySize = memory
        local seen = {}
        local monster, bounds = watch(seen, "wolf", V(distance, 0, 0))
        bounds.b_cameraView = cameraView
        step(2)
        local label = ("%d MB at %g"):format(memory, distance)
        assertEqual(seen, expected and { "wolf true" } or {}, label)
        assertEqual(monster.triggerAgent.inScnece, expected, label)
        monster:CSClean()
        step()
    end
end)

test("in the camera's view the reach is 20 and its offset, out of it 10", function()
    entities.startFight()
    entities.player(V(0, 0, 0))
    camera(V(0, 5, -3), V(0, 0, 10))
    local seen = {}
    watch(seen, "ahead", V(0, 0, 18))
    step(2)
    watch(seen, "behind", V(0, 0, -12))
    step(2)
    watch(seen, "near", V(0, 0, -9))
    step(2)
    local _, far = watch(seen, "far", V(0, 0, 24))
    far.offDistance = 5
    step(2)
    assertEqual(seen, { "ahead true", "near true", "far true" })
end)

test("ordinary monsters come on screen one per period; fierce ones at once", function()
    entities.startFight()
    XGame.Mapfting.MapFtingPro.instance.fightProgram.bundframeCount = 4
    entities.player(V(0, 0, 0))
    while Engine.Time.frameCount % 4 ~= 1 do step() end
    local seen = {}
    watch(seen, "first", V(5, 0, 0))
    watch(seen, "second", V(-5, 0, 0))
    local _, fierce = watch(seen, "fierce", V(0, 0, 5))
    fierce.fierce = true
    step()
    assertEqual(seen, { "first true", "fierce true" })
    step(2)
    assertEqual(#seen, 2)
    step(2)
    assertEqual(seen, { "first true", "fierce true", "second true" })
end)

test("a hidden, limited monster is off screen without a report, and is not tested", function()
    entities.startFight()
    local player = entities.player(V(0, 0, 0))
    local seen = {}
    local monster, bounds = watch(seen, "wolf", V(5, 0, 0))
    step(2)
    monster:SetVisiblely(false, true)
    assertEqual(bounds.m_inScreen, false)
    step(2)
    assertEqual(seen, { "wolf true" })
    monster:SetVisiblely(true, true)
    step(2)
    assertEqual(seen, { "wolf true", "wolf true" })
    player:SetPosition(50, 0, 0, false)
    step(2)
    assertEqual(seen, { "wolf true", "wolf true", "wolf false" })
end)

test("a distance trigger calls once on entering and once on leaving, in even frames", function()
    entities.startFight()
    local player = entities.player(V(10, 0, 0))
    local npc = entities.make("npc", 3, V(0, 0, 0))
    npc:SetVisiblely(true, false)
    local seen = {}
    npc.triggerAgent:SetTriigerLocal(function() seen[#seen + 1] = Engine.Time.frameCount end,
        function() seen[#seen + 1] = -Engine.Time.frameCount end, 3)
    step(4)
    player:SetPosition(2, 0, 0, false)
    step(4)
    player:SetPosition(4, 0, 0, false)
    step(4)
    assertEqual(#seen, 2)
    assertEqual({ seen[1] % 2, seen[2] % 2, seen[1] > 0, seen[2] < 0 }, { 0, 0, true, true })
    assertEqual({ npc.triggerAgent.BeenTrigger, npc.triggerAgent.beenTrigger }, { false, false })
    npc.triggerAgent:Resetx()
    player:SetPosition(2, 0, 0, false)
    step(4)
    assertEqual(#seen, 2)
end)

test("the entity's own type decides the screen test, whatever a script wrote into the agent", function()
    entities.startFight()
    entities.player(V(0, 0, 0))
    local seen = {}
    -- A local player near another player: it is never tested, though its agent says otherwise.
    local other = entities.make("other", 0, V(5, 0, 0))
    local bounds = other.bundAgent
    bounds.entityType = 2
    bounds.LuaScreenChange = function(inside) seen[#seen + 1] = "other " .. tostring(inside) end
    -- A monster whose agent a script has marked the other way is still tested.
    local monster, mark = watch(seen, "wolf", V(6, 0, 0))
    step(2)
    assertEqual(seen, { "wolf true" })
    mark.entityType = 0
    monster:SetPosition(50, 0, 0, false)
    step(2)
    assertEqual(seen, { "wolf true" })
end)

test("the trigger agent knows the entity is on screen before the other agents step", function()
    entities.startFight()
    entities.field()
    entities.player(V(0, 1, 0))
    local monster = entities.make("wolf", 2, V(5, 1, 0))
    local moves = monster.moveAgent
    moves.MoveSpeed = 7
    local trigger = monster.triggerAgent
    local seenByMove
    moves.OnEndMove = function() seenByMove = trigger.inScnece end
    moves:PathPointMove(5.05, 1, 0)
    -- The point is reached in the first frame; the move ends in the next, when the monster comes
    -- on screen.
    step()
    assertEqual({ moves.IsMoveing, #moves.PointPath }, { true, 0 })
    monster.bundAgent.b_cameraView = false
    monster.bundAgent.LuaScreenChange = function() end
    step()
    assertEqual({ seenByMove, trigger.inScnece }, { true, true })
end)
