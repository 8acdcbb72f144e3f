local Vector3 = Engine.Vector3
local SceneNode = Engine.SceneNode
local Fight = XGame.Fight

local function startFight()
    Test.EffectGame.Install()
    XGame.Mapfting.MapFtingPro.instance:AwakeFight()
end

--- A flying spark at the origin, still loading beneath its placeholder, which is what moves.
local function flyer(speed)
    local fly = Fight.BezierFlyEffect()
    fly:LoadRes("spark.preset", nil)
    fly.speed = speed
    return fly, fly.transfrom
end

--- Steps the flight once per frame until it arrives; the positions it passed through.
local function flyFrames(fly, moved, perFrame)
    local trail = {}
    for _ = 1, 400 do
        if perFrame then perFrame(#trail + 1) end
        local arrived = fly:UpdateBz(1 / 30, 0)
        trail[#trail + 1] = moved.position
        if arrived then return trail end
        step(1)
    end
    error("the flight never arrived")
end

test("a flight between two points keeps its speed, bends through its control points and ends at its end", function()
    startFight()
    local fly, moved = flyer(2)
    fly:SetBezierOffsetPos(nil, { Vector3(0, 5, 0) })
    fly:SetBezierCorner2(Vector3(0, 0, 0), Vector3(10, 4, 0))
    local from, highest, steps = moved.position, 0, 0
    repeat
        local arrived = fly:UpdateBz(0.1, 0)
        assertNear((moved.position - from).length, 0.2)
        from, highest, steps = moved.position, math.max(highest, moved.position.y), steps + 1
    until arrived or steps > 100
    -- The curve over (0, 0, 0), (5, 5, 0) and (10, 4, 0), about 11.5 long, peaks a little above 4.
    assertNear(highest, 4.17, 0.1)
    assertNear(moved.position, Vector3(10, 4, 0), 0.2)
    assert(steps > 54 and steps < 62, steps)

    -- The first waypoint of two shows where the control points lie: offsets from the start are
    -- taken as they stand, offsets from the centre from the midpoint at the start's height.
    local cases = {
        { start = Vector3(0, 0, 0), finish = Vector3(10, 4, 0), centre = { Vector3(0, 5, 0) },
            first = Vector3(5, 3.5, 0) },
        { start = Vector3(10, 0, 0), finish = Vector3(16, 0, 0), starts = { Vector3(3, 3, 3) },
            first = Vector3(8, 1.5, 1.5) },
        { start = Vector3(0, 2, 0), finish = Vector3(8, 6, 0), first = Vector3(4, 4, 0) },
    }
    for _, case in ipairs(cases) do
        fly:ResetMove()
        fly.totalCorners, fly.speed = 2, 1
        moved.position = case.start
        fly:SetBezierOffsetPos(case.starts, case.centre)
        fly:SetBezierCorner2(case.start, case.finish)
        fly:UpdateBz(1, 0)
        assertNear(moved.position, case.start + (case.first - case.start).normalized)
    end
end)

test("an idle or reset flight stays put, and one without a transform raises an error", function()
    startFight()
    local fly, moved = flyer(10)
    moved.position = Vector3(1, 2, 3)
    assertEqual(fly:UpdateBz(0.1, 0), false)
    fly:SetBezierCorner2(Vector3(1, 2, 3), Vector3(9, 2, 3))
    fly:UpdateBz(0.1, 0)
    fly:Reset()
    local stopped = moved.position
    assertEqual({ fly:UpdateBz(0.1, 0), moved.position, fly.speed }, { false, stopped, 10 })

    local bare = Fight.BezierFlyEffect()
    assertRaises("cleared or destroyed", bare.SetBezierCorner2, bare, Vector3(0, 0, 0), Vector3(1, 0, 0))
end)

test("a flight facing its way turns along its path and squares up on arrival", function()
    startFight()
    local fly, moved = flyer(12)
    fly.lookAtDir = true
    moved.localRotation = Engine.Quaternion.Euler(0, 90, 0)
    fly:SetBezierCorner2(Vector3(0, 0, 0), Vector3(0, 0, 12))
    local trail = flyFrames(fly, moved, function(frame)
        if frame > 1 then assertNear(moved.forward, Vector3(0, 0, 1)) end
    end)
    assertNear(trail[#trail], Vector3(0, 0, 12), 0.5)
    assertEqual(moved.localRotation, Engine.Quaternion.identity)
end)

test("a flight to a target follows it while it lives and ends where it was last seen", function()
    startFight()
    for _, loses in ipairs({ "destroyed", "disappeared" }) do
        local fly, moved = flyer(6)
        local target = SceneNode("Target").transform
        target.position = Vector3(10, 0, 0)
        fly:SetBezierCorner(Vector3(0, 0, 0), target)
        local lastSeen
        local trail = flyFrames(fly, moved, function(frame)
            if frame <= 40 or loses == "disappeared" then
                target.position = target.position + Vector3(0, 0, 0.1)
            end
            if frame <= 40 then lastSeen = target.position end
            if frame == 40 and loses == "destroyed" then target.sceneNode:Destroy() end
            if frame == 41 and loses == "disappeared" then fly:TargetDisappear() end
        end)
        assertNear(lastSeen, Vector3(10, 0, 4))
        assertNear(trail[#trail], lastSeen, 0.25)
        if loses == "disappeared" then target.sceneNode:Destroy() end
    end
end)

test("new offsets mid-flight restart the waypoints, also when the curve is sampled again at once", function()
    startFight()
    local fly, moved = flyer(1)
    local function stepX()
        fly:UpdateBz(1, 0)
        return moved.position.x
    end
    fly:SetBezierCorner2(Vector3(0, 0, 0), Vector3(30, 0, 0))
    for _ = 1, 10 do stepX() end

    -- The waypoint ahead is still reached; then the flight heads back for the curve's second one.
    fly:SetBezierOffsetPos(nil, nil)
    local before, x, turns = moved.position.x, stepX(), 0
    while x >= before and turns < 3 do
        before, x, turns = x, stepX(), turns + 1
    end
    assert(x < before and x > 8, x)
    -- Sampled again before a new waypoint was counted, it heads for the first waypoint, not the last.
    fly:SwithLogin(0)
    fly:SwithLogin(2)
    before, x = x, stepX()
    assert(x < before, x)
    local steps = 0
    repeat steps = steps + 1 until fly:UpdateBz(1, 0) or steps > 100
    assertNear(moved.position, Vector3(30, 0, 0), 1)
    assert(steps > 30, steps)
end)
