-- The profiler of a debug run, as a developer uses it over a page of the sample: five taps on its
-- button, every tab and page of the overlay and of the download overlay, and the close button.
local player = require("tour.player")

local step, waitUntil, click, assertEqual, look =
    player.step, player.waitUntil, player.click, player.assertEqual, player.look

local profiler = {}

local function textAt(node, path)
    return node.transform:Find(path):GetComponent(Engine.Text).text
end

--- The shell that the launcher of a debug run adds.
local function shell()
    local found = Engine.SceneNode.Find("Launcher"):GetComponent(XProfiler)
    assert(found, "a debug run has a profiler")
    return found
end

local function tabsOf(node, path)
    return node.transform:Find(path):GetComponent(XGUI.XListView)
end

--- Taps the tab at `index` of a tab list and waits for its page in the viewport.
local function openTab(tabs, viewport, index, name)
    -- A list lays its tabs out in the frame after it shows.
    waitUntil(function() return tabs:GetItemRenderer(index) end)
    click(tabs:GetItemRenderer(index).sceneNode)
    waitUntil(function()
        local info = viewport:GetViewInfo(name)
        return viewport.activeView == name and info and info.SceneNode and info.SceneNode.activeSelf
    end)
    step(2)
    return viewport:GetViewInfo(name).SceneNode
end

