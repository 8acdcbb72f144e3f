local Alert = DefaultAlertGUI

local function reachedMain()
    return countLog("[Lua]: main") > 0
end

test("starts the update a second after its first frame, and then the scripts", function()
    local game = Test.LaunchedGame()
    game:Install()
    local launcher = game:Start()
    step()
    assert(DefaultLoaderGUI.s_DefaultLoaderGUI.instanceObject, "the loading screen is open")
    assert(launcher.sceneNode:GetComponent(DevicesComponent))
    wait(0.9)
    assertEqual(countLog("StartCheckUpdate"), 0)
    wait(0.15)
    assertEqual(countLog("StartCheckUpdate"), 1)
    assertEqual(launcher.sceneNode:GetComponent(LuaEnvironment), nil)
    assertEqual(XSInterface.gameInterface, nil)

    waitUntil(reachedMain)
    assert(XSInterface.gameInterface, "the cut-scenes reach the game")
    assertEqual(countLog("[Lua]: main 1.2.3"), 1)
    assert(launcher.sceneNode:GetComponent(LuaEnvironment))
    assertEqual({ DefaultLoaderGUI.isEnterGame, XShader.isInitSuccessful, AudioManager.isInitSuccessful },
        { true, true, true })
    assertEqual(DefaultLoaderGUI.s_DefaultLoaderGUI.progressText.text, "初始化完成，即将进入游戏")
    assertEqual(HostLuaInterface.GetLanguage(1), "")
end)

test("binds the scripts' text lookup, and their editor entry in editor mode", function()
    local game = Test.LaunchedGame()
    game:Write("lua/game/main.lua", [[
        function get_static(id) return "text " .. id end
        return { main_editor = function() print_info("main_editor") end }
    ]])
    game:Install('{"isEditorModel": true}')
    game:Start()
    waitUntil(function() return countLog("[Lua]: main_editor") > 0 end)
    step()
    assertEqual(HostLuaInterface.GetLanguage(7), "text 7")
end)

test("stops with an alert when the mixer cannot be loaded", function()
    allowLog("XGameAudioMixer.mixer")
    local game = Test.LaunchedGame()
    game:Remove("assets/start/XGameAudioMixer.mixer")
    game:Install()
    local launcher = game:Start()
    waitUntil(function() return Alert.s_DefaultAlertGUI.instanceObject ~= nil end)
    wait(2)
    assertEqual(Alert.s_DefaultAlertGUI.contentText.text, "声音组件初始化失败!")
    assertEqual({ XShader.isInitSuccessful, launcher.sceneNode:GetComponent(LuaEnvironment) }, { false, nil })
end)

test("restores the quality level that the scripts chose, and lets go of their handlers at the end", function()
    local Quality = QualityManager
    LocalCacheUtility.SaveInt(Quality.CACHEKEY, Quality.QualityLevel.High)
    local game = Test.LaunchedGame()
    game:Write("lua/game/main.lua", [[
        return { main = function()
            print_info("level " .. QualityManager.currentLevelInt)
            QualityManager.onChange = function(last, current) print_info(("change %d>%d"):format(last, current)) end
            QualityManager.SetQuality(QualityManager.QualityLevel.Middle)
            XScene.onProgress = function() print_info("scene progress") end
            XScene.onProgressLoader = function() print_info("scene loader") end
            XScene.onComplete = function() print_info("scene complete") end
            XScene.onError = function() print_info("scene error") end
            CameraRotateFarTrigger.SetGameCameraRotate = function(axis) print_info("turn " .. axis.y) end
        end }
    ]])
    game:Install()
    local launcher = game:Start()
    waitUntil(function() return countLog("[Lua]: change 4>3") == 1 end)
    assertEqual({ countLog("[Lua]: level 4"), LocalCacheUtility.GetInt(Quality.CACHEKEY) }, { 1, 3 })
    CameraRotateFarTrigger.SetGameCameraRotate(Engine.Vector3(0, 90, 0))
    assertEqual(countLog("[Lua]: turn 90"), 1)

    launcher.sceneNode:Destroy()
    step()
    Quality.SetQuality(Quality.QualityLevel.Low)
    assertEqual(countLog("[Lua]: change"), 1)
    -- Nor of the scene callbacks.
    local loader = AssetManagement.AssetInternalLoader("Non-existe")
    XScene.onProgress(1)
    XScene.onProgressLoader(loader)
    XScene.onComplete()
    XScene.onError(loader)
    assertEqual(countLog("[Lua]: scene"), 0)
    CameraRotateFarTrigger.SetGameCameraRotate(Engine.Vector3(0, 90, 0))
    assertEqual(countLog("[Lua]: turn"), 1)
    assertEqual(XSInterface.gameInterface, nil)
end)

local screen = require "drawing.screen"
local Define = AssetManagement.AssetDefine

local function alertText()
    local alert = Alert.s_DefaultAlertGUI
    return alert.instanceObject and alert.contentText.text
