local screen = require "drawing.screen"
local Game, Code = Test.Update, LaunchUpdate.HotUpdateErrorCode
local Alert = DefaultAlertGUI.s_DefaultAlertGUI

local kScripts = "00/00000000000000000000000000000000.asset"

local launcher

--- Adds the update to a new launcher node, as the launcher does, and counts its completions.
local function launch(checkUpdate)
    if launcher then launcher:Destroy() end
    launcher = Engine.SceneNode("Launcher")
    local run = { completed = 0 }
    run.update = launcher:AddComponent(LaunchUpdate)
    run.update.p_IsCheckUpdate = checkUpdate ~= false
    run.update.onUpdateComplete = function() run.completed = run.completed + 1 end
    return run
end

local function finish(run)
    waitUntil(function() return run.completed > 0 end)
    step(3)
    assertEqual(run.completed, 1)
end

--- The requests made while `work` runs, without their queries.
local function requestsDuring(work)
    local before = #Game.Requests()
    work()
    local paths = {}
    for index, target in ipairs(Game.Requests()) do
        if index > before then paths[#paths + 1] = target:gsub("%?.*", "") end
    end
    table.sort(paths)
    return paths
end

local function launchLog()
    return Game.ReadSaved("launch.log")
end

local function waitForAlert()
    waitUntil(function() return Alert.instanceObject ~= nil end)
    return Alert.contentText.text
end

test("a first install fetches the launch files and leaves the rest to the background queue", function()
    Game.Install("{}")
    local run, progress = launch(), {}
    run.update.onDownloadVerFileProgress = function(value) progress[#progress + 1] = value end
    assertEqual(requestsDuring(function() finish(run) end), { "//atlaunch.asset", "/version.txt" })
    assert(#progress > 0, "the version request reports its progress")
    assert(Game.IsSaved("atlaunch.asset"))
    assert(not Game.IsSaved("later.asset") and not Game.IsSaved(kScripts), "shipped files do")
    assertEqual(#run.update.updateNeedDownload, 1)
    local queue = BackgroundDownloadQueue.Instance
    assertEqual({ #queue.totalNeedDownload, queue.totalNeedDownload[1].path, queue.isRuning },
        { 1, "later.asset", false })

    local log = launchLog()
    for _, line in ipairs({
        "Start ..", "HotUpdateStep -> LocalVer  p_IsCheckUpdate = True Ver = Dev:",
        "HotUpdateStep -> AssetsFiles isVerChange = False",
        "LaunchDownload                 -> name=atlaunch.asset", "StartUpHotUpdate -> finish..",
        "HotUpdateStep -> LaunchBackgroundDownloader count=1", "                 -> tag=1 count=1",
    }) do
        assert(log:find(line, 1, true), line)
    end

    -- The next launch finds everything in place.
    assertEqual(requestsDuring(function() finish(launch()) end), { "/version.txt" })
    assert(not Game.IsSaved("version.txt"), "the shipped records still hold")
end)

test("a progress listener that raises is logged, and the update goes on", function()
    Game.Install("{}")
    local run = launch()
    run.update.onDownloadVerFileProgress = function() error("the bar is gone") end
    expectLog("the bar is gone")
    finish(run)
end)

test("a changed build fetches its list, its manifest and its changed launch files", function()
    Game.Install("{}")
    finish(launch())
    local oldVersion = XAssetsFiles.s_CurrentVersion
    Game.Publish({ ["lua/game/main.lua"] = "return { main = function() return 2 end }",
        ["assets/town/town.txt"] = "a rebuilt town" })
    local run = launch()
    assertEqual(requestsDuring(function() finish(run) end),
        { "//00/00000000000000000000000000000000.asset", "//files", "//xassetmanifest", "/version.txt" })
    assert(XAssetsFiles.s_CurrentVersion.p_DevVersion.svnVer ~= oldVersion.p_DevVersion.svnVer)
    assert(Game.IsSaved(kScripts) and not Game.IsSaved("files.dtemp"))
    assertEqual(Game.ReadSaved("version.txt"):match('"p_files_md5": "(%x+)"'),
        XAssetsFiles.s_CurrentVersion.p_files_md5)
    assertEqual(#run.update.backgroundNeedDownload, 2, "the town waits, beside the later files")

    -- Now private storage holds the build, and a launch asks for the version only.
    assertEqual(requestsDuring(function() finish(launch()) end), { "/version.txt" })
end)

test("without the check nothing is asked for and nothing starts in the background", function()
    Game.Install("{}")
    local run = launch(false)
    assertEqual(requestsDuring(function() finish(run) end), {})
    assert(XAssetsFiles.s_BuildingtAssets and XAssetsFiles.s_CurrentVersion)
    assert(not launchLog():find("LaunchBackgroundDownloader", 1, true))
end)

--- Waits for the error alert and checks its code; once `mend` has run, its button runs the update
--- again, which then completes.
local function retryAfter(run, codeName, mend)
    local content = waitForAlert()
    assert(content:find(codeName .. "\n", 1, true), content)
    assertEqual(run.update.errorCode, Code[codeName])
    mend()
    click(Alert.sureBtn)
    finish(run)
end

test("a failed version request shows its code until a retry succeeds", function()
    screen.start(640, 360)
    Game.Install("{}")
    LaunchUpdate.s_VersionRequestTimeout = 1
    expectLog("remote version download error")
    expectLog("remote version content is Empty")
    local published = Game.ReadPublished("version.txt")
    for _, case in ipairs({
        { "RemoteVerDownloaderError", function() Game.LetDown("version.txt", "refuse") end },
        { "RemoteVerDownloaderError", function() Game.LetDown("version.txt", "stall") end },
        { "RemoteVerDecodeError", function() Game.Serve("version.txt", "") end },
        { "RemoteVerDecodeError", function() Game.Serve("version.txt", "{") end },
        -- Without its digests the list and the manifest would go unchecked.
        { "RemoteVerDecodeError", function() Game.Serve("version.txt", "{}") end },
    }) do
        case[2]()
        retryAfter(launch(), case[1], function()
            Game.Recover()
            Game.Serve("version.txt", published)
        end)
    end
    assert(launchLog():find("HotUpdateStep -> m_ErrorCode = RemoteVerDecodeError   m_ErrorStr = ", 1, true))
end)

test("the launch log names the version record's address without its signature", function()
    screen.start(640, 360)
    Game.Install("{}")
    expectLog("remote version download error")
    local Define = AssetManagement.AssetDefine
    local plain = Define.RemoteDownloadUrl
    Define.RemoteDownloadUrl = plain .. "sign/f00d/"
    local run = launch()
    retryAfter(run, "RemoteVerDownloaderError", function() Define.RemoteDownloadUrl = plain end)
    local log = launchLog()
    assert(log:find("remoteVerUrl: " .. plain .. "sign/***/version.txt?v=", 1, true), log)
    assert(not log:find("f00d", 1, true), log)
end)

test("a failed list or manifest shows its code until a retry succeeds", function()
    screen.start(640, 360)
    Game.Install("{}")
    expectLog("CheckRemoteAssetFilesCoroutine() downloader err")
    expectLog("remote assetFiles decode error")
    expectLog("CheckDownloadMainfest() downloader err")
    allowLog("下载异常修复")
    allowLog("md5异常修复")
    local unchecked = ('{"p_AllFiles": [{"path": "%s", "md5": "", "options": 21}]}'):format(kScripts)
    for build, case in ipairs({
        { "RemoteFileListDownloaderError", function() Game.LetDown("files", "refuse") end },
        { "RemoteFileListDecodeError", function() Game.ServeList("[") end },
        { "RemoteFileListDecodeError", function()
            Game.ServeList('{"p_AllFiles": [{"path": "../outside.asset", "md5": "00"}]}')
        end },
        { "RemoteFileListDecodeError", function() Game.ServeList(unchecked) end },
        { "ManifestMD5Error", function() Game.LetDown("xassetmanifest", "corrupt") end },
        { "ManifestDownloaderError", function() Game.LetDown("xassetmanifest", "refuse") end },
    }) do
        Game.Publish({ ["assets/town/town.txt"] = "build " .. build })
        case[2]()
        local run = launch()
        if build == 1 then
            waitForAlert()
            screen.capture()
        end
        retryAfter(run, case[1], function()
            Game.Recover()
            Game.Publish({})
        end)
        assertEqual(Game.ReadSaved("version.txt"), Game.ReadPublished("version.txt"))
    end
    assert(not Game.IsSaved("../outside.asset"))
end)

test("offline, it waits without buttons and goes on by itself when the network returns", function()
    screen.start(640, 360)
    Game.Install("{}")
    Engine.Device.reachability = Engine.Reachability.None
    local run = launch()
    step(5)
    assertEqual({ waitForAlert(), Alert.sureBtn.sceneNode.activeSelf, #Game.Requests() },
        { UpdateConst.GetLanguage(11302), false, 0 })
    Engine.Device.reachability = Engine.Reachability.CarrierData
    finish(run)
    assertEqual(Alert.instanceObject, nil)
    assert(launchLog():find("Application.internetReachability = None", 1, true))
end)

test("a launch file that fails pauses the download until the user or the network resumes it", function()
    screen.start(640, 360)
    Game.Install("{}")
    allowLog("下载异常修复")
    Game.LetDown("atlaunch.asset", "refuse")
    local run = launch()
    local content = waitForAlert()
    assert(content:find("atlaunch.asset \n", 1, true), content)
    assertEqual(Alert.sureBtn.label, UpdateConst.GetLanguage(11304))
    click(Alert.sureBtn)
    waitForAlert()

    -- Lost in the middle, the network brings no buttons, and resumes the download when it returns.
    Engine.Device.reachability = Engine.Reachability.None
    click(Alert.sureBtn)
    assertEqual(waitForAlert(), UpdateConst.GetLanguage(11302))
    Game.Recover()
    Engine.Device.reachability = Engine.Reachability.LocalNetwork
    finish(run)
    assert(Game.IsSaved("atlaunch.asset"))
    local log = launchLog()
    assert(log:find("/atlaunch.asset    Error=XWebFileClient::OnDownloadFileCompleted 85", 1, true))
    assert(log:find("HotUpdateStep::onBeginDownload                                ->  http", 1, true))
end)

test("a large launch download waits for the user's word, and an empty one asks nothing", function()
    screen.start(1280, 720)
    Game.Install('{"m_DownloadAlertSize": 0, "m_DownloadSizeFactor": 1000}')
    Engine.Device.reachability = Engine.Reachability.CarrierData
    DefaultLoaderGUI.Open()
    local run = launch()
    local size = XAssetsFiles.s_BuildingtAssets.allFilesMap["atlaunch.asset"].size * 1000
    local expected = UpdateConst.GetLanguage(10011):gsub("{0}", XUtility.FormatBytes(size))
    assertEqual(waitForAlert(), expected)
    wait(1)
    local loader = DefaultLoaderGUI.s_DefaultLoaderGUI
    assertEqual({ loader.progressText.text, loader.progressSlider.value }, { "校验本地文件100.00%", 1 })
    screen.capture()
    assert(not Game.IsSaved("atlaunch.asset"))
    click(Alert.sureBtn)
    finish(run)
    assert(Game.IsSaved("atlaunch.asset"))

    finish(launch())
    assertEqual({ Alert.instanceObject, launcher:GetComponent(AssetFileDownloadQueue) }, {})
end)

test("the size alert begins at the configured size, to the hundredth of a megabyte", function()
    Game.Install('{"m_DownloadAlertSize": 0.1}')
    Engine.Device.reachability = Engine.Reachability.CarrierData
    local copy = storageFolder .. "/published.asset"
    for build, case in ipairs({ { "atlaunch.asset", 0.09, false }, { "later.asset", 0.1, true } }) do
        local name, megabytes, isAsked = case[1], case[2], case[3]
        Game.Publish({ ["assets/town/town.txt"] = "build " .. build })
        XFileUtility.WriteBytes(copy, Game.ReadPublished(name))
        local bytes = math.floor(megabytes * 1048576 + 0.5)
        Game.ServeList(('{"p_AllFiles": [{"path": "%s", "md5": "%s", "size": %d, "options": 16}]}')
            :format(name, XFileUtility.FileMd5(copy), bytes))
        local run = launch()
        if isAsked then
            local expected = UpdateConst.GetLanguage(10011):gsub("{0}", XUtility.FormatBytes(bytes))
            assertEqual(waitForAlert(), expected, name)
            click(Alert.sureBtn)
        end
        finish(run)
        assert(Game.IsSaved(name), name)
    end
end)

test("a stale private copy of a shipped file gives way to the shipped one", function()
    Game.Install("{}")
    Game.WriteSaved(kScripts, "stale scripts")
    assertEqual(requestsDuring(function() finish(launch()) end), { "//atlaunch.asset", "/version.txt" })
    assert(not Game.IsSaved(kScripts), "its digest shows that the list's word is stale")

    -- A build changes the town, and the next one changes it back.
    Game.Publish({ ["assets/town/town.txt"] = "a rebuilt town" })
    finish(launch())
    Game.WriteSaved("town.asset", Game.ReadPublished("town.asset"))
    Game.Publish({ ["assets/town/town.txt"] = "the town, as shipped\n" })
    finish(launch())
    assert(not Game.IsSaved("town.asset"))
    assertEqual(Game.ReadSaved("version.txt"), Game.ReadPublished("version.txt"))
end)

test("damaged private records read as empty, and the update replaces them", function()
    Game.Install("{}")
    expectLog("/A_AssetBundles/files: the zip data is damaged")
    expectLog("LaunchUpdate cannot read")
    Game.WriteSaved("version.txt", "")
    Game.WriteSaved("files", "not a bundle")
    assertEqual(requestsDuring(function() finish(launch()) end),
        { "//atlaunch.asset", "//files", "//xassetmanifest", "/version.txt" })
    assertEqual(Game.ReadSaved("version.txt"), Game.ReadPublished("version.txt"))
    assertEqual(Game.ReadSaved("files"), Game.ReadPublished("files"))

    Game.WriteSaved("files", "PK\5\6" .. string.rep("\0", 18))
    finish(launch())
end)

test("in the host's mode, the host hears when unpacking and updating begin and end", function()
    local host = Engine.ScriptedHost.Install()
    Game.Install('{"m_SDKPattern": true}')
    finish(launch())
    local heard = {}
    for _, call in ipairs(host.calls) do
        if call:find("Check") then heard[#heard + 1] = call end
    end
    assertEqual(heard, { "activity.CheckUnzip(1)", "activity.CheckUpdate(1)", "activity.CheckUnzip(2)",
        "activity.CheckUpdate(2)" })
end)

--- Publishes the current build's list with the code-library bit set on `file`.
local function markAsCode(file)
    local list = UpdateUtility.ReadAssetList(Engine.Bundle.OpenMemory("files", Game.ReadPublished("files")))
    local pattern = '("path":%s*"' .. file:gsub("%.", "%%.") .. '".-"options":%s*)%d+'
    local options = XAssetsFiles.FileOptions
    local marked, count = list:gsub(pattern, "%1" .. (options.DLL | options.LAUNCHDOWNLOAD))
    assertEqual(count, 1)
    Game.ServeList(marked)
end

test("a new code library is written out before a restart; without one the launch goes on", function()
    local host = Engine.ScriptedHost.Install()
    Game.Install('{"m_IsDllUpdate": true}')
    expectLog("UpdateUtility::InitDll error:no code library")
    Game.Publish({ ["assets/town/town.txt"] = "a rebuilt town" })
    markAsCode("atlaunch.asset")
    local run = launch()
    finish(run)
    assert(run.update.launchDllUpdate)

    local library = "00/00000000000000000000000000000001.asset"
    Game.Publish({
        ["game.json"] = Game.ReadFile(testFolder .. "/game/game.json"):gsub('"later"',
            ('"codelib": {"shipped": false, "file": "%s"},\n    "later"'):format(library)),
        ["assets/codelib/Game.bytes"] = "the code",
    })
    markAsCode(library)
    run = launch()
    local function isRestarting() return #host.calls > 0 and host.calls[#host.calls]:find("finish") end
    waitUntil(isRestarting)
    step(30)
    assertEqual(run.completed, 0)
    assertEqual(Game.ReadFile(AssetManagement.AssetDefine.DataDataPath .. "Game.bytes.dll"), "the code")
end)

test("a log that has reached its limit is begun anew", function()
    Game.Install("{}")
    for _, case in ipairs({ { LaunchUpdate.s_LogFileSize - 1, true }, { LaunchUpdate.s_LogFileSize, false } }) do
        Game.WriteSaved("launch.log", string.rep("x", case[1]))
        finish(launch())
        local log = launchLog()
        assertEqual(log:sub(1, 1) == "x", case[2], case[1])
        assert(log:find("\n\n%[[%d-]+ [%d:]+ %d+ 〈%d+〉%] Launch Start %.%.\n"), log:sub(-200))
    end
end)

test("a folder in the place of a record gives way to the new build's records", function()
    Game.Install("{}")
    Game.WriteSaved("version.txt/in the way", "")
    Game.Publish({ ["assets/town/town.txt"] = "a rebuilt town" })
    finish(launch())
    for _, record in ipairs({ "files", "xassetmanifest", "version.txt" }) do
        assertEqual(Game.ReadSaved(record), Game.ReadPublished(record), record)
    end
end)

test("a server's texts beyond their bounds are refused before they are shown or logged", function()
    screen.start(640, 360)
    Game.Install("{}")
    DefaultLoaderGUI.Open()
    local published = Game.ReadPublished("version.txt")
    local huge = string.rep("9", 1048576)
    Game.Serve("version.txt", (published:gsub('("svnVer": ")[^"]*', "%1" .. huge, 1)))
    expectLog("version.txt: p_DevVersion.svnVer holds 1048576 bytes, more than 128")
    retryAfter(launch(), "RemoteVerDecodeError", function() Game.Serve("version.txt", published) end)
    assert(#DefaultLoaderGUI.s_DefaultLoaderGUI.verText.text < 200)

    expectLog("files: p_AllFiles[1].path holds 2000 bytes, more than 1024")
    expectLog("remote assetFiles decode error")
    Game.Publish({ ["assets/town/town.txt"] = "a rebuilt town" })
    Game.ServeList(('{"p_AllFiles": [{"path": "a", "md5": "00"}, {"path": "%s", "md5": "00"}]}')
        :format(string.rep("p", 2000)))
    retryAfter(launch(), "RemoteFileListDecodeError", function() Game.Publish({}) end)
    assert(#launchLog() < 100000, "the log holds no record whole")
    assert(not Alert.instanceObject)
end)

test("a linked folder in storage is refused, and the new build waits until it is gone", function()
    screen.start(640, 360)
    Game.Install("{}")
    finish(launch())
    local outside = Game.LinkSaved("00", true)
    expectLog("a link in private storage is refused: " .. storageFolder .. "/A_AssetBundles/00")
    Game.Publish({ ["lua/game/main.lua"] = "return { main = function() return 2 end }" })
    local run = launch()
    local content = waitForAlert()
    assert(content:find("a link in private storage is refused", 1, true), content)
    assertEqual(Game.ReadFile(outside .. "/00000000000000000000000000000000.asset"), "")
    assert(not Game.IsSaved("version.txt"), "the build in force stays as it was")

    Game.LinkSaved("00", false)
    click(Alert.sureBtn)
    finish(run)
    assert(Game.IsSaved(kScripts))
    assertEqual(Game.ReadSaved("version.txt"), Game.ReadPublished("version.txt"))
end)
