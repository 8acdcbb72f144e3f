local screen = require "drawing.screen"

local function profilerNode()
    return Engine.SceneNode.Find("XProfiler")
end

--- The profiler of a debug build, and its floating button.
local function startProfiler()
    Engine.Device.isDebugBuild = true
    XProfiler.ActivedProfiler(true)
    local profiler = profilerNode():GetComponent(XProfiler)
    step()
    return profiler, profiler.m_TouchSceneNode.transform:Find("Canvas/Root/Button")
end

local function tap(button, times)
    for _ = 1, times do click(button) end
end

local function pressEscape()
    Engine.Input.InjectKey(Engine.KeyCode.Escape, true)
    step()
    Engine.Input.InjectKey(Engine.KeyCode.Escape, false)
    step()
end

test("five taps open the overlay, hide the button, and the count starts again", function()
    screen.start(1280, 720)
    local profiler, button = startProfiler()
    tap(button, 4)
    assertEqual({ profiler.m_IsShow, profiler.m_ClickTouchCount, profiler.m_UISceneNode }, { false, 4, nil })
    tap(button, 1)
    local overlay = profiler.m_UISceneNode
    assertEqual({ profiler.m_IsShow, overlay.activeSelf, profiler.m_TouchSceneNode.activeSelf },
        { true, true, false })
    local downloads = profiler.m_DownloadDetailsGO
    assertEqual({ profiler.m_ClickTouchCount, downloads.activeSelf }, { 0, true })
    click(overlay.transform:Find("Canvas/Root/ListView/closeBtn"))
    assertEqual({ profiler.m_IsShow, overlay.activeSelf, profiler.m_TouchSceneNode.activeSelf },
        { false, false, true })
    tap(button, 4)
    assertEqual(profiler.m_IsShow, false, "the next opening takes five taps again")
    tap(button, 1)
    assertEqual({ profiler.m_IsShow, profiler.m_DownloadDetailsGO }, { true, downloads },
        "the download overlay is made once")

    profiler:Show()
    profiler:Show()
    profiler.m_TouchSceneNode:SetActive(true)
    tap(button, 3)
    assertEqual(profiler.m_ClickTouchCount, 0, "taps while it is open do not count")
end)

test("escape closes the overlay and brings the button back", function()
    local profiler, button = startProfiler()
    tap(button, 5)
    pressEscape()
    assertEqual({ profiler.m_IsShow, profiler.m_TouchSceneNode.activeSelf }, { false, true })
    assertEqual(profiler.m_DownloadDetailsGO.activeSelf, true, "the download overlay stays")
    profiler.m_TouchSceneNode:SetActive(false)
    pressEscape()
    assertEqual({ profiler.m_IsShow, profiler.m_TouchSceneNode.activeSelf }, { false, true })
end)

test("a release build carries no profiler", function()
    Engine.Device.isDebugBuild = false
    XProfiler.ActivedProfiler(true)
    step()
    assertEqual(profilerNode(), nil)
end)