end

local function addressReply(resUrl, resUrl2)
    return ([[{"code": "1000", "data": {"platform": "p1", "htPlatform": "h1", "verifyApp": 1,
        "force": "1", "resUrl": "%s", "resUrl2": "%s"}}]]):format(resUrl, resUrl2 or "")
end

test("asks for the content addresses again a second after each failure, and then asks the user", function()
    screen.start(1280, 720)
    local game = Test.LaunchedGame()
    game:Install('{"m_GetUrlByPHP": true}')
    game:ReplyToVersion('{"code": 1001}')
    local launcher = game:Start()
    local function requests() return game:CountRequests("/client/get_version") end
    local function failures() return countLog("PHP get_version 失败 code 1001立即重试!") end
    for attempt = 1, 5 do
        waitUntil(function() return failures() == attempt end)
        wait(0.9)
        assertEqual({ requests(), alertText() }, { attempt, nil })
        waitUntil(function() return requests() == attempt + 1 end)
    end
    waitUntil(function() return failures() == 6 end)
    step()
    assertEqual({ alertText(), Alert.s_DefaultAlertGUI.sureBtn.label }, { "获取资源地址失败，请联系客服！是否重试？", "重试" })
    wait(2)
    assertEqual(requests(), 6)
    screen.capture()

    click(Alert.s_DefaultAlertGUI.sureBtn)
    waitUntil(function() return failures() == 7 end)
    step()
    assert(alertText(), "after the alert, each failure asks again at once")

    game:ReplyToVersion(addressReply(game.contentUrl, "http://127.0.0.1:9/spare/"))
    click(Alert.s_DefaultAlertGUI.sureBtn)
    waitUntil(function() return countLog("StartCheckUpdate") == 1 end)
    assertEqual({ launcher.getReaptNum, Launcher.forceUpdate, Define.RemoteDownloadUrl, Define.RemoteSpareUrls },
        { 0, true, game.contentUrl, { "http://127.0.0.1:9/spare/" } })
    assertEqual({ VorelPHPData.platform, VorelPHPData.htPlatform, VorelPHPData.VerifyApp }, { "p1", "h1", true })
    waitUntil(reachedMain)
end)

test("counts a success without a web address for the content as a failure", function()
    allowLog("PHP get_version gave no web address for the content")
    local game = Test.LaunchedGame()
    game:Install('{"m_GetUrlByPHP": true}')
    local replies = { '{"code": 1000}', '{"code": 1000, "data": {}}', addressReply("ftp://127.0.0.1/"),
        addressReply(game.contentUrl, "file:///etc/"), "not json" }
    local launcher = game:Start()
    for attempt, reply in ipairs(replies) do
        game:ReplyToVersion(reply)
        waitUntil(function() return launcher.getReaptNum == attempt end)
    end
    assertEqual({ countLog("StartCheckUpdate"), Define.RemoteDownloadUrl }, { 0, game.contentUrl })
end)

test("logs the version reply and the content addresses without their signatures", function()
    local game = Test.LaunchedGame()
    game:Install('{"m_GetUrlByPHP": true}')
    local spare = "http%3A%2F%2F127.0.0.1%3A9%2Fspare%2F%3Ftoken%3Dbeef%26e%3D9"
    game:ReplyToVersion((addressReply(game.contentUrl, spare):gsub('"force"', '"token": "f00d", "force"')))
    game:Start()
    waitUntil(function() return countLog("StartCheckUpdate") == 1 end)
    assertEqual({ countLog("PHP get_version返回："), countLog("f00d"), countLog("beef"),
        countLog("PHP成功返回地址2：http://127.0.0.1:9/spare/?token=***&e=9") }, { 1, 0, 0, 1 })
end)

test("keeps the configured content address in the test version 99.99.99", function()
    local game = Test.LaunchedGame()
    game:Write("game.json", [[{"version": "99.99.99", "bundles": {
        "load_background": {"standalone": true}, "gui_default_alert": {"standalone": true}}}]])
    game:Install('{"m_GetUrlByPHP": true}')
    game:ReplyToVersion(addressReply("http://127.0.0.1:9/elsewhere/"))
    game:Start()
    waitUntil(function() return countLog("StartCheckUpdate") == 1 end)
    assertEqual({ countLog("PHP成功返回地址1：http://127.0.0.1:9/elsewhere/"), Define.RemoteDownloadUrl,
        Define.RemoteSpareUrls }, { 1, game.contentUrl, {} })
end)

test("waits for a network behind a buttonless alert before it asks for the addresses", function()
    screen.start(1280, 720)
    local game = Test.LaunchedGame()
    game:Install('{"m_GetUrlByPHP": true}')
    Engine.Device.reachability = Engine.Reachability.None
    game:Start()
    wait(2)
    assertEqual({ game:CountRequests("/client/get_version"), Alert.s_DefaultAlertGUI.sureBtn.sceneNode.activeSelf },
        { 0, false })
    assert(alertText():find("4G"), alertText())
    Engine.Device.reachability = Engine.Reachability.LocalNetwork
    waitUntil(function() return countLog("StartCheckUpdate") == 1 end)
    assertEqual(alertText(), nil)
end)

