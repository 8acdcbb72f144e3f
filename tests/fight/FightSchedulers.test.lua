local Lists = Test.FightLists
local FtTime = XGame.Fight.Util.FtTime

local function startFight()
    XGame.Mapfting.MapFtingPro.instance:AwakeFight()
    return XGame.Mapfting.MapFtingPro.instance.fightProgram
end

test("the driver copies the fight clock, which follows unscaled time above a scale of 1", function()
    local driver = startFight()
    step()
    assertEqual(FtTime.frameCount, Engine.Time.frameCount)
    assertNear(FtTime.time, Engine.Time.now)
    Engine.Time.scale = 2
    step(3)
    assertNear(FtTime.time, Engine.Time.unscaledNow)
    assertNear(FtTime.deltaTime, Engine.Time.unscaledDelta)
    Engine.Time.scale = 0.5
    step()
    assertNear(FtTime.time, Engine.Time.now)
    driver.LockTick = true
    local frozen = FtTime.time
    local calls = 0
    Lists.AddEvent(function() calls = calls + 1 end)
    step(3)
    assertEqual({ FtTime.time, calls }, { frozen, 0 })
end)

test("frame calls get the fight's frame time and time, and may add and remove entries", function()
    startFight()
    local seen, ids = {}, {}
    ids.first = Lists.AddEvent(function(deltaTime, time)
        seen[#seen + 1] = "first"
        assertNear(deltaTime, FtTime.deltaTime)
        assertNear(time, FtTime.time)
        if not ids.added then
            -- Added during the pass, so it runs in this pass too.
            ids.added = Lists.AddEvent(function() seen[#seen + 1] = "added" end)
        end
    end)
    ids.once = Lists.AddEvent(function()
        seen[#seen + 1] = "once"
        Lists.Remove(ids.once)
    end)
    ids.late = Lists.AddEvent(function() seen[#seen + 1] = "late" end, false, true)
    step()
    -- "once" removed itself, so "added", which moved into its place, waits a frame.
    assertEqual(seen, { "first", "once", "late" })
    seen = {}
    step()
    assertEqual(seen, { "first", "added", "late" })
    assertEqual({ ids.first, ids.once }, { 2, 3 })
    assertEqual({ Lists.Count(), Lists.AddEvent(nil), Lists.NextFrameCall(nil) }, { 2, 0, 0 })
    Lists.Remove(0)
    assertEqual(Lists.Count(), 2)
end)

test("a call may clear the whole list it is walked from, or be removed by its function", function()
    startFight()
    local calls = 0
    local function counter() calls = calls + 1 end
    Lists.AddEvent(counter)
    Lists.AddEvent(function() calls = calls + 10 end)
    Lists.AddEvent(counter)
    step()
    assertEqual(calls, 12)
    Lists.Remove2(counter)
    step()
    assertEqual({ Lists.Count(), calls }, { 1, 22 })
    local ids = {}
    for i = 1, 3 do
        ids[i] = Lists.AddEvent(function()
            for _, id in ipairs(ids) do Lists.Remove(id) end
        end, i == 2)
    end
    step()
    assertEqual(Lists.Count(), 1)
end)

test("a next-frame call runs once, two frames later", function()
    startFight()
    local frames = {}
    local madeIn = Engine.Time.frameCount
    Lists.NextFrameCall(function() frames[#frames + 1] = Engine.Time.frameCount end)
    step(4)
    assertEqual(frames, { madeIn + 2 })
    assertEqual(Lists.Count(), 0)
end)

test("a safe call that fails is dropped and logged, and the pass goes on", function()
    startFight()
    expectLog("[FightCallUtil]  Update -> invoke error")
    local after = 0
    Lists.AddEvent(function() error("broken") end, true)
    Lists.AddEvent(function() after = after + 1 end)
    step(2)
    assertEqual({ Lists.Count(), after }, { 1, 2 })
end)

test("an unsafe call that fails ends the pass", function()
    startFight()
    allowLog("unsafe")
    local after, lua = 0, 0
    Lists.AddEvent(function() error("unsafe") end)
    Lists.AddEvent(function() after = after + 1 end)
    Lists.AddEvent(function() lua = lua + 1 end, false, true)
    step(2)
    assertEqual({ Lists.Count(), after, lua }, { 2, 0, 0 })
end)

test("delayed calls repeat on the fight clock and may delete themselves or make others", function()
    startFight()
    local fired, made = {}, nil
    local thrice = Lists.DelayCall(function() fired[#fired + 1] = FtTime.time end, 0, 3)
    assertEqual(thrice, 2)
    step(30)
    assertEqual(#fired, 3)
    for i = 2, 3 do assert(fired[i] - fired[i - 1] >= 0.1 - 1e-4) end
    local count, id = 0, nil
    id = Lists.DelayCall(function()
        count = count + 1
        if count == 2 then
            made = Lists.DelayCall(function() count = count + 100 end, 0.5, 1)
            Lists.Delete(id)
        end
    end, 1, 0)
    wait(5)
    assertEqual({ count, Lists.DelayCount() }, { 102, 0 })
    assert(made > id)
end)

test("a delayed call that fails is removed even when it repeats", function()
    startFight()
    expectLog("delayed failure")
    local after = 0
    Lists.DelayCall(function() error("delayed failure") end, 0.1, 0)
    Lists.DelayCall(function() after = after + 1 end, 0.1, 0)
    wait(0.5)
    assertEqual(Lists.DelayCount(), 1)
    assert(after >= 3)
end)

test("nothing runs before the fight starts", function()
    local calls = 0
    Lists.AddEvent(function() calls = calls + 1 end)
    Lists.DelayCall(function() calls = calls + 1 end, 0.1, 1)
    step(10)
    assertEqual({ calls, FtTime.time, FtTime.frameCount }, { 0, 0, 0 })
    startFight()
    step(5)
    assertEqual(calls, 6)
end)

test("the frame-rate monitor raises its event after 8 seconds of a low rate", function()
    local monitor = FDeltaFPS.Instance
    local events = 0
    monitor.OnEvent = function() events = events + 1 end
    startFight()
    step(30, 1 / 10)
    assertEqual(monitor.Fps, 10)
    step(60, 1 / 10)
    assertEqual(events, 1)
    -- One good sample starts the wait afresh.
    step(3, 1 / 30)
    assert(monitor.Fps >= 15)
    step(70, 1 / 10)
    assertEqual(events, 1)
    step(20, 1 / 10)
    assertEqual(events, 2)
end)

test("roots of the fight are made once and made again when destroyed", function()
    local fight = XGame.Mapfting.MapFtingPro.instance
    assertEqual({ fight.entityParent, fight.effectParent }, { nil, nil })
    fight:AwakeFight()
    fight:AwakeEntity()
    assertEqual(fight.effectParent.parent.name, "MapFtingPro")
    assertEqual({ fight.entityParent.name, fight.entityDead.name, fight.buffDead.name },
        { "Entities", "DeadEty", "DeadBff" })
    local follows = fight.entityFllowPart
    assertEqual(fight.entityFllowPart, follows)
    follows.sceneNode:Destroy()
    fight.buffParent.sceneNode:Destroy()
    step()
    assertEqual({ fight.entityFllowPart.name, fight.buffParent.name }, { "EntityFllows", "buffes" })
    assertEqual(GopManager.Instance:Get("EffectGmObj").lifeTimeLength, 20)
end)

test("the fight log is written only while the driver lets it", function()
    local Debug = XGame.Fight.Db.FightDebug
    local path = storageFolder .. "/Broascat.txt"
    Debug.pritnLog("before the fight")
    assertEqual(io.open(path), nil)
    local driver = startFight()
    Debug.pritnLog("ignored")
    driver.writeOutBroascat = true
    Debug.pritnLog("first")
    Debug.pritnLog("第二")
    local file = io.open(path)
    assertEqual(file:read("a"), "first\n第二")
    file:close()
    expectLog("【战斗】 配置错误no such skill")
    Debug.ErrorConfig("no such skill")
end)

test("starting the fight again keeps its driver and roots, and makes again only those destroyed", function()
    local fight = XGame.Mapfting.MapFtingPro.instance
    local driver = startFight()
    fight:AwakeEntity()
    local effects, entities = fight.effectParent, fight.entityParent
    local steps = 0
    Lists.AddEvent(function() steps = steps + 1 end)
    assertEqual(startFight(), driver)
    fight:AwakeEntity()
    assertEqual({ fight.effectParent, fight.entityParent }, { effects, entities })
    step()
    assertEqual(steps, 1, "one driver steps the frame list once a frame")
    local names = {}
    for _, child in ipairs(fight.effectParent.parent:GetChildren()) do
        names[child.name] = (names[child.name] or 0) + 1
    end
    assertEqual({ names.FightProgram, names.Effects, names.Entities }, { 1, 1, 1 })

    effects.sceneNode:Destroy()
    driver.sceneNode:Destroy()
    step()
    local again = startFight()
    assert(again and again ~= driver and fight.effectParent, "the destroyed driver and root are made again")
    assertEqual(fight.entityParent, entities)
end)
