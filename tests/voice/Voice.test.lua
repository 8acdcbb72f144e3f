local function logIn()
    local service, voice, events = Test.Voice(), EngineVoiceManager.instance, {}
    local path = storageFolder .. "/microphone.wav"
    assert(io.open(path, "wb")):write(toneFile("wav", 440, 3)):close()
    Engine.Device.microphone = path
    voice:loginSdk([[{"player_id": 7, "player_name": "a&b=中 #+%41", "server_id": "2"}]], 8000)
    local function note(event) events[#events + 1] = event or "complete" end
    voice:SetHold(note)
    voice:SetErrHold(note)
    voice:SetPlayComplete(note)
    return service, voice, events
end

local function record(voice, seconds)
    voice:StartRecord()
    wait(seconds)
    return voice:StopRecord(true)
end

test("a tone is recorded, uploaded, downloaded and played with its pitch and length", function()
    local service, voice, events = logIn()
    assert(record(voice, 2.5))
    waitUntil(function() return events[1] end)
    assertEqual({ events[1].content, service:GetLastParameter("playerName") }, { "This is Voice", "a&b=中 #+%41" })
    assertNear(events[1].second, 2.5)
    local signatures = { service:GetLastParameter("sign") }

    voice:DownVoice(events[1].fid, events[1].second)
    waitUntil(function() return countLog("sec = 3") == 1 end)
    signatures[2] = service:GetLastParameter("sign")
    assertEqual({ countLog(signatures[1]), countLog(signatures[2]), countLog("voiceId\""), countLog("sign=***") },
        { 0, 0, 0, 2 })
    assertNear(RuntimeVoiceManager.instance.sceneNode:GetComponent(Engine.AudioSource).clip.length, 2.5, 0.01)
    local heard = listen(0.5)
    assertNear(heard.pitch, 440, 5)
    voice:PlayVoice(0.4)
    wait(1.9)
    assertEqual(#events, 1)
    wait(2)
    assertEqual({ #events, events[2] }, { 2, "complete" })
    voice:PlayVoice(1)
    voice:StopVoice()
    wait(3)
    assertEqual(#events, 2)
end)

test("a voice plays at a volume scale from 1 to 5, and a new download aborts the last", function()
    local _, voice, events = logIn()
    assert(record(voice, 1.5))
    waitUntil(function() return events[1] end)
    local fid = events[1].fid
    voice:DownVoice(fid, 1)
    voice:DownVoice(fid, 3)
    waitUntil(function() return countLog("sec = ") == 1 end)
    assertEqual({ countLog("sec = 4"), #events }, { 1, 1 })

    local levels = {}
    for _, volume in ipairs({ 1, 7, 0.3 }) do
        voice:SetMicVolume(volume)
        voice:PlayVoice(1)
        levels[#levels + 1] = listen(0.5).left
    end
    assertNear(levels[2] / levels[1], 5, 0.1)
    assertNear(levels[3] / levels[1], 1, 0.02)
    assertEqual(RuntimeVoiceManager.instance.sceneNode:GetComponent(Engine.AudioSource).volume, 1)
end)

test("a recording that is missing or cannot be saved is not replaced by the last one", function()
    local service, voice, events = logIn()
    assertEqual({ voice:StopRecord(false), voice:StopRecord(true), events }, { false, false, { "100" } })
    assert(record(voice, 0.5))
    waitUntil(function() return events[2] end)
    local path = storageFolder .. "/recording.wav"
    os.remove(path)
    Test.Voice.Save(Engine.AudioClip.Create("", 8, 1, 8000), path .. "/obstacle", -1)
    expectLog("recording.wav")
    assertEqual({ record(voice, 0.5), events[3], countLog("PostVoice:") }, { false, "100", 1 })
    assertEqual(service:GetLastParameter("playerId"), "7")
end)

test("error pages and oversized replies are no voices, and 404 is only logged", function()
    local service, voice, events = logIn()
    voice:DownVoice("1&x=2", 1)
    waitUntil(function() return countLog("error 404") == 1 end)
    assertEqual({ events, service:GetLastParameter("voiceId") }, { {}, "1&x=2" })
    allowLog("DownVoice ")
    allowLog("down voice failed : 1")
    for index, reply in ipairs({ { "busy", 503 }, { "<html>", 200 }, { "", 200 }, { ("x"):rep(5 << 20), 200 } }) do
        service:Reply(reply[1], reply[2])
        voice:DownVoice("1", 1)
        waitUntil(function() return events[index] end, 0)
    end
    voice.m_CurrentVoiceId = "1"
    voice:DownVoice("1", 1)
    assertEqual(events, { "102", "102", "102", "102", "101" })
    assert(not io.open(storageFolder .. "/download.mp3"))
end)

test("a recording's 16-bit samples are truncated toward zero", function()
    local _, voice = logIn()
    local values = { 0.5, -0.5, 1, -1, 0.25 }
    local data = ("<f"):rep(#values):pack(table.unpack(values)):rep(2000)
    local format = ("<I4I2I2I4I4I2I2"):pack(16, 3, 1, 8000, 32000, 4, 32)
    local file = "RIFF" .. ("<I4"):pack(36 + #data) .. "WAVEfmt " .. format .. "data" .. ("<I4"):pack(#data) .. data
    assert(io.open(Engine.Device.microphone, "wb")):write(file):close()
    assert(record(voice, 0.5))
    local saved = assert(io.open(storageFolder .. "/recording.wav", "rb")):read("a")
    local first = { ("<" .. ("i2"):rep(#values)):unpack(saved, 45) }
    table.remove(first) -- where the next value would begin
    assertEqual(first, { 16383, -16383, 32767, -32767, 8191 })
end)

test("tables are escaped and signed as the service expects", function()
    local service, _, events = logIn()
    local query = Test.Voice.Query({ b = "x y=%3D\t中", a = "1.5-2_3", c = "*" })
    assertEqual(query:match("^(.*)&99=%x+$"), "a=1.5-2_3&b=xy%9%E4%B8%AD")
    local function note(reply) events[#events + 1] = reply end
    EngineVoiceManager.UpLoadVoiceJson([[{"name": "中"}]], note, "bytes")
    waitUntil(function() return events[1] end)
    EngineVoiceManager.DownLoadVoiceJson([[{"voiceId": 1}]], note)
    waitUntil(function() return events[2] end)
    EngineVoiceManager.UpLoadVoice("name=forged&sign=0", note, "bytes")
    waitUntil(function() return events[3] end)
    assertEqual(events, { [[{"code":1,"voiceId":"1"}]], "bytes", [[{"code":2}]] })
    assertEqual(service:GetLastParameter("name"), "forged")
end)

test("WAV sizes, counts and paths are checked", function()
    local path = storageFolder .. "/clip.wav"
    Test.Voice.Save(Engine.AudioClip.Create("", 80, 2, 8000), path, 1000)
    local file = Test.Voice.FromClip(Test.Voice.Load(path))
    assertEqual({ #file, ("<I4"):unpack(file, 5), (("<I4"):unpack(file, 41)) }, { 364, 356, 320 })
    assertRaises("ends early", Test.Voice.ToClip, file:sub(1, -2))
    assertRaises("ends early", Test.Voice.ToClip, file:sub(1, 16) .. "\255\255\255\255" .. file:sub(21))
    assertRaises("12 bit depth is not supported.", Test.Voice.ToClip, file:sub(1, 34) .. "\12" .. file:sub(36))
    expectLog("Only files in")
    assertEqual(Test.Voice.Load(storageFolder .. "/../clip.wav"), nil)
end)

test("the talk button reports entering, pressing, leaving and releasing", function()
    local button, events = makeBox(makeCanvas(), "Talk", 0, 0, 40, 40), {}
    button:AddComponent(XVoiceClickDown).onEventType = function(event) events[#events + 1] = event end
    drag(button, Engine.Vector2(100, 0))
    assertEqual(events, { 4, 1, 3, 2 })
end)