test("in SDK mode waits for the permissions, then shows the splash pictures before the loading screen", function()
    allowLog("missing.png")
    screen.start(640, 360)
    local host = Engine.ScriptedHost.Install([[{"answers": {"CheckNecessaryPermission": [false, false, true]}}]])
    local game = Test.LaunchedGame()
    game:Write("app/start_1.png", Test.LaunchedGame.SampleFile("app/start_1.png"))
    game:Write("app/start_2.png", Test.LaunchedGame.SampleFile("app/start_2.png"))
    game:Install('{"m_SDKPattern": true, "m_startScreenImgs": ["start_1.png", "missing.png", "start_2.png"]}')
    game:Start()
    wait(0.45)
    assertEqual({ countLog("缺少必要权限...等待0.2秒"), countLog("缺少必要权限...等待0.4秒") }, { 1, 1 })
    local splash = LauncherJugglery.m_Jugglery
    local asked = "activity.CheckNecessaryPermission()"
    assert(splash)
    assertEqual(host.calls, { asked, asked, asked, "activity.getChannelIds()", "activity.hideSplash()" })
    wait(1)
    screen.capture()
    assertEqual({ splash.bhideSplash, DefaultLoaderGUI.s_DefaultLoaderGUI.instanceObject }, { true, nil })
    wait(2)
    assert(LauncherJugglery.m_Jugglery, "the second picture is shown for two seconds")
    wait(1.1)
    assertEqual({ LauncherJugglery.m_Jugglery, EngineExtension.IsNull(splash) }, { nil, true })
    assert(DefaultLoaderGUI.s_DefaultLoaderGUI.instanceObject, "the loading screen follows")
end)

local function startBundle()
    local files = {}
    for _, name in ipairs({ "XGameAudioMixer.mixer", "Default-Texture.shader" }) do
        local file <close> = assert(io.open(testFolder .. "/game/assets/start/" .. name, "rb"))
        files[name] = file:read("a")
    end
    return packFiles(files)
end

test("reads bundles from the install-time asset pack once it has it", function()
    expectLog("start load PAD.........")
    local game = Test.LaunchedGame()
    game:Write("app/pack/start.asset", startBundle())
    game:Install('{"m_usePAD": true}')
    game:Start()
    waitUntil(reachedMain)
    assertEqual({ countLog("LoadAssetBundlesFromAssetPacksIn complete"), countLog("loading .... :start.asset") },
        { 1, 1 })
end)

test("logs an asset pack that it cannot have, and goes on without it", function()
    expectLog("Couldn't load bundle pack : PACK_UNAVAILABLE")
    allowLog("start.asset")
    allowLog("本地文件异常修复")
    allowLog("AssetDefine.RemoteSpareUrls.Count:0")
    local game = Test.LaunchedGame()
    game:Install('{"m_usePAD": true}')
    game:Start()
    waitUntil(reachedMain)
end)

test("asks the user of an emulator that draws with Direct3D to switch to OpenGL", function()
    screen.start(1280, 720)
    local game = Test.LaunchedGame()
    game:Install()
    Engine.Device.platform = Engine.Platform.Android
    Engine.Device.model = "Tencent virtual machine 5"
    Engine.Device.graphicsDeviceName = "Direct3D 11"
    game:Start()
    waitUntil(alertText)
    assert(alertText():find("OpenGL"), alertText())
    wait(2)
    assertEqual({ reachedMain(), Alert.s_DefaultAlertGUI.sureBtn.label }, { false, "确定" })
    click(Alert.s_DefaultAlertGUI.sureBtn)
    waitUntil(reachedMain)
end)

test("in SDK mode gives the host five seconds to answer before it asks for the addresses", function()
    Engine.ScriptedHost.Install()
    local game = Test.LaunchedGame()
    game:Install('{"m_SDKPattern": true, "m_GetUrlByPHP": true}')
    game:Start()
    wait(4.8)
    assertEqual(game:CountRequests("/client/get_version"), 0)
    wait(0.4)
    waitUntil(function() return game:CountRequests("/client/get_version") == 1 end)
    assert(game:Requests()[1]:find("channelId=6001", 1, true), game:Requests()[1])
end)

test("stops every tween when it is destroyed", function()
    local game = Test.LaunchedGame()
    game:Install()
    local launcher = game:Start()
    waitUntil(reachedMain)
    local lamp = Engine.SceneNode("Lamp")
    local tween = Engine.Tweens.LocalMoveX(lamp.transform, 5, 2)
    launcher.sceneNode:Destroy()
    step()
    assertEqual(tween.isActive, false)
    local x = lamp.transform.localPosition.x
    wait(2)
    assertEqual(lamp.transform.localPosition.x, x)
end)
