local sounds = require("sounds")
local held, await = sounds.held, sounds.await

local function makeGroup(groupType, isMulti, isOnly)
    sounds.start()
    return AudioManager.AddGroup("Group", "Music", groupType, isMulti or false, isOnly or false)
end

--- The next sounds that start in a group of one player, each with the time at which it was asked for.
local function record(group, count)
    local names, times, time, last = {}, {}, 0, nil
    while #names < count do
        local name = held(group)[1]
        if name and name ~= last then
            names[#names + 1], times[#times + 1] = name, time
            await(group, name)
        end
        last = name
        step(1, 0.02)
        time = time + 0.02
        assert(time < 30, "the group has stalled")
    end
    return names, times
end

test("a new sound cuts the old one off, unless the group takes several", function()
    local group = makeGroup(XAudioGroup)
    local first = group:PlayAudio("a.wav", 1, true)
    await(group, "a.wav")
    assertEqual(group:PlayAudio("b.wav", 1, true), first + 1)
    await(group, "b.wav")
    assertNear(sounds.hear().pitch, sounds.pitches.b, 15)
    assertEqual({ held(group), Test.Game.CountReferences("a.wav") }, { { "b.wav" }, 0 })

    group.isMulti = true
    group:PlayAudio("b.wav", 1, false)
    assertEqual({ held(group), Test.Game.CountReferences("b.wav") }, { { "b.wav", "b.wav" }, 2 })
    wait(1.5)
    assertEqual({ held(group), Test.Game.CountReferences("b.wav") }, { { "b.wav" }, 1 })
end)

test("an only sound plays again once it has been swept up, on a fifth frame", function()
    local group = makeGroup(XAudioGroup, true, true)
    local id = group:PlayAudio("a.wav", 1, false)
    assertEqual(group:PlayAudio("a.wav", Engine.Vector3(1, 0, 0), 0.5), id)
    local source = await(group, "a.wav")
    waitUntil(function() return Engine.Time.frameCount % 5 == 1 end, 1e-5)
    source:Stop()
    step(3)
    assertEqual({ group:PlayAudio("a.wav", 0.5, false), source.volume }, { id, 1 })
    step()
    assertEqual(held(group), {})
    assertEqual({ group:PlayAudio("a.wav", 1, false), AudioManager.s_AudioPool.countAll }, { id + 1, 1 })
end)

test("a group outlives its players' nodes, and gives its clips back when it is destroyed", function()
    local group = makeGroup(XAudioGroup)
    for _, frames in ipairs({ 1, 10 }) do
        group:PlayAudio("a.wav", 1, true)
        await(group, "a.wav").sceneNode:Destroy()
        step(frames)
    end
    group:PlayAudio("b.wav", 1, true)
    await(group, "b.wav")
    assertEqual(Test.Game.CountReferences("a.wav"), 0)
    group.sceneNode:Destroy()
    sounds.assertSilent()
    assertEqual({ Test.Game.CountReferences("b.wav"), AudioManager.GetGroup("Group") }, { 0 })
end)

test("queued sounds follow one another without a gap", function()
    local group = makeGroup(XAudioNextGroup)
    for _, name in ipairs({ "a.wav", "b.wav", "c.wav" }) do group:PlayAudioNext(name, 0.5) end
    local names, times = record(group, 3)
    assertEqual({ names, await(group, "c.wav").volume }, { { "a.wav", "b.wav", "c.wav" }, 1 })
    assertNear(times[3], 2, 0.1)

    wait(2)
    group:PlayAudioNext("a.wav", 0.5)
    group:PlayAudioNext("b.wav", 1)
    assertEqual(await(group, "a.wav").volume, 0.5)
    group:Clear()
    step(10)
    assertEqual(held(group), {})
end)

test("a sound gives way to the same or a smaller priority number", function()
    local group = makeGroup(XAudioPriorityGroup, true)
    local function request(name, priority)
        group:PlayAudioPriority(name, priority, 1, false)
        return held(group)
    end
    assertEqual(request("a.wav", 2), { "a.wav" })
    assertEqual(request("b.wav", 3), { "a.wav" })
    assertEqual(request("b.wav", 2), { "b.wav" })
    assertEqual(request("c.wav", 1), { "c.wav" })
    await(group, "c.wav")
    wait(1.5)
    assertEqual(request("a.wav", 5), { "a.wav" })
    group:ClearAll()
    assertEqual(request("b.wav", 9), { "b.wav" })
end)

test("a playlist goes round with pauses, past its empty names", function()
    local group = makeGroup(XAudioRepCycleGroup)
    for _, nothing in ipairs({ {}, { "", "" } }) do group:PlayAudio(nothing) end
    group:PlayAudio(nil)
    assertEqual(held(group), {})

    group:PlayAudio({ "a.wav", "", "c.wav" })
    local names, times = record(group, 3)
    assertEqual(names, { "a.wav", "c.wav", "a.wav" })
    assertNear(times[2], 4.1, 0.15)
    group.waitNextTime = 0
    names, times = record(group, 2)
    assertEqual(names, { "a.wav", "c.wav" })
    assertNear(times[2], 1.05, 0.15)
end)

test("a playlist keeps its playing track, and comes back from another at its top", function()
    local group, list = makeGroup(XAudioRepCycleGroup), { "a.wav", "b.wav" }
    group:PlayAudio(list)
    record(group, 2)
    local source = await(group, "b.wav")
    wait(0.5)
    group:PlayAudio(list)
    assert(source.time > 0.4)

    group:SwitchPlayAudio({ "c.wav" })
    assertEqual(held(group), { "c.wav" })
    group:ResetOldPlay()
    assertEqual(record(group, 2), list)
end)

test("a track fades in and out", function()
    local group = makeGroup(XAudioRepCycleGroup)
    group:PlayAudio({ "long.wav" })
    local source = await(group, "long.wav")
    for _, case in ipairs({ { 0, 0 }, { 1.5, 0.5 }, { 3.5, 1 }, { 6.9, 1 }, { 8.5, 0.5 } }) do
        waitUntil(function() return source.time > case[1] + 0.01 end)
        assertNear(source.volume, case[2], 0.03)
    end
end)
