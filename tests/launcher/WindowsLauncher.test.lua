local screen = require "drawing.screen"
local Desktop = WindowsLauncher

--- A content host whose project folder holds two versions, a folder of another kind and a file.
local function publish()
    local root = storageFolder .. "/host"
    for _, path in ipairs({ "brovantel_1.2/StandaloneWindows/files", "brovantel_1.3/StandaloneWindows/files",
                            "other/files", "brovantel_x" }) do
        XFileUtility.WriteText(root .. "/project/" .. path, "")
    end
    return Test.ContentHost(root)
end

--- Starts the launcher of the sample's view, for a configuration whose content lies at `contentUrl`.
local function start(contentUrl)
    local view = assert(io.open(testFolder .. "/../../sample/app/resources/WindowsLauncher.preset")):read("a")
    XFileUtility.WriteText(appFolder .. "/resources/WindowsLauncher.preset", view)
    local config = ('{"m_TestDownloadUrls": ["%s", "%s"]}'):format(contentUrl, contentUrl)
    XFileUtility.WriteText(appFolder .. "/default.xcfg", config)
    allowLog("welcome.mp4")
    local node = Engine.SceneNode("Launcher")
    node:AddComponent(Desktop)
    step()
    local function find(path, type)
        return node.transform:Find("WindowsLauncher(Clone)/" .. path):GetComponent(type)
    end
    return node, {
        tip = find("Canvas/Text", Engine.Text),
        list = find("Canvas/Dropdown", Engine.Dropdown),
        enter = find("Canvas/Dropdown/Button", Engine.Button),
        editor = find("Canvas/Dropdown/Button_editor", Engine.Button),
    }
end

test("lists the published versions and enters the one entered last, in editor mode", function()
    screen.start(1280, 720)
    local host = publish()
    LocalCacheUtility.SaveString(Desktop.CACHE_KEY, "brovantel_1.3")
    Engine.Application.arguments = { "-server", "3", "-user", " dev ", "-server", "4", "-user", "x", "y" }
    expectLog("WindowsLauncher: -server keeps 3; 4 is left out")
    expectLog("WindowsLauncher: -user keeps dev; x is left out")
    expectLog("WindowsLauncher: -user keeps dev; y is left out")
    local node, view = start(host:Url("/project/res/android/"))
    assertEqual({ countLog("-server:3"), countLog("-user:dev") }, { 1, 1 })

    waitUntil(function() return #view.list.options > 0 end)
    assertEqual(view.list.options, { "brovantel_1.2", "brovantel_1.3" })
    assertEqual(view.list.value, 1)
    click(view.list)
    screen.capture()
    click(view.list.transform:Find("Dropdown List/Items/Item 0"))
    assertEqual(view.list.value, 0)
    click(view.list)
    click(view.list.transform:Find("Dropdown List/Items/Item 1"))
    allowLog("DefaultLoaderGUI::Load . there is no file")  -- The start-up begins in an app without screens.
    click(view.editor)
    local desktopFiles = host:Url("/project/brovantel_1.3/StandaloneWindows/")
    local config = XConfig.defaultConfig
    assertEqual({ config.isEditorModel, config.testDownloadUrls, AssetManagement.AssetDefine.RemoteDownloadUrl },
        { true, { desktopFiles, desktopFiles }, desktopFiles })
    assertEqual(LocalCacheUtility.GetString(Desktop.CACHE_KEY), "brovantel_1.3")
    assert(node:GetComponent(Launcher), "the start-up goes on")
    assertEqual(node:GetComponent(Desktop), nil)
    assertEqual(node.transform.childCount, 0, "the view is gone")
end)

test("the welcome video plays on the view's screen, and clears the tip line", function()
    screen.start(1280, 720)
    local host = publish()
    Test.ContentHost.WriteTinyVideo(storageFolder .. "/host/welcome.mp4")
    local node, view = start(host:Url("/project/res/android/"))
    local video = node:GetComponentInChildren(Engine.RawImage, true)
    waitUntil(function() return video.enabled end)
    assertEqual(view.tip.text, "")
    assert(video.texture and video.texture.width == 32)
    wait(0.3)
    screen.assertShows({ { 640, 500, Engine.Color(1, 0, 0) }, { 640, 300, Engine.Color(0, 0, 0) } })
end)

test("a failed listing stays in the tip line, and leaves nothing to enter", function()
    local host = publish()
    allowLog("404")
    local node, view = start(host:Url("/missing/res/android/"))
    waitUntil(function() return view.tip.text:find("404") end)
    view.enter.onClick()
    view.list.value = 3
    view.editor.onClick()
    step()
    assertEqual({ node:GetComponent(Launcher), #view.list.options }, { nil, 0 })
end)

test("the project is two levels above the content, without the mobile folder", function()
    for _, case in ipairs({
        { "http://127.0.0.1:8000/res/android/", "http://127.0.0.1:8000" },
        { "http://Host/a/b/Android/", "http://host/a" },
        { "http://host/a/b/c", "http://host/a" },
        { "https://host/", "https://host" },
    }) do
        assertEqual(Desktop.GetProjectUrl(case[1]), case[2], case[1])
    end
end)
