local V = Engine.Vector3
local entities = require "entities"

local function prepare(walls, steps)
    entities.startFight()
    entities.field(walls, steps)
end

--- A live entity over the floor with its move agent at a steady speed of 7.
local function mover(eType, at)
    local entity = entities.make("mover", eType, at or V(0, 1, 0))
    local moves = entity.moveAgent
    moves.MoveSpeed = 7
    return entity, moves
end

local function counting(moves)
    local counts = { begin = 0, ended = 0 }
    moves.OnBeginMove = function() counts.begin = counts.begin + 1 end
    moves.OnEndMove = function() counts.ended = counts.ended + 1 end
    return counts
end


test("a navigation move walks around a wall to its destination on the floor", function()
    -- A wall across the straight line, from z = -8 to z = 4.
    prepare({ { V(5, 2.5, -2), V(1, 3, 12) } })
    local entity, moves = mover(2)
    local counts = counting(moves)
    moves:NavFindMove(10, 1, 0)
    assertEqual({ moves.IsMoveing, counts.begin }, { true, 1 })
    assertNear(moves.ctargetPos, V(10, 1, 0), 0.25)
    local farthestZ = 0
    waitUntil(function()
        local at = entities.position(entity)
        assertEqual(math.abs(at.x - 5) < 0.5 and at.z < 4 and at.z > -8, false)
        farthestZ = math.max(farthestZ, at.z)
        return not moves.IsMoveing
    end)
    assertNear(entities.position(entity), V(10, 1, 0), 0.25)
    assertEqual(farthestZ > 4, true)
    assertEqual(counts.ended, 1)
end)

test("path points follow the floor's height and end the move once", function()
    prepare()
    local entity, moves = mover(2)
    local counts = counting(moves)
    moves:PathPointMove({ V(2, 1, 0), V(2, 1, 2) })
    waitUntil(function() return not moves.IsMoveing end)
    assertNear(entities.position(entity), V(2, 1, 2), 1e-4)
    assertEqual({ counts.begin, counts.ended }, { 1, 1 })
end)

