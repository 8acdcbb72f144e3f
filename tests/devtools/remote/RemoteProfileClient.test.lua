local screen = require "drawing.screen"
local Client = RemoteProfile.RemoteProfileClient
local Message = RemoteProfile.RemoteProfileMessage
local Time = Engine.Time

--- The scenes of the list that are loaded.
local function loadedScenes(client)
    local names = {}
    for _, name in ipairs(client.sceneList) do
        if XScene.ContainsScene(name) then names[#names + 1] = name end
    end
    return names
end

--- The client on the installed scenes, its start screen ready.
local function start(server)
    -- The build has no loading screen of its own.
    allowLog("DefaultLoaderGUI::Load")
    Test.Scenes.Install()
    local client = Engine.SceneNode("RemoteProfileClient"):AddComponent(Client)
    client.checkUpdate = false
    if server then client.serverPort = server.port end
    waitUntil(function() return client.sceneList ~= nil end)
    return client
end

--- Notes the stepped time of each report that the client sends, to be polled each frame.
local function watchReports()
    local seen = { times = {} }
    function seen.poll()
        while countLog("Send -------Client   2    Server-----------") > #seen.times do
            seen.times[#seen.times + 1] = Time.unscaledNow
        end
        return seen.times
    end
    return seen
end

test("reports every scene of the build by name, the last one as END", function()
    local server = Test.ProfileServer()
    local client = start(server)
    local scenes = client.sceneList
    assertEqual(#scenes, 3)
    assertEqual(client.dropDown.options, scenes)

    local seen = watchReports()
    client.button.onClick()
    assert(not client.canvas.activeSelf, "the start screen hides")
    waitUntil(function() return #seen.poll() == 3 end, 0.1)
    waitUntil(function() return #server.reports == 3 end)
    assertEqual(server.reports, { scenes[1], scenes[2], "END" })
    assertEqual(client.currentIdx, 3)
    -- Each scene is measured before its report: a settling wait and a measuring one.
    for i = 2, 3 do assert(seen.times[i] - seen.times[i - 1] >= 15 - 0.2, "one pass at a time") end
    assertEqual(countLog("OnClientConnected---------------"), 1)
    assertEqual(countLog("Rec -------Server   2    Client-----------"), 2)

    -- After the end a message only unloads and waits.
    server:Send("more")
    waitUntil(function() return countLog("Rec -------Server   2    Client-----------") == 3 end)
    wait(20)
    assertEqual({ #server.reports, client.currentIdx, #loadedScenes(client) }, { 3, 3, 0 })
end)

test("runs server messages that come during a pass after it, never alongside", function()
    local server = Test.ProfileServer()
    local client = start(server)
    local seen = watchReports()
    client.button.onClick()
    waitUntil(function() return server.isConnected end)
    -- Two early messages ask for two more passes on top of the first.
    server:Send("early 1")
    server:Send("early 2")
    waitUntil(function() return #seen.poll() == 3 end, 0.1)
    for i = 2, 3 do assert(seen.times[i] - seen.times[i - 1] >= 15 - 0.2, "one pass at a time") end
    waitUntil(function() return #server.reports == 3 end)
    assertEqual(server.reports, { client.sceneList[1], client.sceneList[2], "END" })
    wait(40)
    assertEqual(#server.reports, 3)
end)

test("a disabled client's pass runs on, and a message during it still waits its turn", function()
    local server = Test.ProfileServer()
    local client = start(server)
    local seen = watchReports()
    client.button.onClick()
    waitUntil(function() return server.isConnected end)
    client.enabled = false
    server:Send("early")
    waitUntil(function() return #seen.poll() == 2 end, 0.1)
    assert(seen.times[2] - seen.times[1] >= 15 - 0.2, "one pass at a time")
    waitUntil(function() return #server.reports == 2 end)
    assertEqual(server.reports, { client.sceneList[1], client.sceneList[2] })
end)

test("an unattended run starts once its server answers, and quits after the end", function()
    local server = Test.ProfileServer()
    local client = start(server)
    client.autoStart = true
    -- The list came before the flag, so start-up ends again as an unattended run would.
    client:OnUpdateComplete()
    waitUntil(function() return Engine.Application.isQuitting end)
    waitUntil(function() return #server.reports == 3 end)
    assertEqual(server.reports, { client.sceneList[1], client.sceneList[2], "END" })
end)

test("an unattended run gives up when no server answers", function()
    expectLog("no profiling server")
    allowLog("DefaultLoaderGUI::Load")
    Test.Scenes.Install()
    local client = Engine.SceneNode("RemoteProfileClient"):AddComponent(Client)
    client.checkUpdate, client.autoStart, client.serverPort = false, true, 1
    waitUntil(function() return Engine.Application.isQuitting end)
    assertEqual({ countLog("Send -------Client"), #loadedScenes(client) }, { 0, 0 })
end)

test("sends nothing when the index leaves the list during the measuring wait", function()
    local server = Test.ProfileServer()
    local client = start(server)
    client.button.onClick()
    waitUntil(function() return #loadedScenes(client) == 1 end)
    client.currentIdx = 7
    wait(12)
    assertEqual({ #server.reports, client.currentIdx }, { 0, 7 })
end)

test("loads the picked scene in test mode, without a server, and shows the screen again", function()
    local client = start()
    client.toggle.isOn = true
    client.dropDown.value = 1
    client.button.onClick()
    wait(5.5)
    assertEqual(loadedScenes(client), { client.sceneList[2] })
    assert(not client.canvas.activeSelf)
    wait(10)
    assert(client.canvas.activeSelf, "the start screen is back")
    assertEqual({ client.currentIdx, countLog("OnClientConnected") }, { 0, 0 })
    assertEqual(client.sceneNode:GetComponent(XProfiler), nil, "release builds carry no profiler")
end)

test("a debug build brings the profiler up with the client", function()
    Engine.Device.isDebugBuild = true
    local client = start()
    local profiler = client.sceneNode:GetComponent(XProfiler)
    assert(profiler and profiler.m_TouchSceneNode, "the profiler's button is there")
end)

test("a tap on the start screen's list opens it, and a tap on a scene picks it for a test run", function()
    screen.start(1280, 720)
    local client = start()
    local dropDown = client.dropDown
    click(dropDown)
    assert(dropDown.isExpanded, "the list opens")
    local items = dropDown.transform:Find("Dropdown List/Items")
    local function label(path) return items:Find(path .. "/Label").sceneNode:GetComponent(Engine.Text).text end
    assertEqual({ label("Item 0"), label("Item 2") }, { client.sceneList[1], client.sceneList[3] })
    local picture = screen.capture()
    local row = screenPointOf(items:Find("Item 2").sceneNode)
    local mark = screenPointOf(items:Find("Item 0/Mark").sceneNode)
    screen.assertShows({ { mark.x, mark.y, Engine.Color(0.4, 0.8, 0.45, 1) } }, picture)
    assert(row.y < screenPointOf(dropDown).y, "the list opens below its row")

    click(items:Find("Item 2").sceneNode)
    assertEqual({ dropDown.isExpanded, dropDown.value, dropDown.captionText.text }, { false, 2, client.sceneList[3] })
    click(client.toggle)
    assert(client.toggle.isOn, "a tap switches test mode on")
    click(client.button)
    wait(5.5)
    assertEqual(loadedScenes(client), { client.sceneList[3] })
end)

test("installs the game interface for the scenes once the content is current, and clears it when it goes", function()
    assertEqual(XSInterface.gameInterface, nil)
    local client = start()
    assert(XSInterface.gameInterface, "the game interface is installed")
    client.sceneNode:Destroy()
    step()
    assertEqual(XSInterface.gameInterface, nil)
end)

test("writes a profiling message as its byte count and bytes, within its limit", function()
    local function body(text)
        local message = Message()
        message.message = text
        return message:Write()
    end
    assertEqual(body(""), "\0\0")
    assertEqual(#body(("x"):rep(40)), 42)
    assertEqual(body("名"), "\3\0名")
    assertEqual(#body(("x"):rep(32767)), 32769)
    assertRaises("32767", body, ("x"):rep(32768))
    assertEqual(Message.Read("\3\0abc").message, "abc")
    assertRaises("holds 2", Message.Read, "\3\0ab")
end)
