local Vector2 = Engine.Vector2
local screen = require "drawing.screen"

local function key(time, value, slope)
    return ('{"time": %s, "value": %s, "inTangent": %s, "outTangent": %s}'):format(time, value, slope, slope)
end

--- A roll carousel 500 wide, inactive so that its listeners can be added before it builds itself.
local function makeRoll(fields)
    local node = instantiate(([[{"active": false, "rect": {"sizeDelta": [500, 200]},
        "components": [{"type": "Image", "color": [0.2, 0.2, 0.3, 1]},
            {"type": "XScrollRollView", "preset": "./Card", "dataCount": 20,
            "PositionCurve": [%s, %s], "ScaleCurve": [%s, %s, %s], "ApaCurve": [%s]%s}],
        "children": [{"name": "Card", "rect": {"sizeDelta": [80, 120]}, "components": [{"type": "Image"}]}]}]]):format(
        key(0, -0.5, 1), key(1, 0.5, 1), key(0, 0.5, 0), key(0.5, 1, 0), key(1, 0.5, 0), key(0, 1, 0), fields or ""),
        makeCanvas().transform)
    return node, node:GetComponent(XGUI.XScrollRollView)
end

local function indices(roll)
    local seen = {}
    for i, item in ipairs(roll.Items) do seen[i] = item.Index end
    return seen
end

test("a roll carousel stands its copies on the curve, and counts them from its spacing", function()
    for _, case in ipairs({ { "", 7, 1.3 }, { [[, "m_Spacing": 0.5]], 4, 1.6 } }) do
        local node, roll = makeRoll(case[1])
        local created = {}
        roll.CreatEvent:Add(function(item) created[#created + 1] = item.sceneNode.name end)
        node:SetActive(true)
        assertEqual(#created, case[2])
        assertEqual({ created[1], created[case[2]] }, { "item_0", "item_" .. (case[2] - 1) })
        assertNear(roll.Items[case[2]].TimeValue, case[3])
        assert(not node.transform:Find("Card").sceneNode.activeSelf)
    end
    local node, roll = makeRoll()
    node:SetActive(true)
    local third = roll.Items[3]
    assertNear(third.transform.localPosition.x, 0)
    assertNear(third.ScaleValue, 1)
end)

test("dragging a roll carousel wraps its copies round the data ring, then settles on the centre", function()
    screen.start(500, 300)
    local node, roll = makeRoll()
    local selected, renders = {}, 0
    roll.SelectEvent:Add(function(item) selected[#selected + 1] = item end)
    roll.CreatEvent:Add(function(item)
        local shade = 0.3 + 0.1 * item.Index
        item.sceneNode:GetComponent(Engine.Image).color = Engine.Color(shade, 0.9 - shade / 2, 0.4, 1)
    end)
    node:SetActive(true)
    for _, item in ipairs(roll.Items) do item.UpdataRender:Add(function() renders = renders + 1 end) end
    step()
    local first = roll.Items[1]
    drag(node, Vector2(-125, 0))
    assertEqual({ roll.Items[7], first.Index, renders }, { first, 7, 1 })
    waitUntil(function() return #selected == 1 end)
    assertNear(selected[1].TimeValue, 0.5)
    for _, item in ipairs(roll.Items) do
        local offset = (item.TimeValue - 0.1) / 0.2
        assertNear(offset, math.floor(offset + 0.5))
    end

    -- Settling leftwards carried a second copy round.
    assertEqual({ indices(roll), renders }, { { 2, 3, 4, 5, 6, 7, 8 }, 2 })
    roll:ForceRefresh()
    step()
    assertEqual({ indices(roll), renders }, { { 2, 3, 4, 5, 6, 7, 8 }, 9 })
    -- The centre card is the largest, and is drawn over its neighbours.
    screen.capture()
end)

test("a click slides the item to the centre, but not after a drag", function()
    local node, roll = makeRoll()
    local selected, clicks = {}, 0
    roll.SelectEvent:Add(function(item) selected[#selected + 1] = item end)
    node:SetActive(true)
    for _, item in ipairs(roll.Items) do item.OnClick:Add(function() clicks = clicks + 1 end) end
    step()
    local fourth = roll.Items[4]
    click(fourth)
    waitUntil(function() return #selected == 1 end)
    assertEqual({ clicks, selected[1] }, { 1, fourth })
    assertNear(fourth.TimeValue, 0.5)
    drag(fourth, Vector2(30, 0))
    assertEqual(clicks, 1)
end)

--- Three tabs of 50 in a view 300 high, with a child list.
local function makeTabs()
    local node = instantiate([[{"rect": {"sizeDelta": [200, 300]},
        "components": [{"type": "XTabListView", "m_templateItem": "./Tab", "m_listViewRect": "./List"}],
        "children": [{"name": "Tab", "active": false,
            "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [200, 50]},
            "components": [{"type": "Image"}]},
            {"name": "List", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
            "sizeDelta": [200, 10]}, "components": [{"type": "Image"}]}]}]], makeCanvas().transform)
    local tabs = node:GetComponent(XGUI.XTabListView)
    return tabs, node.transform:Find("List")
end

test("opening a tab slides the tabs below it down, and shows its list under it", function()
    local tabs, list = makeTabs()
    local created, updated, refreshed = {}, 0, 0
    tabs.onCreateRenderer:Add(function(tab) created[#created + 1] = tab end)
    tabs.onUpdateRendererLua:Add(function() updated = updated + 1 end)
    tabs.onRefresh:Add(function() refreshed = refreshed + 1 end)
    tabs.totalCount = 3
    tabs:ForceRefresh()
    step()
    assertEqual({ #created, updated, list.sizeDelta.y }, { 3, 3, 150 })
    tabs:ForceRefresh()
    step()
    assertEqual({ #created, updated }, { 3, 6 })

    tabs:OpenExpanded(0)
    assertEqual({ list.localScale.x, refreshed }, { 0, 0 })
    wait(0.3)
    assertEqual({ created[2].transform.anchoredPosition, created[3].transform.anchoredPosition },
        { Vector2(0, -200), Vector2(0, -250) })
    assertEqual({ list.anchoredPosition, list.localScale.x, refreshed }, { Vector2(0, -50), 1, 1 })

    tabs:OpenExpanded(2)
    assertEqual({ list.anchoredPosition, refreshed, created[2].transform.anchoredPosition },
        { Vector2(0, -150), 2, Vector2(0, -50) })
    tabs:CloseExpanded()
    tabs:OpenExpanded(7)
    wait(0.3)
    assertEqual({ list.localScale.x, refreshed }, { 0, 2 })
end)

test("a roll carousel survives listeners that refresh or end it", function()
    local node, roll = makeRoll()
    roll.CreatEvent:Add(function(item)
        roll:ForceRefresh()
        item.UpdataRender:Add(function() roll:ScrollToIndex(item.Index, 2) end)
    end)
    roll.SelectEvent:Add(function() roll:OnDestroy() node:Destroy() end)
    node:SetActive(true)
    drag(node, Vector2(-60, 0))
    step(60)
    assert(EngineExtension.IsNull(node))
end)

test("a roll carousel without spacing makes no copies, and takes drags and requests calmly", function()
    for _, spacing in ipairs({ 0, -0.2 }) do
        local node, roll = makeRoll(([[, "m_Spacing": %s]]):format(spacing))
        node:SetActive(true)
        drag(node, Vector2(-60, 0))
        click(node)
        roll:ScrollToIndex(3, 0)
        roll:ForceRefresh()
        step(5)
        assertEqual(#roll.Items, 0)
    end
end)
