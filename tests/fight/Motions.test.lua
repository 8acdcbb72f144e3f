local Fight = XGame.Fight
local Vector3 = Engine.Vector3

local function moverNode(x, y, z)
    local node = Engine.SceneNode("Victim")
    node.transform.position = Vector3(x or 0, y or 0, z or 0)
    return node
end

-- Steps the motion as the motion agent does, on the fight clock.
local function run(motion, frames)
    for _ = 1, frames or 1 do
        if not motion.mEnable then return end
        step()
        motion:Update(1 / 30, XGame.Fight.Util.FtTime.time)
    end
end

local function startFight()
    XGame.Mapfting.MapFtingPro.instance:AwakeFight()
    step()
end

test("a knock-back with no delay moves one frame and stops", function()
    startFight()
    local node = moverNode()
    local motion = Fight.BeatBackMotion(node.transform)
    motion:BeatBack(2, 0, 0, 0, 3, 0)
    run(motion, 5)
    assertEqual(motion.mEnable, false)
    assertNear(node.transform.position, Vector3(2 * 3 / 30, 0, 0))
end)

test("a knock-up hovers until told to fall, then lands where it started", function()
    startFight()
    local node = moverNode(0, 1, 0)
    local motion = Fight.BeatFlyMotion(node.transform)
    local info = Fight.CfgBlowyInfo()
    info.fllowAttack, info.upSpeed, info.angle, info.gravity, info.downSpeed = 1, 10, 90, 20, 1
    local events = {}
    motion:SetData(info, Vector3(1, 0, 0), function() events[#events + 1] = "finish" end,
        function() events[#events + 1] = "down" end)
    run(motion, 60)
    assert(motion.mCurrentHeight > 2)
    assertNear(node.transform.position.x, 0)
    assertEqual({ motion.mEnable, #events }, { true, 0 })
    -- One that cannot be interrupted refuses a new flight.
    motion:BeatFly(1, 0, 0, 0, 0, 0, 0)
    motion:FallNow()
    run(motion, 120)
    assertEqual({ motion.mEnable, events }, { false, { "down", "finish" } })
    assertNear(node.transform.position.y, 1)
end)

test("a throw slides after landing and halts with its callback", function()
    startFight()
    local node = moverNode()
    local motion = Fight.HitFlyMotion(node.transform)
    local finished = 0
    motion:BeatThrow(1, 0, 0, 30, 0, 10, function() finished = finished + 1 end)
    run(motion, 1)
    local landedAt = node.transform.position.x
    run(motion, 40)
    assertEqual({ finished, motion.mEnable }, { 1, false })
    assert(node.transform.position.x > landedAt)
    assertEqual(node.transform.position.y, 0)
end)

test("a drop reaches its spot and stays there when stopped", function()
    startFight()
    local node = moverNode(0, 5, 0)
    local motion = XGame.Fight.DropMotion(node.transform)
    local done = 0
    motion:Throw(0, 0, 0, 10, 0, 0, 0, function() done = done + 1 end)
    run(motion, 60)
    assertEqual({ done, motion.mEnable }, { 1, false })
    assertNear(node.transform.position, Vector3(0, 0, 0))
    motion:ThrowBezier(Vector3(2, 4, 0), Vector3(4, 0, 0), 1, 10, 0, function() done = done + 1 end)
    run(motion, 60)
    assertEqual(done, 2)
    assertNear(node.transform.position, Vector3(4, 0, 0))
    motion:Clean()
    motion:Stop()
end)

test("a pick-up swings about for its float time, then arrives once and is spent", function()
    startFight()
    local item, collector = moverNode(), moverNode(1, 0, 0)
    local motion = XGame.Fight.PickUpMotion(item.transform)
    local arrived = 0
    motion:MoveTo(collector.transform, 10, 0, function() arrived = arrived + 1 end)
    run(motion, 20)
    assertEqual(arrived, 0)
    run(motion, 40)
    assertEqual(arrived, 1)
    assertNear(item.transform.position, Vector3(1, 0, 0))
    motion:MoveTo(collector.transform, 10, 0, function() arrived = arrived + 1 end)
    run(motion, 2)
    assertEqual({ arrived, item.transform.position }, { 2, Vector3(1, 0, 0) })
end)

test("a body sinks six radii of its capsule, or two units, and a pickup spins", function()
    startFight()
    local node = moverNode(0, 1, 0)
    local bury = Fight.BuryDecayMotion(node.transform)
    bury.buryTime = 100
    bury:Bury()
    run(bury, 2000)
    assertNear(node.transform.position, Vector3(0, -1, 0))
    local body = moverNode(0, 1, 0)
    body:AddComponent(Engine.CapsuleCollider).radius = 0.25
    local sink = Fight.BuryDecayMotion(body.transform)
    sink.buryTime = 100
    sink:Bury()
    run(sink, 2000)
    assertNear(body.transform.position, Vector3(0, -0.5, 0))
    local spin = XGame.Fight.RotateFloat(node.transform)
    spin:Play()
    run(spin, 3)
    assertNear(node.transform.eulerAngles.y, 10, 0.01)
end)

test("plane geometry", function()
    local M, P = Fight.FightMathf2, Fight.CPoint
    local function near(point, x, y)
        assertNear(Engine.Vector2(point.x, point.y), Engine.Vector2(x, y))
    end
    near(M.changeAbsolute2Relative(P(0, 0), P(1, 0), P(3, 4)), 3, 4)
    near(M.changeAbsolute2Relative(P(0, 0), P(1, 0), P(3, -4)), 3, 4)
    near(M.changeAbsolute2Relative(P(1, 1), P(1, 1), P(3, -4)), 2, -5)
    near(M.changeAbsolute2Relative(P(1, 1), P(2, 1), P(1, 1)), 0, 0)
    near(M.RotateCoordinate(P(1, 0), 0), 0, 1)
    local a, b = P(1, 0), P(0, 2)
    assertNear(M.computeVectorAngle(a, b), 90)
    near(b, 0, 1)
    assertEqual(M.computeVectorAngle(P(0, 0), P(1, 1)), 0)
    assertEqual({ M.inRect(0, 0, 1, 1, P(1, 1)), M.inRect(0, 0, 1, 1, P(1.1, 1)) }, { true, false })
    local r, angle = M.XYToPolarCoordinate(P(0, 2))
    assertEqual({ r, angle }, { 2, 90 })
    local p = P(0, 0)
    M.PolarCoordinateToXY(2, 90, p)
    near(p, 0, 2)
end)

test("curves in space: evaluation, time form and sampling", function()
    local Bezier = XGame.Fight.Util.BezierUtil
    local arch = { Vector3(0, 0, 0), Vector3(2, 2, 0), Vector3(4, 0, 0) }
    assertNear(Bezier.Bezier(0.5, arch), Vector3(2, 1, 0))
    assertNear(Bezier.Bezier(0.5, 0, arch), Vector3(2, 1, 0))
    assertNear(Bezier.Bezier(3, 2, arch), Vector3(4, 0, 0))
    assertRaises("a curve needs at least one point", Bezier.Bezier, 0.5, {})
    for _, case in ipairs({ { 10, 10 }, { 12, 13 }, { 40, 41 }, { 0, 1 }, { 0 / 0, 1 } }) do
        assertEqual(#Bezier.Bezier(arch, case[1], nil), case[2], "samples of " .. case[1])
    end
    assertEqual(#Bezier.Bezier({}, 10, nil), 0)
    local a, b = Engine.SceneNode("A"), Engine.SceneNode("B")
    b.transform.position = Vector3(4, 0, 0)
    assertNear(Bezier.Bezier(0.5, { a.transform, b.transform }), Vector3(2, 0, 0))
    assertNear(Bezier.Bezier(0.5, { b.transform }), Vector3(4, 0, 0))
end)
