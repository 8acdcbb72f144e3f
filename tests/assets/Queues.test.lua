local Content = Test.Content

local function listed(...)
    Content.Install()
    local files = {}
    for _, path in ipairs({ ... }) do files[#files + 1] = XAssetsFiles.s_CurrentAssets.allFilesMap[path] end
    return files
end

--- The paths that the queue has finished with, in order.
local function trace(queue)
    local paths = {}
    queue.onEndStep = function() paths[#paths + 1] = queue.currentFS.path end
    return paths
end

local function start(files)
    local queue = Engine.SceneNode("Queue"):AddComponent(AssetFileDownloadQueue):SetFiles(files)
    queue:StartUp()
    return queue, trace(queue)
end

local function awaitFlag(queue, flag)
    waitUntil(function() return queue[flag] end, 0)
end

test("a queue goes by priority, and on past failures and unsafe paths", function()
    expectLog("下载异常修复")
    Content.LetDown("music.asset", "refuse")
    local files = listed("hero.asset", "music.asset", "extra.asset")
    files[4] = XAssetsFiles.FileStruct()
    files[4].path, files[4].size = "../escape", 10
    local queue, paths = start(files)
    awaitFlag(queue, "isDone")

    assertEqual(paths, { "extra.asset", "hero.asset", "music.asset", "../escape" })
    assertEqual({ queue.progress, queue.errorCount, queue.bytesReceivedError }, { 1, 2, files[2].size + 10 })
    assert(queue.errors["../escape"]:find("unsafe path"))
    assertEqual(Content.CountRequests("../escape"), 0)
end)

test("pausing in the middle of a file fetches it anew and counts it once", function()
    Content.LetDown("hero.asset", "stall")
    local queue, paths = start(listed("hero.asset", "music.asset"))
    waitUntil(function() return queue.bytesReceived > 0 end, 0)
    queue:Pause()
    step(30)
    assertEqual({ queue.bytesReceived, Content.IsSaved("hero.asset") }, { 0, false })

    Content.Recover()
    queue:StartUp()
    awaitFlag(queue, "isDone")
    assertEqual(paths, { "hero.asset", "music.asset" })
    assertEqual({ queue.bytesReceived, Content.CountRequests("hero.asset") }, { queue.bytesTotal, 2 })
end)

test("with errorPause a failure pauses, and resuming tries the same file", function()
    expectLog("下载异常修复")
    Content.LetDown("hero.asset", "refuse")
    local queue, paths = start(listed("hero.asset"))
    queue.errorPause = true
    awaitFlag(queue, "isPause")
    assert(queue.error:find("85 url:"))

    Content.Recover()
    queue:StartUp()
    awaitFlag(queue, "isDone")
    assertEqual({ paths, queue.error, queue.progress }, { { "hero.asset", "hero.asset" }, "", 1 })
end)

test("a load outlasts the pause of a queue that shared its download", function()
    Content.LetDown("hero.asset", "stall")
    local queue = start(listed("hero.asset"))
    local loader = AssetManagement.AssetUtility.LoadAsset("hero.preset", Engine.SceneNode)
    waitUntil(function() return queue.bytesReceived > 0 end, 0)
    queue:Pause()
    Content.Recover()
    waitUntil(function() return loader:IsDone() end, 0)
    assertEqual(loader.Error, nil)
end)

test("the background queue goes tag by tag, the untagged last", function()
    local files = listed("hero.asset", "music.asset", "extra.asset")
    local queue = BackgroundDownloadQueue.Instance:SetFiles(files)
    local paths = trace(queue)
    queue:StartAutoDownload()
    awaitFlag(queue, "isDone")

    assertEqual({ paths, #queue.totalNeedDownload }, { { "extra.asset", "hero.asset", "music.asset" }, 0 })
    for position, tag in ipairs({ -1, 1, 2 }) do
        local group = queue.allGroups[position]
        assertEqual({ group.donwloadtag, group.donwloadedBtyes }, { tag, group.totalBytes })
    end
end)
