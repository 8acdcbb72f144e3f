local Vector2 = Engine.Vector2

--- A list 200 by 200 whose item template is 200 by 40; `fields` add to the list's own.
local function makeList(fields, itemSize)
    local item = itemSize or { 200, 40 }
    local node = instantiate(([[{"name": "List", "rect": {"sizeDelta": [200, 200]},
        "components": [{"type": "Image"}, {"type": "RectMask"},
            {"type": "XScrollRect", "content": "./Content", "viewport": ".", "inertia": false},
            {"type": "XListView", "m_Template": "./Content/Item" %s}],
        "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]},
            "children": [{"name": "Item", "rect": {"sizeDelta": [%d, %d]},
                "components": [{"type": "Image"}, {"type": "Button"}]}]}]}]]):format(fields or "", item[1], item[2]),
        makeCanvas().transform)
    return node:GetComponent(XGUI.XListView)
end

--- Records the list's events as "event row" texts.
local function record(list)
    local heard, rows = {}, {}
    local function note(name, row) heard[#heard + 1] = name .. " " .. row end
    list.onCreateRenderer:Add(function(item) note("create", item.index) end)
    list.onUpdateRenderer:Add(function(item)
        rows[item.instanceID] = item.index
        note("update", item.index)
    end)
    list.onUpdateRendererLua:Add(function(id) note("lua", rows[id]) end)
    list.onRecycleRenderer:Add(function(item) note("recycle", item.index) end)
    list.onRecycleRendererLua:Add(function(id) note("luaRecycle", rows[id]) end)
    return heard, rows
end

--- The item objects that the list has made, in view or pooled.
local function countObjects(list)
    return list.content.childCount - 1
end

local function rowsShown(list)
    local shown = {}
    for index in pairs(list.listItems) do shown[#shown + 1] = index end
    table.sort(shown)
    return shown
end

test("a list makes objects only for the rows in view, and reuses them as a drag scrolls", function()
    local list = makeList([[, "m_DataCount": 100]])
    local heard = record(list)
    step()
    assertEqual(rowsShown(list), { 0, 1, 2, 3, 4, 5 })
    assertEqual({ heard[1], heard[2], heard[3], #heard }, { "create 0", "update 0", "create 1", 12 })
    assertEqual(list.content.sizeDelta, Vector2(200, 4000))

    for i = #heard, 1, -1 do heard[i] = nil end
    drag(list, Vector2(0, 124))
    assertNear(list.content.anchoredPosition, Vector2(0, 100), 1)
    assertEqual(rowsShown(list), { 2, 3, 4, 5, 6, 7 })
    assertEqual(countObjects(list), 6)
    table.sort(heard)
    assertEqual(heard, { "lua 6", "lua 7", "luaRecycle 0", "luaRecycle 1", "recycle 0", "recycle 1",
        "update 6", "update 7" })
    local parked = list:GetItemRenderer(6)
    assert(parked.sceneNode.activeSelf and parked.transform.anchoredPosition == Vector2(0, -240))

    list.dataCount = 4
    step()
    assertEqual({ rowsShown(list), list.content.sizeDelta.y }, { { 2, 3 }, 160 })
    list.dataCount = 0
    step()
    assertEqual({ rowsShown(list), list.content.sizeDelta }, { {}, Vector2(0, 0) })
end)

test("a click on an item reaches the state that a script keeps for its row", function()
    local list, clicked = makeList([[, "m_DataCount": 30]]), nil
    local rows = {}
    list.onCreateRenderer = function(item)
        local id = item.instanceID
        item.sceneNode:GetComponent(Engine.Button).onClick:Add(function() clicked = rows[id] end)
    end
    list.onUpdateRenderer = function(item) rows[item.instanceID] = "row " .. item.index end
    step()
    drag(list, Vector2(0, 400))
    click(list:GetItemRenderer(12).sceneNode)
    assertEqual(clicked, "row 12")
    local item = list:GetItemRenderer(11)
    assertEqual(list:GetItemByInstanceId(item.instanceID), item)
    assertEqual(list:GetItemByInstanceId(-1), nil)
end)

test("listeners may clear, refill or destroy their list from inside its events", function()
    local list = makeList([[, "m_DataCount": 100]])
    list.onUpdateRenderer = function(item)
        if item.index == 2 then list:ClearAll() end
    end
    step()
    assertEqual(rowsShown(list), {})

    list.onUpdateRenderer = function(item)
        if item.index == 3 then
            list.dataCount = 2
            list:ClearAll()
            list:ForceRefresh()
        end
    end
    list:ForceRefresh()
    step(2)
    assertEqual(rowsShown(list), { 0, 1 })

    list.onUpdateRenderer, list.dataCount = nil, 100
    step()
    list.onRecycleRenderer = function() list.template = nil end
    drag(list, Vector2(0, 300))
    assertEqual({ rowsShown(list), countObjects(list) }, { {}, 0 })

    local ended, recycled = makeList([[, "m_DataCount": 100]]), 0
    ended.onRecycleRenderer = function()
        recycled = recycled + 1
        ended:OnDestroy()
    end
    step()
    drag(ended, Vector2(0, 300))
    assertEqual({ recycled, countObjects(ended) }, { 1, #rowsShown(ended) })
    ended.sceneNode:Destroy()

    local doomed = makeList([[, "m_DataCount": 100]])
    doomed.onUpdateRendererLua = function() doomed.sceneNode:Destroy() end
    step()
    drag(doomed, Vector2(0, 300))
    assert(EngineExtension.IsNull(doomed))
end)

test("an error in a listener is logged and skips only that item's script update", function()
    local list = makeList([[, "m_DataCount": 100]])
    local luaUpdates = 0
    step()
    list.onUpdateRenderer = function(item)
        if item.index == 1 then error("row one is broken") end
    end
    list.onUpdateRendererLua = function() luaUpdates = luaUpdates + 1 end
    expectLog("row one is broken")
    list:ForceRefresh()
    step()
    assertEqual(luaUpdates, 5)
    list.onRecycleRenderer = function() error("recycling failed") end
    expectLog("recycling failed")
    list.content.anchoredPosition = Vector2(0, 1000)
    step()
    list.onRecycleRenderer = nil
    list.content.anchoredPosition = Vector2(0, 1001)
    step()
    assertEqual(rowsShown(list), { 25, 26, 27, 28, 29, 30 })
end)

test("a creation budget spreads new objects over frames, and makes none for rows served meanwhile", function()
    local list = makeList([[, "m_DataCount": 100, "m_WaitCreateCount": 1]])
    local created, updated = {}, {}
    list.onCreateRenderer = function(item)
        created[#created + 1] = item.index
        assert(item.sceneNode and list:GetItemRenderer(item.index) == item)
    end
    list.onUpdateRenderer = function(item) updated[#updated + 1] = item.index end
    step()
    assertEqual({ created, updated }, { { 0 }, {} })
    list.content.anchoredPosition = Vector2(0, 41)
    step(8)
    assertEqual({ rowsShown(list), countObjects(list) }, { { 1, 2, 3, 4, 5, 6 }, 6 })
    assertEqual({ created, updated }, { { 0, 1, 3, 4, 5, 6 }, { 2 } })
    for index, item in pairs(list.listItems) do
        assertEqual(item.transform.anchoredPosition, Vector2(0, -40 * index))
    end

    local short, shortCreated = makeList([[, "m_DataCount": 100, "m_WaitCreateCount": 2]]), {}
    short.onCreateRenderer = function(item) shortCreated[#shortCreated + 1] = item.index end
    step()
    short.dataCount = 3
    step(4)
    assertEqual({ shortCreated, countObjects(short) }, { { 0, 1, 2 }, 3 })
end)

test("grids place rows by their constraint, and a scroll to a row moves along its lines", function()
    local columns = makeList([[, "m_ListLayout": 2, "m_GridConstraintCount": 2, "m_DataCount": 5,
        "m_Spacing": [10, 5] ]], { 60, 40 })
    step()
    assertEqual(columns.content.sizeDelta, Vector2(130, 130))
    assertEqual(columns:GetItemRenderer(4).transform.anchoredPosition, Vector2(0, -90))
    assertEqual(columns:GetItemRenderer(3).transform.anchoredPosition, Vector2(70, -45))
    local rows = makeList([[, "m_ListLayout": 2, "m_GridConstraint": 1, "m_GridConstraintCount": 2,
        "m_DataCount": 5, "m_Spacing": [10, 5] ]], { 60, 40 })
    step()
    assertEqual(rows.content.sizeDelta, Vector2(200, 85))
    assertEqual(rows:GetItemRenderer(4).transform.anchoredPosition, Vector2(140, 0))
    assertEqual(rows:GetItemRenderer(3).transform.anchoredPosition, Vector2(70, -45))

    local cases = {
        { "", 3, Vector2(0, 120) },
        { [[, "m_ListLayout": 0]], 3, Vector2(-600, 0) },
        { [[, "m_ListLayout": 2, "m_GridConstraintCount": 2, "m_Spacing": [10, 5] ]], 5, Vector2(0, 90) },
        { [[, "m_ListLayout": 2, "m_GridConstraint": 1, "m_GridConstraintCount": 2, "m_Spacing": [10, 5] ]],
            7, Vector2(-630, 0) },
        { "", 10, Vector2(0, 0) },
        { "", -1, Vector2(0, 0) },
    }
    for _, case in ipairs(cases) do
        local list = makeList(case[1] .. [[, "m_DataCount": 10]])
        assertEqual(list:GetItemPositionByIndex(case[2]), case[3], case[1] .. " row " .. case[2])
    end
end)

test("a scroll to a row waits for the pending layout and stays within the content", function()
    local list = makeList()
    step()
    list.dataCount = 20
    list:ScrollToIndex(18, 0.1, true)
    wait(1)
    assertNear(list.content.anchoredPosition, Vector2(0, 600), 0.2)
    list:ScrollToIndex(5, 0.1, true)
    wait(1)
    assertNear(list.content.anchoredPosition, Vector2(0, 120), 0.2)
    assertEqual(rowsShown(list), { 3, 4, 5, 6, 7, 8 })
end)

test("a custom layout binds every row into its slots on each layout", function()
    local node = instantiate([[{"name": "List", "rect": {"sizeDelta": [200, 200]},
        "components": [{"type": "XListView", "m_Template": "./Item", "m_ListLayout": 3, "m_DataCount": 3}],
        "children": [{"name": "Item", "rect": {"sizeDelta": [50, 50]}},
            {"name": "Content", "children": [{"name": "A"}, {"name": "Ignore"}, {"name": "B"}]}]}]],
        makeCanvas().transform)
    local list = node:GetComponent(XGUI.XListView)
    local heard = record(list)
    step()
    local function parentOf(row) return list:GetItemRenderer(row).transform.parent.name end
    assertEqual({ parentOf(0), parentOf(1), parentOf(2) }, { "A", "B", "Content" })
    for i = #heard, 1, -1 do heard[i] = nil end
    list:ForceRefresh()
    step()
    assertEqual(heard, { "recycle 0", "luaRecycle 0", "recycle 1", "luaRecycle 1", "recycle 2",
        "luaRecycle 2", "update 0", "lua 0", "update 1", "lua 1", "update 2", "lua 2" })
end)

test("a template loaded by name is given back when the list ends", function()
    Test.Game.Install({ ["row.preset"] = [[{"name": "Row", "rect": {"sizeDelta": [200, 50]}}]] })
    local node = instantiate([[{"rect": {"sizeDelta": [200, 200]}, "components": [{"type": "XListView",
        "m_TemplateAsset": "row.preset", "m_DataCount": 10}], "children": [{"name": "Content"}]}]],
        makeCanvas().transform)
    local list = node:GetComponent(XGUI.XListView)
    local destroyed = 0
    list.onDestroy:Add(function() destroyed = destroyed + 1 end)
    waitUntil(function() return list:GetItemRenderer(3) end)
    assertEqual({ rowsShown(list), Test.Game.CountReferences("row.preset") }, { { 0, 1, 2, 3, 4 }, 1 })
    list:OnDestroy()
    node:Destroy()
    step()
    assertEqual({ destroyed, Test.Game.CountReferences("row.preset") }, { 1, 0 })
end)

test("stored settings keep items, deactivate recycled ones, and prefer a placed template", function()
    local cached = makeList([[, "m_DataCount": 100, "m_IsCacheItem": true]])
    step()
    cached.content.anchoredPosition = Vector2(0, 400)
    step()
    assertEqual(#rowsShown(cached), 12)
    cached.dataCount = 3
    step()
    assertEqual(#rowsShown(cached), 12)

    local hidden = makeList([[, "m_DataCount": 100, "m_RecycleDeActive": true]])
    step()
    local first = hidden:GetItemRenderer(0)
    hidden.content.anchoredPosition = Vector2(0, 400)
    step()
    assertEqual({ first.sceneNode.activeSelf, first.index, countObjects(hidden) }, { true, 10, 6 })
    hidden.dataCount = 0
    step()
    assertEqual({ first.sceneNode.activeSelf, first.transform.localPosition.x }, { false, 0 })

    expectLog("同时含有m_Template和m_TemplateAsset请检查你的模板件 row.preset")
    local both = makeList([[, "m_DataCount": 3, "m_TemplateAsset": "row.preset"]])
    step()
    assertEqual({ rowsShown(both), both.template.activeSelf, both.templateAsset }, { { 0, 1, 2 }, true, "" })
end)
