local screen = require "drawing.screen"
local Profiler = Network.NetworkProfiler

local function openPage(name)
    local page = Engine.Resources.Load(name, Engine.SceneNode):Clone(makeCanvas().transform)
    step(2)
    return page
end

local function listOf(page, path)
    return page.transform:Find("Horizontal Layout/" .. path):GetComponent(XGUI.XListView)
end

--- The texts of one column, row by row, of the rows the list shows.
local function column(list, name)
    local texts = {}
    for index = 0, list.dataCount - 1 do
        local item = list:GetItemRenderer(index)
        texts[#texts + 1] = item.sceneNode.transform:Find("Horizontal Layout/Text_" .. name)
            :GetComponent(Engine.Text).text
    end
    return texts
end

local function header(list, name)
    return list.transform:Find("Head/Button_" .. name):GetComponent(Engine.Toggle)
end

local function record(id, identity, operation, bytes, replies)
    Profiler.BeginProfilerInvoke(id, identity, operation, bytes)
    Profiler.BeginProfilerInvokeResponse(id, replies)
    Profiler.EndProfilerInvoke(id)
end

test("the network page switches statistics on, and sorts by the header turned on", function()
    screen.start(1280, 720)
    Profiler.Enabled = false
    local page = openPage("NetworkPage")
    assertEqual(Profiler.Enabled, true)
    record(1, "bag", "open", 10, 300)
    record(2, "chat", "send", 2000, 20)
    record(3, "bag", "open", 10, 300)
    record(4, "arena", "join", 5, 5000)
    Profiler.totalSenderBytes = 2048
    local requests = listOf(page, "ListView")
    wait(6.1)
    assertEqual(column(requests, "name"), { "chat::send", "bag::open", "arena::join" })
    assertEqual(page.transform:Find("TotalText"):GetComponent(Engine.Text).text,
        ("Total Sender/Receiver：2.00 KB / %s"):format(XUtility.FormatBytes(Profiler.totalReceiverBytes)))

    header(requests, "num").isOn = true
    step(2)
    assertEqual(column(requests, "num"), { "2", "1", "1" })
    header(requests, "bytes").isOn = true
    step(2)
    assertEqual(column(requests, "name"), { "arena::join", "bag::open", "chat::send" })
    assertEqual(column(requests, "bytes")[1], "5 B / 4.88 KB")
    screen.capture()
    header(requests, "bytes").isOn = false
    step(2)
    assertEqual(column(requests, "name"), { "arena::join", "bag::open", "chat::send" }, "turning off sorts nothing")
    page.transform:Find("Toggle"):GetComponent(Engine.Toggle).isOn = false
    assertEqual(Profiler.Enabled, false)
end)

test("a page re-reads its source every six seconds, and at once after a long absence", function()
    Profiler.Enabled = true
    local page = openPage("NetworkPage")
    local calls = listOf(page, "ListView_call")
    Profiler.BeginProfilerCall(41, 12)
    Profiler.EndProfilerCall(41)
    wait(5)
    assertEqual(calls.dataCount, 0)
    wait(1.1)
    assertEqual(column(calls, "name"), { "41" })
    page:SetActive(false)
    Profiler.BeginProfilerCall(42, 12)
    Profiler.EndProfilerCall(42)
    wait(65)
    assertEqual(calls.dataCount, 1)
    page:SetActive(true)
    step(2)
    assertEqual(column(calls, "name"), { "42", "41" })
end)

test("the pool page lists every pool, sorts by stored count, and shows a pool's objects", function()
    XProfilerLoggerPage.EnableLogger()
    XLogger.INFO("a record")
    XProfilerLoggerPage.DisabledLogger()
    local page = openPage("ObjectPoolQuixPage")
    local pools = listOf(page, "ListView")
    header(pools, "num").isOn = true
    step(2)
    local types = column(pools, "type")
    assert(#types >= 1)
    local row
    for index, name in ipairs(types) do
        if name:find("LoggerInfo", 1, true) then row = pools:GetItemRenderer(index - 1) end
    end
    assert(row, "the log console's pool is listed")
    row.sceneNode:GetComponent(Engine.Toggle).isOn = true
    step(2)
    assertEqual(listOf(page, "ListView_2").dataCount, 0, "the console holds its one record")
end)

test("the Lua page names the record kinds it knows, and cuts long places short", function()
    local page = openPage("LuaMemoryPage")
    local memory = page:GetComponent(XProfilerLuaMemoryPage)
    local list = listOf(page, "ListView")
    local long = ("p"):rep(1001)
    local whole = ("w"):rep(1000)
    memory.m_ListDatas = {
        { name = "b", size = 3000000000, type = 1, pointer = "0x1", used_in = long },
        { name = "c", size = 10, type = 4, pointer = "0x2", used_in = whole },
        { name = "a", size = 20, type = 9, pointer = "0x3", used_in = "main.lua" },
    }
    memory:UpdateSort()
    step(2)
    assertEqual(column(list, "1"), { "c", "b", "a" })
    assertEqual(column(list, "3"), { "LOCAL", "GLOBAL", "" })
    assertEqual(column(list, "5"), { whole, ("p"):rep(100), "main.lua" })
    header(list, "2").isOn = true
    step(2)
    assertEqual(column(list, "2"), { "3000000000", "20", "10" })
end)
