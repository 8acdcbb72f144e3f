local function makeSource(seconds)
    local source = Engine.SceneNode("Speaker"):AddComponent(Engine.AudioSource)
    source.clip = Engine.AudioClip.Decode(toneFile("wav", 440, seconds or 2), "tone")
    return source
end

local function level()
    step()
    return listen(0.1).left
end

test("each kind of file is heard at its pitch and has its length", function()
    local source = makeSource()
    for _, format in ipairs({ "wav", "ogg", "mp3" }) do
        source.clip = Engine.AudioClip.Decode(toneFile(format, 660, 0.5), format)
        source:Play()
        assertNear(source.clip.length, 0.5, 0.06)
        assertNear(listen(0.2).pitch, 660, 15)
    end
    source.pitch = 2
    step()
    assertNear(listen(0.1).pitch, 1320, 15)
end)

test("a damaged file is logged with its name", function()
    expectLog("broken: ")
    local wav = toneFile("wav", 440, 0.1)
    for _, bytes in ipairs({ "", "not a sound", wav:sub(1, 30), wav:sub(1, 44) }) do
        assertEqual(Engine.AudioClip.Decode(bytes, "broken"), nil)
    end
    local boastful = wav:sub(1, 40) .. "\255\255\255\127" .. wav:sub(45)
    assertNear(Engine.AudioClip.Decode(boastful, "boastful").length, 0.1, 0.001)
end)

test("whatever stops a source silences it", function()
    local stoppers = {
        function(source) source:Stop() end,
        function(source) source:Pause() end,
        function(source) source.clip = nil end,
        function(source) source.sceneNode:SetActive(false) end,
    }
    for _, stop in ipairs(stoppers) do
        local source = makeSource()
        source:Play()
        source:PlayOneShot(source.clip)
        assert(source.isPlaying and level() > 0.05)
        stop(source)
        assertEqual(source.isPlaying, false)
        assertNear(level(), 0, 1e-4)
    end
end)

test("keeps real time through pauses, seeks and loops", function()
    local source = makeSource(1)
    Engine.Time.scale = 0
    source.time = 0.2
    source:Play()
    wait(0.3)
    source:Pause()
    wait(1)
    assertNear(source.time, 0.5, 0.01)
    source.loop = true
    source:Play()
    wait(0.8)
    assertNear(source.time, 0.3, 0.01)
    source.loop = false
    wait(0.8)
    assertEqual({ source.isPlaying, source.time }, { false, 0 })
end)

test("a one-shot may be five times as loud", function()
    local source = makeSource()
    source:Play()
    local plain = level()
    source:Stop()
    source:PlayOneShot(source.clip, 5)
    assertNear(level() / plain, 5, 0.05)
end)

test("a placed sound comes from its side and fades with distance", function()
    local ears = Engine.SceneNode("Ears"):AddComponent(Engine.AudioListener).transform
    local source = makeSource()
    source.spatialBlend = 1
    source.transform.position = Engine.Vector3(2, 0, 0)
    source:Play()
    local near = listen(0.1)
    assert(near.right > 2 * near.left)
    ears.position = Engine.Vector3(-6, 0, 0)
    ears.eulerAngles = Engine.Vector3(0, 180, 0)
    assertNear(level() / near.right, 0.25, 0.01)
end)

test("a placed sound fades by its roll-off between its minimum and maximum distance", function()
    Engine.SceneNode("Ears"):AddComponent(Engine.AudioListener)
    local source = makeSource()
    source:Play()
    local flat = level()
    source.spatialBlend, source.minDistance, source.maxDistance = 1, 0.5, 20.5
    -- Distance, then the share of the volume heard in each mode.
    local cases = { { 0.25, 1, 1 }, { 10.5, 0.5 / 10.5, 0.5 }, { 20.5, 0.5 / 20.5, 0 }, { 40, 0.5 / 20.5, 0 } }
    for _, case in ipairs(cases) do
        local distance, inverse, linear = table.unpack(case)
        source.transform.position = Engine.Vector3(0, 0, distance)
        source.rolloffMode = Engine.AudioRolloffMode.Inverse
        assertNear(level() / flat, inverse, 0.01)
        source.rolloffMode = Engine.AudioRolloffMode.Linear
        assertNear(level() / flat, linear, 0.01)
    end
end)

test("the microphone fills its clip and then keeps its position", function()
    local path = storageFolder .. "/voice.wav"
    assert(io.open(path, "wb")):write(toneFile("wav", 440, 2)):close()
    Engine.Device.microphone = path
    local microphone, source = Engine.Microphone, makeSource()
    source.clip = microphone.Start(microphone.devices[1], 1, 8000)
    wait(0.5)
    assertNear(microphone.position, 4000, 2)
    wait(1)
    assertEqual({ microphone.position, microphone.isRecording }, { 8000, false })
    microphone.End()
    source:Play()
    assertNear(listen(0.5).pitch, 440, 5)
end)