test("a fight move beyond the mesh stops at its edge, and one from off the mesh goes straight", function()
    prepare()
    local _, moves = mover(2)
    assertEqual(moves:FightNavMove(V(0, 1, 45), 1), true)
    local corners = moves.PointPath
    assertEqual({ moves.IsMoveing, corners[#corners].z < 30 }, { true, true })
    local _, astray = mover(2, V(0, 1, 35))
    assertEqual(astray:FightNavMove(V(0, 1, 25), 1), true)
    -- Straight on: the one point is the target, where a navigation path would have corners.
    assertEqual({ astray.IsMoveing, #astray.PointPath }, { true, 1 })
end)

test("a speed set by script is approached gradually", function()
    prepare()
    local _, moves = mover(2)
    moves:PathPointMove(20, 1, 0)
    step()
    moves.MoveSpeed = 3
    step()
    assertEqual(moves.m_moveSpeed < 7 and moves.m_moveSpeed > 6.8, true)
end)

test("the joystick moves relative to the camera through the controller", function()
    prepare()
    local entity, moves = mover(0)
    local camera = Engine.SceneNode("Camera")
    camera.tag = "MainCamera"
    camera:AddComponent(Engine.Camera)
    camera.transform.position = V(0, 10, -10)
    camera.transform:LookAt(V(0, 0, 0))
    local controller = moves:CreatCharacterCtrl(nil)
    controller.center = V(0, 1.1, 0)
    local counts = counting(moves)

    moves:VSKeyBoardMove(0, 1)
    step(10)
    local at = entities.position(entity)
    assertNear(at.x, 0, 1e-3)
    assertEqual(at.z > 1, true)
    assertNear(at.y, 1, 1e-2)
    assertEqual({ moves.isvkMove, moves.m_mapEdge }, { true, false })

    moves:VSKeyBoardMove(1, 0)
    step(10)
    assertEqual(entities.position(entity).x > 1, true)
    assertNear(entities.position(entity).z, at.z, 1e-3)
    moves:VSKeyBoardMove(0, 0)
    moves:VSKeyBoardMove(0, 0)
    assertEqual({ counts.begin, counts.ended, moves.IsMoveing }, { 1, 1, false })
end)

test("server points snap from far away and are walked to from near", function()
    local cases = {
        -- entity type, how the point comes, distance, snapped
        { 1, "player", 25, true },
        { 1, "player", 15, false },
        { 2, "other", 16, true },
        { 2, "other", 14, false },
    }
    prepare()
    for _, case in ipairs(cases) do
        local eType, how, distance, snapped = table.unpack(case)
        local entity, moves = mover(eType)
        if how == "player" then
            moves:SyncPlayerPointMove(distance, 1, 0, 1, 0, 0)
        else
            moves:OtherPointMove(distance, 1, 0)
        end
        step()
        local label = how .. " at " .. distance
        assertEqual(math.abs(entities.position(entity).x - distance) < 1e-3, snapped, label)
        entity:CSClean()
    end
end)

test("every server point raises the begin callback; a player's facing follows its points", function()
    prepare()
    local entity, moves = mover(1)
    local counts = counting(moves)
    moves:SyncPlayerPointMove(3, 1, 0, 0, 0, 1)
    moves:SyncPlayerPointMove(4, 1, 0, 0, 0, 1)
    step(30)
    assertEqual(counts.begin, 2)
    local forward = V(entity:GetForward())
    assertNear(forward, V(0, 0, 1), 1e-2)
    -- Points from the other kind of sync carry no direction: mixed with a player's, the last
    -- direction stands for them.
    moves:OtherPointMove(5, 1, 0)
    moves:OtherPointMove(6, 1, 0)
    moves:SyncPointMove(V(7, 1, 0), V(1, 0, 0), true, false)
    waitUntil(function() return entities.position(entity).x >= 7 end)
    assertNear(V(entity:GetForward()), V(1, 0, 0), 1e-2)
    assertEqual(counts.begin, 5)
end)

test("a silent player runs on two short steps, then stops after two seconds", function()
    prepare()
    local entity, moves = mover(1)
    local counts = counting(moves)
    moves:SyncPlayerPointMove(1, 1, 0, 1, 0, 0)
    waitUntil(function() return entities.position(entity).x >= 1 end)
    wait(1)
    local ran = entities.position(entity).x
    assertNear(ran, 1 + 2 * 0.7, 0.25)
    assertEqual({ moves.IsMoveing, counts.ended }, { true, 0 })
    wait(1.5)
    assertEqual({ moves.IsMoveing, counts.ended }, { false, 1 })
    assertNear(entities.position(entity).x, ran, 1e-4)
    -- A point received during the wait starts the forecast over.
    moves:SyncPlayerPointMove(ran + 1, 1, 0, 1, 0, 0)
    wait(1)
    assertNear(entities.position(entity).x, ran + 1 + 2 * 0.7, 0.25)
end)

test("a player sync step keeps its height rather than climb a step higher than 2", function()
    prepare(nil, { { V(3, 2.5, 0), V(2, 3, 2) } })
    local entity, moves = mover(1)
    moves:SyncPlayerPointMoveFainel(3, 1, 0, 1, 0, 0)
    step(30)
    assertNear(entities.position(entity), V(3, 1, 0), 0.25)
end)

test("a monster past the floor's edge takes the player's height near it, else its place", function()
    prepare()
    local cases = { { 10, "调整到和主角等高!" }, { 40, "怪物消失修正!" } }
    for _, case in ipairs(cases) do
        local apart, text = table.unpack(case)
        local entity, moves = mover(2, V(31.2, 1, 0))
        local player = entities.player(V(31.2 - apart, 1, 0))
        moves:OtherPointMove(33, 1, 0)
        step()
        assertEqual(countLog(text), 1)
        local at = entities.position(entity)
        if apart == 10 then
            assertEqual(at.x > 31.2 and math.abs(at.y - 1) < 1e-3, true)
        else
            assertNear(at, entities.position(player), 1e-3)
        end
        entity:CSClean()
        player:CSClean()
    end
end)

test("a player's facings stay queued with its points while other points come between", function()
    prepare()
    local entity, moves = mover(1)
    -- The first point faces +z; the other kind of sync adds a point without a facing, and the
    -- player's next point brings +x, which is taken up only once the first point is passed.
    moves:SyncPlayerPointMove(3, 1, 0, 0, 0, 1)
    moves:OtherPointMove(5, 1, 0)
    moves:SyncPointMove(V(7, 1, 0), V(1, 0, 0), true, false)
    step(8)
    assertEqual(entities.position(entity).x < 3, true)
    assertNear(V(entity:GetForward()), V(0, 0, 1), 0.05)
    waitUntil(function() return entities.position(entity).x >= 7 end)
    assertNear(V(entity:GetForward()), V(1, 0, 0), 0.05)
end)

test("a move agent cleaned by a script rests, and the entities stepped after it still move", function()
    prepare()
    local cleaned, moves = mover(2)
    local counts = counting(moves)
    moves:PathPointMove(5, 1, 0)
    local stopped, stopping = mover(2, V(0, 1, 3))
    stopping:OtherPointMove(5, 1, 3)
    step()
    moves:Clean()
    -- A stop at speed 0 whose end callback lets go of the entity skips the stopped step.
    stopping.OnEndMove = function() stopping:Clean() end
    stopping.MoveSpeed, stopping.m_moveSpeed = 0, 0
    local other = mover(2, V(0, 1, -3))
    other.moveAgent:PathPointMove(5, 1, -3)
    local rested = { entities.position(cleaned), entities.position(stopped) }
    step(10)
    assertEqual({ entities.position(cleaned), entities.position(stopped) }, rested)
    assertEqual({ counts.ended, stopping.IsMoveing }, { 0, false })
    assertEqual(entities.position(other).x > 1, true)
    assertRaises("the move agent's entity has been cleared", moves.NavFindMove, moves, 1, 1, 0)
end)
