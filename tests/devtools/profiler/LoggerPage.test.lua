local Console = XProfilerLoggerPage

local function messages(records)
    local texts = {}
    for i, record in ipairs(records) do texts[i] = record.p_Message end
    return texts
end

--- The log page, made from its template, as the profiler's viewport would make it.
local function openPage()
    local page = Engine.Resources.Load("LoggerPage", Engine.SceneNode):Clone(makeCanvas().transform)
    step(2)
    local list = page.transform:Find("Horizontal Layout/ListView"):GetComponent(XGUI.XListView)
    return page:GetComponent(XProfilerLoggerPage), list, page
end

test("collects the main thread's messages with their kinds, and filters them", function()
    allowLog("careful")
    allowLog("broken")
    Console.EnableLogger()
    XLogger.INFO("hello")
    XLogger.WARNING("careful")
    XLogger.ERROR("broken")
    local page, list = openPage()
    assertEqual(#Console.s_RecordLogs, 3)
    assertEqual(list.dataCount, 3)
    local kinds = {}
    for i, record in ipairs(Console.s_RecordLogs) do kinds[i] = record.p_LogType end
    assertEqual(kinds, { 3, 2, 0 })

    for filter, shown in pairs({ [1] = 1, [2] = 1, [3] = 1, [7] = 0, [0] = 3 }) do
        page:OnClickFilter(filter)
        step()
        assertEqual(list.dataCount, shown, "filter " .. filter)
    end
    page:OnClickFilter(3)
    assert(messages(Console.s_ShowRecordLogs)[1]:find("broken", 1, true))
    page:OnClickFilter(0)
    step(2)
    local row = list:GetItemRenderer(1).sceneNode
    assert(row.transform:Find("Text"):GetComponent(Engine.Text).text:find("^<color=#FFEB04>.*careful</color>$"))
end)

test("keeps 999 records; evicting a shown one for a hidden one updates the list", function()
    allowLog("first warning")
    Console.EnableLogger()
    local page, list = openPage()
    page:OnClickFilter(2)
    XLogger.WARNING("first warning")
    for i = 1, 998 do XLogger.INFO("line " .. i) end
    step()
    assertEqual({ #Console.s_RecordLogs, list.dataCount }, { 999, 1 })
    XLogger.INFO("one more")
    step()
    assertEqual({ #Console.s_RecordLogs, #Console.s_ShowRecordLogs, list.dataCount }, { 999, 0, 0 })
    assert(messages(Console.s_RecordLogs)[999]:find("one more", 1, true))
end)

test("cuts a message above 2000 units to 1999, and clearing keeps the filter", function()
    Console.EnableLogger()
    local page, list = openPage()
    XLogger.INFO(("x"):rep(100))
    local head = utf8.len(Console.s_RecordLogs[1].p_Message) - 100
    XLogger.INFO(("x"):rep(2000 - head))
    XLogger.INFO(("y"):rep(2001 - head))
    local records = Console.s_RecordLogs
    assertEqual({ utf8.len(records[#records - 1].p_Message), utf8.len(records[#records].p_Message) }, { 2000, 1999 })

    page:OnClickFilter(1)
    step(2)
    local row = list:GetItemRenderer(1).sceneNode
    page:ClearList()
    assertEqual({ #Console.s_RecordLogs, #Console.s_ShowRecordLogs }, { 0, 0 })
    step()
    assertEqual({ list.dataCount, Console.m_FilterIndex }, { 0, 1 })
    row:GetComponent(Engine.Toggle).isOn = true
    local details = list.transform.parent:Find("Scroll View/Viewport/Content"):GetComponent(Engine.Text)
    assert(details.text:find(("x"):rep(100), 1, true), "a row keeps its own copy of the record")
    XLogger.INFO("after")
    step()
    assertEqual(list.dataCount, 1)
end)
