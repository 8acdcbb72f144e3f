local Vector2, Vector3 = Engine.Vector2, Engine.Vector3

--- A flex list on a 200 by 200 view whose rows are 30 to 70 high, measured from the template.
local function makeFlexView()
    local node = instantiate([[{"name": "Flex", "rect": {"sizeDelta": [200, 200]},
        "components": [{"type": "Image"}, {"type": "XScrollRect", "content": "./Content", "viewport": ".",
            "horizontal": false, "inertia": false}, {"type": "XFlexView", "m_Template": "./Row", "rowSpace": 5}],
        "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                "sizeDelta": [0, 0]}},
            {"name": "Row", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [200, 10]},
                "components": [{"type": "LayoutElement", "preferredHeight": 10},
                    {"type": "ContentSizeFitter", "verticalFit": 2}]}]}]], makeCanvas().transform)
    return node:GetComponent(XGUI.XFlexView)
end

local function rowHeight(index) return 30 + 10 * (index % 5) end

test("a flex list measures each row through its template and shows the rows in view", function()
    local list = makeFlexView()
    local heard, items, rows = {}, {}, {}
    list.onCreateRenderer:Add(function(item)
        heard[#heard + 1] = "create " .. item.index
        assert(not item.sceneNode.activeSelf)
        items[item.instanceID] = item
    end)
    list.onRefreshRendererLua:Add(function(id, index)
        assertEqual(id, list.m_Template:GetInstanceID())
        list.m_Template:GetComponent(Engine.LayoutElement).preferredHeight = rowHeight(index)
    end)
    list.onUpdateRendererLua:Add(function(id) rows[#rows + 1] = items[id].index end)
    list.onRecycleRendererLua:Add(function(id)
        assert(not items[id].sceneNode.activeSelf)
        heard[#heard + 1] = "recycle " .. items[id].index
    end)
    list:Init()
    list:Init()
    list.totalCount = 20
    list:ForceRefresh()
    assertEqual({ heard, list.m_Template.activeSelf }, { { "create -1" }, false })
    assertEqual(list.transform:Find("Content").sizeDelta, Vector2(0, 4 * (250 + 25)))
    step()
    assertEqual(rows, { 0, 1, 2, 3, 4 })
    assertEqual(#heard, 6)

    for i = #heard, 1, -1 do heard[i] = nil end
    for i = #rows, 1, -1 do rows[i] = nil end
    list.transform:Find("Content").anchoredPosition = Vector2(0, 150)
    step(2)
    assertEqual(heard, { "recycle 0", "recycle 1", "recycle 2" })
    assertEqual(rows, { 3, 4, 5, 6 })
    local five
    for _, item in pairs(items) do
        if item.index == 5 and item.sceneNode.activeSelf then five = item end
    end
    assertEqual(five.transform.localPosition, Vector3(0, -275, 0))

    list.totalCount = 40
    list.transform:Find("Content").anchoredPosition = Vector2(0, 4000)
    step(2)
    list.totalCount = 0
    list:ForceRefresh()
    assertEqual(list.transform:Find("Content").sizeDelta, Vector2(0, 0))
end)

--- An irregular list with templates 120 by 100 and 120 by 50 on a view of 300 by 200.
local function makeIrregularView(fields, horizontal)
    local node = instantiate(([[{"name": "Irregular", "rect": {"sizeDelta": [300, 200]},
        "components": [{"type": "Image"}, {"type": "XScrollRect", "content": "./Content", "viewport": ".",
            "horizontal": %s, "vertical": %s, "inertia": false},
            {"type": "XIrregularView", "m_Template": ["./Tall", "./Short"] %s}],
        "children": [{"name": "Content"},
            {"name": "Tall", "rect": {"sizeDelta": [120, 100]}, "components": [{"type": "Image"}]},
            {"name": "Short", "rect": {"sizeDelta": [120, 50]}, "components": [{"type": "Image"}]}]}]]):format(
        tostring(horizontal or false), tostring(not horizontal), fields or ""), makeCanvas().transform)
    local list, placed = node:GetComponent(XGUI.XIrregularView), {}
    list.onCreateRenderer:Add(function(item, preset)
        placed[item.instanceID] = { item = item, preset = preset }
    end)
    return list, placed
end

--- Copies handed back by a refresh stay active, parked out of sight.
local function isShown(item)
    return item.sceneNode.activeSelf and item.transform.localPosition.x ~= -9999
end

local function positions(placed)
    local found = {}
    for _, entry in pairs(placed) do
        local item = entry.item
        if isShown(item) then
            found[item.index + 1] = { entry.preset, item.transform.localPosition.x, item.transform.localPosition.y }
        end
    end
    return found
end

test("an irregular list lays rows out by the template that its format names", function()
    local cases = {
        { [[, "ySpace": 10]], "1,2,2", 3, { { 1, 0, 0 }, { 2, 0, -110 }, { 2, 0, -170 } }, Vector2(300, 220) },
        { [[, "m_ListLayout": 2, "xSpace": 10, "ySpace": 5]], "2,2,2", 3,
            { { 2, 0, 0 }, { 2, 130, 0 }, { 2, 0, -55 } }, Vector2(300, 105) },
        { [[, "m_ListLayout": 0, "xSpace": 10]], "2, 1", 3,
            { { 2, 0, 0 }, { 1, 130, 0 }, { 1, 260, 0 } }, Vector2(380, 200), true },
    }
    for _, case in ipairs(cases) do
        local list, placed = makeIrregularView(case[1], case[6])
        list:SetFormat(case[2])
        list.totalCount = case[3]
        list:ForceRefresh()
        step()
        assertEqual(positions(placed), case[4], case[2])
        assertEqual(list.transform:Find("Content").sizeDelta, case[5], case[2])
        list.sceneNode:Destroy()
    end
end)

test("a long irregular list shows exactly the rows in view after a jump either way", function()
    -- Rows of 100 and 50 in turn, 10 apart: 10 rows take 810 units, both down and across.
    local function inView(list, index, horizontal)
        local along = horizontal and 1 or 2
        local offset, size = 0, 0
        for i = 0, index do
            size = i % 2 == 0 and (horizontal and 120 or 100) or (horizontal and 120 or 50)
            if i < index then offset = offset + size + 10 end
        end
        local at = list.transform:Find("Content").anchoredPosition
        local view = horizontal and 300 or 200
        local start = horizontal and (at.x + offset) or (offset - at.y)
        return start + size >= 0 and start <= view, along
    end
    for _, horizontal in ipairs({ false, true }) do
        local layout = horizontal and [[, "m_ListLayout": 0, "xSpace": 10]] or [[, "ySpace": 10]]
        local list, placed = makeIrregularView(layout, horizontal)
        local format = {}
        for i = 1, 1000 do format[i] = i % 2 == 1 and "1" or "2" end
        list:SetFormat(table.concat(format, ","))
        list.totalCount = 1000
        list:ForceRefresh()
        -- Not at either end, where a scroll asks for no pass.
        for _, y in ipairs({ 40000, 40300, 20000, 100, 5 }) do
            local content = list.transform:Find("Content")
            content.anchoredPosition = horizontal and Vector2(-y, 0) or Vector2(0, y)
            step(2)
            local shown = {}
            for _, entry in pairs(placed) do
                if isShown(entry.item) then shown[#shown + 1] = entry.item.index end
            end
            table.sort(shown)
            assert(#shown > 0, "rows in view at " .. y)
            for _, index in ipairs(shown) do assert(inView(list, index, horizontal), index .. " at " .. y) end
            assert(not inView(list, shown[1] - 1, horizontal) or shown[1] == 0, "the row before " .. y)
            assert(not inView(list, shown[#shown] + 1, horizontal), "the row after at " .. y)
        end
        list.sceneNode:Destroy()
    end
end)

test("an irregular list pools copies by template, and refuses a format that is not numbers", function()
    local list, placed = makeIrregularView()
    list:SetFormat("1,1,2,2,1")
    list.totalCount = 5
    list:ForceRefresh()
    step()
    list:SetFormat("")
    list:SetFormat("2,2,2,2,2")
    list:ForceRefresh()
    step()
    local made = 0
    for _ in pairs(placed) do made = made + 1 end
    assertEqual(made, 7)
    assertEqual(#positions(placed), 5)
    for _, entry in pairs(placed) do
        if isShown(entry.item) then assertEqual(entry.preset, 2) end
    end
    assertRaises("not a template number", list.SetFormat, list, "1,x")
    list.totalCount = 9
    list.transform:Find("Content").anchoredPosition = Vector2(0, 30)
    step(2)
end)

test("measured and irregular lists survive listeners that refill or destroy them mid-pass", function()
    local list = makeFlexView()
    local items, updates = {}, 0
    list.onCreateRenderer = function(item) items[item.instanceID] = item end
    list.onRefreshRendererLua = function(_, index)
        list.m_Template:GetComponent(Engine.LayoutElement).preferredHeight = rowHeight(index)
    end
    list.onUpdateRendererLua = function(id)
        updates = updates + 1
        if items[id].index == 2 and list.totalCount == 20 then
            list.totalCount = 3
            list:ForceRefresh()
        end
    end
    list:Init()
    list.totalCount = 20
    list:ForceRefresh()
    step(3)
    assertEqual(list.transform:Find("Content").sizeDelta.y, 30 + 40 + 50 + 15)

    list.totalCount = 20
    list:ForceRefresh()
    list.onUpdateRendererLua = nil
    list.onRecycleRendererLua = function() list.sceneNode:Destroy() end
    step()
    drag(list, Vector2(0, 300))
    assert(EngineExtension.IsNull(list))

    local irregular, placed = makeIrregularView()
    irregular.onCreateRenderer:Add(function(_, preset)
        if preset == 2 then
            irregular:SetFormat("1,1,1,1")
            irregular:ForceRefresh()
        end
    end)
    irregular:SetFormat("1,2,2,2")
    irregular.totalCount = 4
    irregular:ForceRefresh()
    step(3)
    local shown = positions(placed)
    assertEqual({ shown[1][1], shown[2][1], shown[2][3] }, { 1, 1, -100 })
end)
