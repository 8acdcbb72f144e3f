local screen = require "drawing.screen"
local Color = Engine.Color

local red, blue = Color(1, 0, 0, 1), Color(0, 0, 1, 1)

-- A video helper over a 64 by 32 raw image at the centre of a 200 by 100 screen.
local function makeVideo(clips)
    local assets = {}
    for _, name in ipairs(clips) do
        assets[name] = Test.Widgets.TinyVideo(storageFolder .. "/" .. name)
    end
    Test.Game.Install(assets)
    local node = makeBox(makeCanvas(), "Video", 0, 0, 64, 32, Engine.RawImage)
    local player = node:AddComponent(Engine.VideoPlayer)
    player.playOnAwake = false
    local helper = node:AddComponent(XGUI.XVideoHelper)
    helper.videoPlayer, helper.rawImage = player, node:GetComponent(Engine.RawImage)
    return helper
end

local function loadClip(helper, name)
    local completed = false
    helper.onComplete = function() completed = true end
    helper:LoadAsset(name)
    waitUntil(function() return completed end)
end

test("a clip loads by name and plays into the raw image, and a pause rewinds it", function()
    screen.start(200, 100)
    local helper = makeVideo({ "a.mp4" })
    local prepared = 0
    helper.videoPrepared = function() prepared = prepared + 1 end
    step()
    loadClip(helper, "a.mp4")
    assertEqual(Test.Game.CountReferences("a.mp4"), 1)
    local player = helper.videoPlayer
    helper:Play()
    waitUntil(function() return player.time > 1.2 end)
    step()
    screen.assertShows({ { 100, 60, blue } })
    helper:Pause()
    assertEqual({ player.time, player.isPlaying }, { 0, false })
    helper:Play()
    waitUntil(function() return player.time > 0.3 end)
    step(2)
    assert(player.time < 1)
    screen.assertShows({ { 100, 60, red }, { 100, 40, Color(0, 0, 0, 1) }, { 10, 50, Color(0, 0, 0, 1) } })
    assert(prepared >= 1)
end)

test("a second clip gives the first back, and so does destroying the helper", function()
    local helper = makeVideo({ "a.mp4", "b.mp4" })
    step()
    loadClip(helper, "a.mp4")
    loadClip(helper, "b.mp4")
    assertEqual({ Test.Game.CountReferences("a.mp4"), Test.Game.CountReferences("b.mp4") }, { 0, 1 })
    assertEqual(helper.assetLoader.assetName, "b.mp4")
    helper:Play()
    step(3)
    helper.sceneNode:Destroy()
    step()
    assertEqual(Test.Game.CountReferences("b.mp4"), 0)
end)

test("an empty or unknown name completes at once, or after its failure", function()
    allowLog("asset is null")
    allowLog("nothing.mp4")
    local helper = makeVideo({ "a.mp4" })
    local completions = 0
    helper.onComplete = function() completions = completions + 1 end
    helper:LoadAsset("")
    assertEqual(completions, 1)
    helper:LoadAsset("nothing.mp4")
    step(2)
    assertEqual(completions, 2)
end)

test("a failing address tells its handler once, which may ask to hear of the next", function()
    allowLog("missing")
    local helper = makeVideo({})
    local heard = {}
    helper:Url(storageFolder .. "/missing.mp4", function()
        heard[#heard + 1] = "first"
        helper:Url(storageFolder .. "/missing-too.mp4", function() heard[#heard + 1] = "second" end)
        helper:Play()
    end)
    helper:Play()
    waitUntil(function() return #heard == 2 end)
    step(5)
    assertEqual(heard, { "first", "second" })
end)

test("the signal pings the active connection's server and reports its latency", function()
    allowLog("127.0.0.1")
    local signal = Engine.SceneNode("Signal"):AddComponent(XGUI.XDeviveSignal)
    local reports = {}
    local function report(ms) reports[#reports + 1] = ms end
    -- Before any connection there is nothing to ping.
    signal:CreatePing(report)
    signal:StartPing()
    step(3)
    assertEqual(reports, {})

    NetworkManager.Instance:ConnectLogin("127.0.0.1", 9)
    Engine.Device.ping = 50
    signal:CreatePing(report)
    signal:StartPing()
    wait(0.3)
    assertEqual(reports, { 50 })
    Engine.Device.reachability = Engine.Reachability.None
    signal:StartPing()
    assertEqual(reports, { 50, 0 })

    Engine.Device.reachability = Engine.Reachability.LocalNetwork
    Engine.Device.ping = -1
    signal:CreatePing(report)
    signal:StartPing()
    wait(2.1)
    assertEqual(#reports, 2)
    wait(0.3)
    assertEqual(reports, { 50, 0, -1 })
    signal:StartPing()
    signal:CleanPing()
    wait(3)
    assertEqual(#reports, 3)
end)
