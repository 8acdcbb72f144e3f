local Vector2 = Engine.Vector2

--- A list of `rows` items of 100 by 100 on a view of 300 by 100, or vertical 100 by 200.
local function makeList(rows, vertical, inertia, helper)
    local node = instantiate(([[{"name": "List", "rect": {"sizeDelta": [%d, %d]},
        "components": [{"type": "Image"}, {"type": "RectMask"},
            {"type": "XScrollRect", "content": "./Content", "viewport": ".", "inertia": %s,
             "horizontal": %s, "vertical": %s},
            {"type": "XListView", "m_Template": "./Content/Item", "m_ListLayout": %d, "m_DataCount": %d}%s],
        "children": [{"name": "Content", "children": [{"name": "Item", "rect": {"sizeDelta": [100, %d]},
            "components": [{"type": "Image"}]}]}]}]]):format(vertical and 100 or 300, vertical and 200 or 100,
        tostring(inertia), tostring(not vertical), tostring(vertical), vertical and 1 or 0, rows,
        helper and ", " .. helper or "", vertical and 40 or 100), makeCanvas().transform)
    step()
    return node:GetComponent(XGUI.XListView), node
end

test("a carousel centres the item nearest the middle when a drag ends", function()
    local list, node = makeList(20, false, false, [[{"type": "XListViewCenter", "isInertia": false}]])
    local center, told = node:GetComponent(XGUI.XListViewCenter), {}
    center.OnCenterCallBack = function(index)
        told[#told + 1] = { index, math.floor(-list.content.anchoredPosition.x / 100 + 1.5) }
    end
    drag(list, Vector2(-190, 0))
    wait(1)
    assertEqual(#told, 1)
    assertEqual(told[1][1], told[1][2])
    assertEqual(center:Getm_ToIndex(), told[1][1])
    assertNear(list.content.anchoredPosition, Vector2(100 - 100 * told[1][1], 0), 0.2)
end)

test("a carousel with inertia centres once the motion dies out", function()
    local list, node = makeList(20, false, true, [[{"type": "XListViewCenter"}]])
    local center, told = node:GetComponent(XGUI.XListViewCenter), {}
    center.OnCenterCallBack = function(index) told[#told + 1] = index end
    drag(list, Vector2(-400, 0), 3)
    assertEqual(told, {})
    waitUntil(function() return #told > 0 end)
    wait(1)
    assertEqual(#told, 1)
    assertNear(list.content.anchoredPosition, Vector2(100 - 100 * told[1], 0), 0.2)
end)

test("a paged list snaps to the page it was dragged nearest", function()
    local list, node = makeList(10, true, false, [[{"type": "XListViewAutoSub", "scrollType": 1}]])
    local pager, pages = node:GetComponent(XListViewAutoSub), {}
    pager.onFinishCallBack = function(index) pages[#pages + 1] = index end
    drag(list, Vector2(0, 124))
    local position = 1 - list.xScrollRect.verticalNormalizedPosition
    wait(1)
    assertEqual(pages, { math.floor(position * 6 + 0.5) })
    assertNear(list.content.anchoredPosition, Vector2(0, 40 * pages[1]), 0.2)

    local short, shortNode = makeList(3, true, false, [[{"type": "XListViewAutoSub", "scrollType": 1}]])
    shortNode:GetComponent(XListViewAutoSub).onFinishCallBack = function(index) pages[#pages + 1] = index end
    shortNode.transform.anchoredPosition = Vector2(300, 0)
    drag(short, Vector2(0, 30))
    assertEqual(pages[2], 0)
end)

test("effects play over the rows that are in view, one after another, and go back to their pool", function()
    Test.Game.Install({ ["glow.preset"] = [[{"name": "Glow", "components": [{"type": "Image"}]}]] })
    local list, node = makeList(10, true, false, [[{"type": "XListViewEffect"}]])
    local effects = node:GetComponent(XGUI.XListViewEffect)
    local function shown()
        local root, count = list.content:Find("__EffectRoot"), 0
        for i = 0, (root and root.childCount or 0) - 1 do
            if root:GetChild(i).sceneNode.activeSelf then count = count + 1 end
        end
        return count, root and root.childCount or 0
    end
    effects:PlayAnim("glow.preset", { 1, 30, 3 }, 1, 0.2)
    waitUntil(function() return shown() == 1 end)
    local glow = list.content:Find("__EffectRoot"):GetChild(0)
    local row = list:GetItemRenderer(1).transform
    assertNear(glow.position, row:TransformPoint(Engine.Vector3(50, -20, 0)), 0.01)
    assertEqual(glow.sizeDelta, Vector2(100, 40))
    wait(0.5)
    assertEqual({ shown() }, { 2, 2 })

    effects:PlayAnim("glow.preset", { 0, 2, 4 }, 1, 0.2)
    wait(0.1)
    effects:PlayAnim("glow.preset", { 4 }, 1, 0)
    step()
    assertEqual({ shown() }, { 4, 4 })
    effects:StopAnim()
    assertEqual({ shown() }, { 0, 4 })
    effects:PlayAnim("glow.preset", { 0, 1, 2, 3 }, 0.5, 0)
    step()
    assertEqual({ shown() }, { 4, 4 })
    wait(0.6)
    assertEqual({ shown() }, { 0, 4 })

    local function countTimers()
        local count = 0
        for _ in pairs(TimerManager.Instance.AllTimer) do count = count + 1 end
        return count
    end
    effects:PlayAnim("glow.preset", { 0, 1 }, 5, 0)
    step()
    assertEqual(countTimers(), 2)
    node:Destroy()
    step(2)
    assertEqual({ Test.Game.CountReferences("glow.preset"), countTimers() }, { 0, 0 })
end)