--- The texts of one column of a statistics table, row by row.
local function column(page, list, name)
    local view = page.transform:Find("Horizontal Layout/" .. list):GetComponent(XGUI.XListView)
    local texts = {}
    for index = 0, view.dataCount - 1 do
        local item = view:GetItemRenderer(index)
        if item and item.sceneNode then
            texts[#texts + 1] = textAt(item.sceneNode, "Horizontal Layout/Text_" .. name)
        end
    end
    return texts
end

--- Waits until a table has rows (statistics pages read their sources every few seconds), and
--- checks that the first row names something.
local function hasRows(page, list, what)
    waitUntil(function() return #column(page, list, "name") > 0 end)
    local first = column(page, list, "name")[1]
    assert(first ~= "", what .. ": the first row has no name")
    return column(page, list, "name")
end

local function contains(texts, wanted)
    for _, text in ipairs(texts) do
        if text:find(wanted, 1, true) then return true end
    end
    return false
end

--- The second level of tabs inside a page, each of its pages in turn.
local function openInner(page, index, name)
    local tabs = tabsOf(page, "Tabs")
    local viewport = page.transform:Find("Viewport"):GetComponent(XGUI.XViewport)
    return openTab(tabs, viewport, index, name)
end

--- The overlay's pages, in the order of its tabs.
local PAGES = { "DeviceInfo", "ModuleAllView", "LoggerPage", "NetworkPage", "AssetPage", "ObjectPoolPage",
    "LuaPage", "DebugPage" }

local checks = {}

function checks.DeviceInfo(page)
    local names = textAt(page, "Scroll View/Viewport/Content")
    local values = textAt(page, "Scroll View/Viewport/Content/Text_value")
    assert(names:find("^operatingSystem\n"), names)
    assert(values:find(Engine.Device.model, 1, true), values)
end

function checks.ModuleAllView(page)
    local list = page.transform:Find("ListView"):GetComponent(XGUI.XListView)
    assert(list.dataCount > 0, "the sample's views are listed")
    assert(textAt(page, "Count_Text"):find("^Views Count：%d+$"), textAt(page, "Count_Text"))
end

function checks.LoggerPage(page)
    local list = page.transform:Find("Horizontal Layout/ListView"):GetComponent(XGUI.XListView)
    waitUntil(function() return list.dataCount > 0 end)
    assert(#XProfilerLoggerPage.s_RecordLogs > 0, "the sample's log is collected")
end

function checks.NetworkPage(page, _, where)
    assertEqual(Network.NetworkProfiler.Enabled, true)
    assert(textAt(page, "TotalText"):find("^Total Sender/Receiver："), textAt(page, "TotalText"))
    -- Statistics start with the page's first opening; by the world's, the server has walked the
    -- boars round.
    if where == "world" then hasRows(page, "ListView_call", "server pushes") end
end

function checks.AssetPage(page, where)
    local cache = openInner(page, 0, "AssetCachePage")
    -- The page reads the cache every few seconds: by then it holds the template of the page below.
    waitUntil(function() return contains(hasRows(cache, "ListView", "asset cache"), where .. ".preset") end)
    look("profiler-" .. where .. "-assetcache")
    local bundles = openInner(page, 1, "AssetBundlePage")
    hasRows(bundles, "ListView", "bundles")
end

function checks.ObjectPoolPage(page, where)
    local pools = openInner(page, 0, "ObjectPoolQuixPage")
    hasRows(pools, "ListView", "object pools")
    look("profiler-" .. where .. "-pools")
    openInner(page, 1, "ObjectPoolGOPPage")
end

function checks.LuaPage(page)
    openInner(page, 0, "LuaMemoryPage")
end

function checks.DebugPage(page)
    local base = XProfiler.resolution
    assertEqual(textAt(page, "Resolution/Text"), ("%d x %d"):format(base.x, base.y))
    -- The game's own Lua profiler starts, counts a few frames and writes its report.
    local profile = page.transform:Find("SProfiler")
    click(profile)
    assertEqual({ textAt(page, "SProfiler/Text"), require("perf.profiler").isRunning() }, { "StopSave", true })
    step(5)
    click(profile)
    assertEqual(textAt(page, "SProfiler/Text"), "LuaProfiler")
    local file = assert(io.open(AssetManagement.AssetDefine.persistentDataPath .. "/LuaProfiler.txt"))
    local report = file:read("a")
    file:close()
    assert(report:find("^Lua profile of"), report)
end

--- The download overlay: the counters on its handle, then each tab of the panel it folds out.
local function downloads(where)
    local details = shell().m_DownloadDetailsGO:GetComponentInChildren(XProfilerDownloadDetails)
    local panel = details.transform:Find("Panel")
    waitUntil(function() return textAt(panel, "Handle/Text2") ~= "0/0 B" end)
    if not details.isShowList then click(panel:Find("Handle")) end
    assertEqual(details.isShowList, true)
    for tab = 0, 5 do
        click(panel:Find("Tabs/Tab" .. tab))
        assertEqual(details.selectIndex, tab)
        step(2)
        if tab == 3 then
            local finished = panel:Find("List/DetailsList"):GetComponent(XGUI.XListView)
            assert(finished.dataCount > 0, "the sample's downloads are listed as finished")
        end
        look(("profiler-%s-downloads-%d"):format(where, tab))
    end
    click(panel:Find("Handle"))
    assertEqual(details.isShowList, false)
end

--- Opens the profiler over the page shown, named `where`, goes through all of it, and closes it.
function profiler.visit(where)
    local shown = shell()
    local button = shown.m_TouchSceneNode.transform:Find("Canvas/Root/Button")
    for _ = 1, shown.m_ShowViewCount do click(button) end
    assertEqual({ shown.m_IsShow, shown.m_TouchSceneNode.activeSelf }, { true, false })
    local root = shown.m_UISceneNode.transform:Find("Canvas/Root")
    local tabs = root:Find("ListView"):GetComponent(XGUI.XListView)
    local viewport = root:Find("Viewport"):GetComponent(XGUI.XViewport)
    local state = root:Find("State"):GetComponent(XProfilerState)
    assert(state.m_MaxLuaMemroy > 0, "the state bar shows the sample's Lua")
    for index, name in ipairs(PAGES) do
        local page = openTab(tabs, viewport, index - 1, name)
        if checks[name] then checks[name](page, where) end
        look(("profiler-%s-%s"):format(where, name))
    end
    downloads(where)
    click(root:Find("ListView/closeBtn"))
    assertEqual({ shown.m_IsShow, shown.m_TouchSceneNode.activeSelf }, { false, true })
    step(2)
    look(("profiler-%s-closed"):format(where))
end

return profiler