test("switching the profiler off unhooks the log console for good", function()
    Engine.Device.isDebugBuild = true
    XProfiler.ActivedProfiler(false)
    local profiler = profilerNode():GetComponent(XProfiler)
    assertEqual({ profiler.m_IsEnabled, profiler.m_TouchSceneNode.activeSelf }, { false, false })
    XLogger.INFO("unheard")
    XProfiler.ActivedProfiler(true)
    XLogger.INFO("unheard either")
    assertEqual({ profiler.m_TouchSceneNode.activeSelf, #XProfilerLoggerPage.s_RecordLogs }, { true, 0 })
end)

--- Opens the overlay and waits for a page of the main tabs.
local function openOverlay()
    local profiler, button = startProfiler()
    tap(button, 5)
    local root = profiler.m_UISceneNode.transform:Find("Canvas/Root")
    local viewport = root:Find("Viewport"):GetComponent(XGUI.XViewport)
    return root, viewport
end

local function pageOf(viewport, name)
    waitUntil(function()
        local info = viewport:GetViewInfo(name)
        return info and info.SceneNode and viewport.activeView == name
    end)
    return viewport:GetViewInfo(name).SceneNode
end

local function tabAt(list, index)
    local renderer = list:GetItemRenderer(index)
    return renderer.sceneNode
end

test("the first tab opens by itself, and another tab switches the page", function()
    screen.start(1280, 720)
    local root, viewport = openOverlay()
    local device = pageOf(viewport, "DeviceInfo")
    local names = device.transform:Find("Scroll View/Viewport/Content"):GetComponent(Engine.Text).text
    local values = device.transform:Find("Scroll View/Viewport/Content/Text_value"):GetComponent(Engine.Text).text
    local _, lines = names:gsub("\n", "")
    assertEqual(lines, 31)
    assert(names:find("^operatingSystem\noperatingSystemFamily\n"), names)
    assert(values:find(Engine.Device.model, 1, true), values)
    screen.capture()

    local tabs = root:Find("ListView"):GetComponent(XGUI.XListView)
    assertEqual(tabAt(tabs, 2).transform:Find("Text"):GetComponent(Engine.Text).text, "日志")
    click(tabAt(tabs, 2))
    XLogger.INFO("进入日志页")
    pageOf(viewport, "LoggerPage")
    step(2)
    screen.capture()
    click(tabAt(tabs, 4))
    local assets = pageOf(viewport, "AssetPage")
    local inner = assets.transform:Find("Viewport"):GetComponent(XGUI.XViewport)
    pageOf(inner, "AssetCachePage")
    screen.capture()
end)

test("the state bar shows the heap, Lua against its most, and the process", function()
    Test.GameScripts.Start({ ["game.main"] = "return { main = function() end }" })
    local root = openOverlay()
    local state = root:Find("State"):GetComponent(XProfilerState)
    step()
    assert(state.m_TolvText.text:find("^Used: [%d.]+ [KMB]+  Heap: [%d.]+ [KMB]+$"), state.m_TolvText.text)
    assert(state.m_TotalText.text:find("^Allocated：.+\nUnusedReserved：.+\nReserved：.+$"), state.m_TotalText.text)
    assert(state.m_LuaText.text:find("^  Cur: .+\nHeap: .+$"), state.m_LuaText.text)
    local most = state.m_MaxLuaMemroy
    assert(most > 0)
    Test.GameScripts.Run("big = {} for i = 1, 200000 do big[i] = i end")
    wait(1.1)
    local grown = state.m_MaxLuaMemroy
    assert(grown > most, "the most grows with Lua")
    Test.GameScripts.Run("big = nil collectgarbage() collectgarbage()")
    wait(1.1)
    assertEqual(state.m_MaxLuaMemroy, grown, "the most never falls")
    assert(state.m_LuaSlider.value < 1)
end)

test("the view list opens a closed view and closes an open one", function()
    Test.GameScripts.Start({
        ["game.main"] = [[
            GUIManager = { open = {} }
            function GUIManager.getView(name) return GUIManager.open[name] end
            function GUIManager.openView(name)
                GUIManager.open[name] = { is_open = true }
                print_info("open " .. name)
            end
            function GUIManager.closeView(name) GUIManager.open[name].is_open = false print_info("close " .. name) end
            return { main = function() end }]],
        ["game.framework.Context"] = "return { __allView = { Chat = 1, bagDetail = 1, Bag = 1, [7] = 1 } }",
    })
    local root, viewport = openOverlay()
    click(tabAt(root:Find("ListView"):GetComponent(XGUI.XListView), 1))
    local page = pageOf(viewport, "ModuleAllView")
    local views = page:GetComponent(XProfilerModuleAllView)
    assertEqual(views.m_AllView, { "Bag", "Chat", "bagDetail" })
    assertEqual(page.transform:Find("Count_Text"):GetComponent(Engine.Text).text, "Views Count：3")
    views:OnSearchChange("BAG")
    assertEqual(views.m_SearchResult, { "Bag", "bagDetail" })
    step(2)
    local list = page.transform:Find("ListView"):GetComponent(XGUI.XListView)
    assertEqual(list.dataCount, 2)
    local row = tabAt(list, 1)
    assertEqual(row.transform:Find("Text"):GetComponent(Engine.Text).text, "bagDetail")
    click(row)
    click(row)
    click(row)
    assertEqual({ countLog("open bagDetail"), countLog("close bagDetail") }, { 2, 1 })
end)
