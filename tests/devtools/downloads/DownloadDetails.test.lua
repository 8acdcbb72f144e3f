local screen = require "drawing.screen"
local Assets = AssetManagement.AssetUtility
local Content = Test.Content

local green, black = Engine.Color(0, 1, 0), Engine.Color(0, 0, 0)

--- The download overlay of a debug build, as five taps on the profiler's button leave it.
local function openOverlay()
    screen.start(1280, 720)
    Content.Install()
    Engine.Device.isDebugBuild = true
    XProfiler.ActivedProfiler(true)
    local profiler = Engine.SceneNode.Find("XProfiler"):GetComponent(XProfiler)
    profiler:ShowDownloadDetails()
    step()
    return profiler.m_DownloadDetailsGO:GetComponentInChildren(XProfilerDownloadDetails)
end

local function textOf(details, path)
    return details.transform:Find("Panel/" .. path):GetComponent(Engine.Text).text
end

local function handle(details)
    return details.transform:Find("Panel/Handle")
end

local function chooseTab(details, index)
    click(details.transform:Find("Panel/Tabs/Tab" .. index))
    assertEqual(details.selectIndex, index)
end

--- The texts of a list's rows, in order.
local function rows(details, list, child)
    local view = details.transform:Find("Panel/List/" .. list):GetComponent(XGUI.XListView)
    local texts = {}
    for index = 0, view.dataCount - 1 do
        local row = view:GetItemRenderer(index).sceneNode.transform
        texts[#texts + 1] = row:Find(child or "Text"):GetComponent(Engine.Text).text
    end
    return texts
end

--- The spot of the coloured mark that begins the immediate-mode row, counted from the bottom left.
local function markOfRow(details, row)
    local area = details.listRect
    local rowHeight = 26
    return area.x + 13, 720 - (area.y + 13 + (row - 1) * (rowHeight + 2))
end

local function isNeeded(assetName)
    return Assets.GetNeedDownloadBundleCount(assetName) > 0
end

test("the handle counts a real download each second, while the panel is folded", function()
    local details = openOverlay()
    assertEqual({ details.isShowList, details.selectIndex, details.guiEnabled }, { false, 0, true })
    assertEqual(Assets.DownloadAssetByAssetName("song.txt", 1), 1)
    waitUntil(function() return not isNeeded("song.txt") end, 0)
    Content.LetDown("hero.asset", true)
    assertEqual(Assets.DownloadAssetByAssetName("hero.preset", 1), 1)
    assertEqual(textOf(details, "Handle/Text2"), "0/0 B", "nothing is counted before the first second")

    wait(1)
    assert(textOf(details, "Handle/Text"):find("^1/1  [%d.]+ [KMG]?B/s$"), textOf(details, "Handle/Text"))
    assert(textOf(details, "Handle/Text2"):find("^1/[%d.]+ [KMG]?B$"), textOf(details, "Handle/Text2"))
    assertEqual(textOf(details, "Handle/UnNum"), "0/0 - 60")
    local x, y = markOfRow(details, 1)
    screen.assertShows({ { x, y, black } })

    click(handle(details))
    assertEqual(details.isShowList, true)
    screen.assertShows({ { x, y, green } })
    screen.capture()
    local running = rows(details, "DetailsList")
    chooseTab(details, 3)
    local finished = rows(details, "DetailsList")
    assertEqual({ #running, #finished }, { 0, 1 })
    assert(finished[1]:find("music.asset", 1, true), finished[1])
    assert(screen.capture():GetPixel(x, y) ~= green, "the immediate-mode list goes with its tab")
end)

test("failed, aborted and background downloads show in their tabs, as they were when chosen", function()
    expectLog("下载异常修复")
    local details = openOverlay()
    click(handle(details))
    chooseTab(details, 1)
    Content.LetDown("music.asset", false)
    Assets.DownloadAssetByAssetName("song.txt", 1)
    step(10)
    assertEqual(rows(details, "DetailsList"), {}, "a tab shows what there was when it was chosen")
    waitUntil(function()
        details:OnSelectChange(1)
        return #details.resultKeys > 0
    end, 0)
    step()
    assertEqual(#rows(details, "DetailsList"), 1)
    assert(rows(details, "DetailsList")[1] ~= "")

    Content.Recover()
    Content.LetDown("extra.asset", true)
    local queue = BackgroundDownloadQueue.Instance
    local map = XAssetsFiles.s_CurrentAssets.allFilesMap
    queue:SetFiles({ map["extra.asset"], map["hero.asset"] })
    chooseTab(details, 4)
    assertEqual(rows(details, "GroupList"), { "分组:1 0/1", "分组:2 0/1" })
    assertEqual(rows(details, "GroupList", "Textcurr"), { "--", "--" })
    queue:StartDownload(1)
    waitUntil(function() return queue.currentDownloader and queue.currentDownloader.IsLoading end, 0)
    wait(1)
    assertEqual(rows(details, "GroupList", "Textcurr"), { "extra.asset", "--" })
    local marks = {}
    for index = 0, 1 do
        local row = details.transform:Find("Panel/List/GroupList"):GetComponent(XGUI.XListView)
            :GetItemRenderer(index).sceneNode
        marks[#marks + 1] = row.transform:Find("Imagestate"):GetComponent(Engine.Image).color
    end
    assertEqual(marks, { green, Engine.Color(0.5, 0.5, 0.5) })
    screen.capture()

    queue.currentDownloader:Abort()
    step(2)
    chooseTab(details, 2)
    local aborted = rows(details, "DetailsList")
    assertEqual(#aborted, 1)
    assert(aborted[1]:find("extra.asset", 1, true), aborted[1])
end)

test("tabs of as many rows each show their own", function()
    expectLog("下载异常修复")
    local details = openOverlay()
    click(handle(details))
    Assets.DownloadAssetByAssetName("song.txt", 1)
    waitUntil(function() return not isNeeded("song.txt") end, 0)
    Content.LetDown("hero.asset", false)
    Assets.DownloadAssetByAssetName("hero.preset", 1)
    waitUntil(function()
        details:OnSelectChange(1)
        return #details.resultKeys > 0
    end, 0)
    chooseTab(details, 3)
    local finished = rows(details, "DetailsList")
    chooseTab(details, 1)
    local failed = rows(details, "DetailsList")
    assertEqual({ #finished, #failed }, { 1, 1 })
    assert(finished[1]:find("music.asset", 1, true), finished[1])
    assert(failed[1] ~= "" and not failed[1]:find("music.asset", 1, true), failed[1])
end)

test("bundles being loaded show in the last tab, drawn over the list area", function()
    local details = openOverlay()
    Content.LetDown("music.asset", true)
    Assets.LoadAsset("song.txt", Engine.TextAsset)
    click(handle(details))
    chooseTab(details, 5)
    local x, y = markOfRow(details, 1)
    screen.assertShows({ { x, y, green } })
    screen.capture()
end)

test("dragging the handle moves the panel, and the release that ends it is no tap", function()
    local details = openOverlay()
    local panel = details.transform:Find("Panel")
    local before, listBefore = panel.position, details.listRect
    drag(handle(details), Engine.Vector2(-200, -150))
    assertEqual(details.isShowList, false)
    assertNear(panel.position.x - before.x, -200, 1)
    assertNear(panel.position.y - before.y, -150, 1)
    step()
    assertNear(details.listRect.x - listBefore.x, -200, 1)
    assertNear(details.listRect.y - listBefore.y, 150, 1)
    click(handle(details))
    assertEqual(details.isShowList, true)
end)
