local AssetDefine = AssetManagement.AssetDefine
local path = AssetDefine.streamingAssetsPath .. "/default.xcfg"

test("the shipped file is read once and names the content server", function()
    XFileUtility.WriteText(path, [[{"m_TestDownloadUrls": ["http://a/", "http://b/"],
        "m_CenterUrl": "http://centre", "m_SDKPattern": true, "unknown": 1}]])
    local config = XConfig.ReadConfigAtFile()
    assertEqual(AssetDefine.RemoteDownloadUrl, "http://a/")
    assertEqual(config.centerUrl, "http://centre")
    assertEqual(config.isSDKPattern, true)
    assertEqual(config.initDownloadTag, -1)
    assertEqual(config.downloadSizeFactor, 1)
    assertEqual(config.downloadAlertSize, 20)

    config.isEditorModel = true
    XConfig.CreateConfig(config)
    assertEqual(XConfig.ReadConfigAtFile(), config)
    local copy = XConfig.ReadConfig(path)
    assert(copy ~= config and copy.isEditorModel and copy.testDownloadUrls[2] == "http://b/")
end)

test("a missing or damaged file gives nothing, and is tried again", function()
    expectLog("XConfig::ReadConfig() file not exists path=" .. path)
    assertEqual(XConfig.ReadConfigAtFile(), nil)
    Engine.Device.platform = Engine.Platform.Android
    expectLog("XConfig::ReadConfig()  www error=")
    assertEqual(XConfig.ReadConfigAtFile(), nil)
    XFileUtility.WriteText(path, "{")
    expectLog("default.xcfg: ")
    assertEqual(XConfig.ReadConfigAtFile(), nil)

    AssetDefine.RemoteDownloadUrl = "kept"
    XFileUtility.WriteText(path, "{}")
    assertEqual(XConfig.defaultConfig, nil)
    assert(XConfig.ReadConfigAtFile())
    assertEqual(AssetDefine.RemoteDownloadUrl, "kept")
end)

test("start-up texts and platform codes have their fall-backs", function()
    assertEqual(UpdateConst.GetLanguage(11301), "提示")
    assertEqual(UpdateConst.GetLanguage(7), "7")
    assertEqual(UpdateConst.iOSLanguage[11008], nil)
    assertEqual(VorelPHPData.GetLoginPlatform(), "vesk01")
    VorelPHPData.htPlatform = "second"
    assertEqual(VorelPHPData.GetLoginPlatform(), "second")
end)

test("fixed texts come from the scripts once they are bound", function()
    assertEqual(HostLuaInterface.GetLanguage(1), "")
    HostLuaInterface.InitAllInterface({ get_static = function(id) return "text " .. id end })
    assertEqual(HostLuaInterface.GetLanguage(1), "text 1")
    HostLuaInterface.UnAllInterface()
    assertEqual(HostLuaInterface.GetLanguage(1), "")
end)
