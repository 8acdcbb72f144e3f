local Vector2 = Engine.Vector2
local screen = require "drawing.screen"

local function rowTemplate(name, width, height, color)
    return ([[{"name": "%s", "active": false, "rect": {"sizeDelta": [%d, %d]},
        "components": [{"type": "Image", "color": %s}, {"type": "XButton"}],
        "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Text", "fontSize": 20, "color": [0, 0, 0, 1]}]}]}]])
        :format(name, width, height, color)
end

--- A tree 200 by 300, with rows of 40 and, below them, of 30.
local function makeTree(fields, height)
    local node = instantiate(([[{"rect": {"sizeDelta": [200, %d]},
        "components": [{"type": "XListTreeView", "templates": [{"template": "./First", "gap": [0, 2]},
            {"template": "./Second"}]%s}],
        "children": [%s, %s]}]]):format(height or 300, fields or "", rowTemplate("First", 200, 40, "[0.8, 0.8, 1, 1]"),
        rowTemplate("Second", 180, 30, "[1, 0.9, 0.7, 1]")), makeCanvas().transform)
    local view = node:GetComponent(XGUI.XListTreeView)
    local heard = { selected = {}, ids = {}, shown = {}, circled = 0 }
    view.onItemSelected = function(id, value, old)
        heard.selected[#heard.selected + 1] = ("%s %s"):format(value, old)
        heard.ids[#heard.ids + 1] = id
    end
    view.onShowItem = function(key) heard.shown[#heard.shown + 1] = key end
    view.onCircleItem = function() heard.circled = heard.circled + 1 end
    return view, heard
end

local function rowOf(view, key)
    local found = view.transform:Find("ViewPort/Content/Item-" .. key)
    return found and found.sceneNode.activeSelf and found or nil
end

local function openKeys(view, keys)
    local open = {}
    for _, key in ipairs(keys) do
        if view:GetTreeItem(key).isOpen then open[#open + 1] = key end
    end
    return open
end

local keys = { "0", "1", "1_0", "1_1", "2" }
local sample = [[{"list": [{"title": "Arms"}, {"title": "Bags", "list": [{"title": "Big"}, {"title": "Small"}]},
    {"title": "Coins"}]}]]

test("a tree keys its nodes depth first and opens a row's children when it is selected", function()
    local view, heard = makeTree()
    view:SetData(sample)
    step(2)
    local infos = {}
    for _, key in ipairs(keys) do
        local info = view:GetTreeItem(key).info
        infos[#infos + 1] = { info.key, info.count, info.layer }
    end
    assertEqual(infos, { { "0", 1, 1 }, { "1", 2, 1 }, { "1_0", 3, 2 }, { "1_1", 4, 2 }, { "2", 5, 1 } })
    assertEqual(openKeys(view, keys), { "0", "1", "2" })
    assertEqual({ rowOf(view, "1").anchoredPosition, rowOf(view, "2").anchoredPosition },
        { Vector2(0, -42), Vector2(0, -84) })
    assertEqual(rowOf(view, "1"):Find("Text"):GetComponent(Engine.Text).text, "Bags")

    local bags = rowOf(view, "1").sceneNode
    click(bags)
    step(2)
    assertEqual(openKeys(view, keys), keys)
    assertEqual({ rowOf(view, "1_0").name, rowOf(view, "1_1").anchoredPosition, rowOf(view, "2").anchoredPosition },
        { "Item-1_0", Vector2(0, -114), Vector2(0, -144) })
    click(rowOf(view, "2"))
    step(2)
    assertEqual(openKeys(view, keys), { "0", "1", "2" })
    assertEqual({ view:GetTreeItem("1").isSelected, view:GetTreeItem("2").isSelected, rowOf(view, "1_0") },
        { false, true })
    assertEqual(heard.selected, { "true false", "false true", "true false" })
    assertEqual(heard.ids[2], bags:GetInstanceID())
    assert(heard.circled >= 2)
end)

test("a tree's parents choose how their children are selected", function()
    local view = makeTree(nil, 400)
    view:SetData([[{"list": [{"title": "Keep", "notclickCancel": true, "list": [{"title": "k0"}, {"title": "k1"}]},
        {"title": "Many", "multiple": true, "list": [{"title": "m0"}, {"title": "m1"}]},
        {"title": "Layer", "layerSele": true, "list": [{"title": "l0"}]},
        {"title": "Layer too", "layerSele": true, "list": [{"title": "t0"}]}]}]])
    step(2)
    for _, key in ipairs({ "0_0", "0_1", "1_0", "1_1", "2_0", "3_0" }) do view:GetTreeItem(key).isOpen = true end
    view:ForceCountLayer()
    step(2)
    local function press(key)
        click(rowOf(view, key))
        step(2)
    end
    local function selected()
        local chosen = {}
        for _, key in ipairs({ "0_0", "0_1", "1_0", "1_1", "2_0", "3_0" }) do
            if view:GetTreeItem(key).isSelected then chosen[#chosen + 1] = key end
        end
        return chosen
    end
    press("0_0")
    press("0_0")
    assertEqual(selected(), { "0_0" })
    press("1_0")
    press("1_1")
    assertEqual(selected(), { "0_0", "1_0", "1_1" })
    press("1_0")
    assertEqual({ selected(), view:GetTreeItem("1").selectIndex }, { { "0_0", "1_1" }, { 1 } })
    press("2_0")
    press("3_0")
    assertEqual(selected(), { "0_0", "1_1", "3_0" })

    view:LayerNotClick(2, false)
    press("0_1")
    assertEqual(selected(), { "0_0", "1_1", "3_0" })
    assert(not rowOf(view, "0_1"):GetComponent(XGUI.XButton).isSelected)
    view:CancelSelected()
    step(2)
    assertEqual(selected(), {})
    view:GetTreeItem("0_1").isOpen = true
    view:ForceCountLayer()
    step(2)
    press("0_1")
    assertEqual(selected(), { "0_1" })
end)

test("new data keeps the rows whose keys stay, and drops the others with their selections", function()
    local view, heard = makeTree()
    view:SetData(sample)
    step(2)
    view:SetSeleIndex("1_1")
    waitUntil(function() return view:GetTreeItem("1_1").isSelected end)
    step(2)
    assertEqual({ view:GetTreeItem("1").isSelected, view:GetTreeItem("1").selectIndex }, { true, { 1 } })

    heard.shown = {}
    view:SetData(sample)
    step(2)
    assertEqual(heard.shown, { "0", "1", "1_0", "1_1", "2" })

    view:SetData([[{"list": [{"title": "Arms"}, {"title": "Bags", "list": [{"title": "Big"}]}]}]])
    step(2)
    assertEqual({ view:GetTreeItem("1_1"), view:GetTreeItem("2"), rowOf(view, "2") }, { nil, nil, nil })
    assertEqual({ view:GetTreeItem("1").isSelected, view:GetTreeItem("1").selectIndex, view:GetTreeItem("1_0").isOpen },
        { true, {}, true })

    expectLog("XListTreeView.SetData")
    view:SetData([[{"list": [{"title": ]])
    step(5)
    assertEqual(countLog("XListTreeView.SetData"), 1)
    assert(view:GetTreeItem("1_0") and rowOf(view, "1"))
    view:SetData([[{"title": "root", "list": [{"title": "Only"}]}]])
    step(2)
    local label = rowOf(view, "0"):Find("Text"):GetComponent(Engine.Text)
    assertEqual({ view:GetTreeItem("1"), label.text }, { nil, "Only" })
end)

test("a layer's selection forgets a row that new data removed", function()
    local view = makeTree()
    local text = [[{"list": [{"title": "A", "layerSele": true, "list": [{"title": "a0"}]},
        {"title": "B", "layerSele": true, "list": [{"title": "b0"}, {"title": "b1"}]}]}]]
    view:SetData(text)
    step(2)
    view:SetSeleIndex("1_1")
    waitUntil(function() return view:GetTreeItem("1_1").isSelected end)
    view:SetData((text:gsub(', {"title": "b1"}', "")))
    step(2)
    view:SetSeleIndex("0_0")
    waitUntil(function() return view:GetTreeItem("0_0").isSelected end)
    assertEqual(view:GetTreeItem("1_0").isSelected, false)
end)

test("a tree scrolls to a row, to its top or to its bottom, without a scroll rect", function()
    local view = makeTree()
    local list = {}
    for i = 1, 20 do list[i] = ('{"title": "Row %d"}'):format(i) end
    view:SetData('{"list": [' .. table.concat(list, ", ") .. "]}")
    step(2)
    local content = view.transform:Find("ViewPort/Content")
    assertEqual(content.sizeDelta, Vector2(200, 840))
    view:OnScrollToItem("0")
    step(2)
    assertEqual(content.anchoredPosition, Vector2(0, 0))
    view:OnScrollToItem("15")
    view:ScrollToBottom(0)
    step(2)
    assertEqual(content.anchoredPosition, Vector2(0, 15 * 42 - 150))
    view:ScrollToBottom(0)
    step(2)
    assertEqual({ content.anchoredPosition, rowOf(view, "19") ~= nil, rowOf(view, "0") }, { Vector2(0, 540), true })
    view:ScrollToTop(0)
    step(2)
    assertEqual(content.anchoredPosition, Vector2(0, 0))
end)

test("a tree survives listeners that refill or end it from inside its events", function()
    local view = makeTree()
    local refills = 0
    view.onItemSelected = function(_, value, old)
        if value == old then return end
        refills = refills + 1
        view:SetData(refills % 2 == 1 and [[{"list": [{"title": "Solo"}]}]] or sample)
    end
    view.onShowItem = function(key)
        if key == "2" and refills > 1 then view:OnDestroy() end
    end
    view:SetData(sample)
    step(2)
    click(rowOf(view, "1"))
    step(3)
    assertEqual({ view:GetTreeItem("1"), refills }, { nil, 1 })
    click(rowOf(view, "0"))
    step(3)
    assertEqual(refills, 2)
    view.sceneNode:Destroy()
    step()
end)

test("a tree draws its open rows one below the other", function()
    screen.start(200, 300)
    local canvas = makeCanvas()
    local view = makeTree([[, "m_autoSelFirst": true]])
    view.transform:SetParent(canvas.transform, false)
    view:SetData(sample)
    step(2)
    click(rowOf(view, "1"))
    wait(0.6)
    assert(view:GetTreeItem("1_0").isSelected, "the first leaf is chosen too")
    local blue, sand, black = Engine.Color(0.8, 0.8, 1), Engine.Color(1, 0.9, 0.7), Engine.Color(0, 0, 0)
    -- Second-level rows are narrower; below the last row is nothing.
    screen.assertShows({ { 100, 280, blue }, { 100, 200, sand }, { 190, 200, black }, { 100, 130, blue },
        { 100, 100, black } })
end)

test("a scrolled tree gives rows that leave the view back to their pool", function()
    local node = instantiate(([[{"rect": {"sizeDelta": [200, 300]},
        "components": [{"type": "Image"}, {"type": "XListTreeView", "templates": [{"template": "./First"}],
            "m_scrollRect": ".", "m_viewPort": "./ViewPort", "m_content": "./ViewPort/Content"},
            {"type": "XScrollRect", "content": "./ViewPort/Content", "viewport": "./ViewPort", "horizontal": false}],
        "children": [%s, {"name": "ViewPort", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "RectMask"}], "children": [{"name": "Content",
                "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}}]}]}]]):format(
        rowTemplate("First", 200, 40, "[0.8, 0.8, 1, 1]")), makeCanvas().transform)
    local view = node:GetComponent(XGUI.XListTreeView)
    local shown, circled = {}, 0
    view.onShowItem = function(key) shown[key] = true end
    view.onCircleItem = function() circled = circled + 1 end
    local list = {}
    for i = 1, 50 do list[i] = ('{"title": "Row %d"}'):format(i) end
    view:SetData('{"list": [' .. table.concat(list, ", ") .. "]}")
    step(3)
    local content = node.transform:Find("ViewPort/Content")
    local function attached()
        local count = 0
        for _, child in ipairs(content:GetChildren()) do
            if child.sceneNode.activeSelf then count = count + 1 end
        end
        return count
    end
    assertEqual({ attached(), shown["7"], shown["8"], content.sizeDelta.y }, { 8, true, nil, 2000 })

    node:GetComponent(XGUI.XScrollRect).inertia = false
    drag(node, Vector2(0, 400))
    step(3)
    local top = math.floor(content.anchoredPosition.y / 40)
    assert(shown[tostring(top + 7)] and not shown[tostring(top + 9)] and not rowOf(view, "0"), "rows follow the scroll")
    -- A row that touches the edge still counts as in view.
    assert(circled >= top - 1 and attached() <= 9, "at most a screenful of rows is attached")
end)
