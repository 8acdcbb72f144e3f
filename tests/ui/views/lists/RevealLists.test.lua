local Vector2, Vector3 = Engine.Vector2, Engine.Vector3

--- A reward grid on a view 400 wide, with items of 100 by 86.
local function makeGiftView(height)
    local node = instantiate(([[{"name": "Gifts", "rect": {"sizeDelta": [400, %d]},
        "components": [{"type": "Image"}, {"type": "XScrollRect", "content": "./Content", "viewport": ".",
            "horizontal": false, "inertia": false},
            {"type": "XGiftView", "m_Template": "./Item", "m_TemplateAsset": ""}],
        "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}},
            {"name": "Item", "rect": {"sizeDelta": [100, 86]}, "components": [{"type": "Image"}]}]}]]):format(
        height or 400), makeCanvas().transform)
    return node:GetComponent(XGUI.XGiftView), node
end

--- Where each revealed item sits, by its data index from 1.
local function places(view)
    local found = {}
    for i = 0, view.dataCount - 1 do
        local item = view.transform:Find("Content/ItemRenderer" .. i)
        if item then found[i + 1] = { item.localPosition.x, item.localPosition.y } end
    end
    return found
end

test("a reward grid reveals its items one by one and centres the line that is not full", function()
    local cases = {
        { false, false, { { 0, 0 }, { 128, 0 }, { 256, 0 }, { 0, -100 }, { 128, -100 }, { 256, -100 },
            { 128, -200 } } },
        { true, true, { { 128, 0 }, { 60, -100 }, { 188, -100 }, { 316, -100 }, { 0, -200 }, { 128, -200 },
            { 256, -200 } } },
    }
    for _, case in ipairs(cases) do
        local view = makeGiftView()
        local updates = 0
        view.onUpdateRendererLua = function() updates = updates + 1 end
        view.dataCount, view.totalRow, view.isReverse, view.isShowName = 7, 3, case[1], case[2]
        step()
        view:PlayGiftAnim()
        assertEqual({ #places(view), updates, view.IsAnimationEnd }, { 1, 2, false })
        wait(0.16)
        assertEqual(#places(view), 2)
        wait(1.5)
        assertEqual({ places(view), updates, view.IsAnimationEnd }, { case[3], 14, true })
        view.sceneNode:Destroy()
    end
end)

test("a long reward grid reveals faster, and keeps only the items in view once revealed", function()
    local view = makeGiftView(200)
    local created = 0
    view.onCreateRenderer = function() created = created + 1 end
    view.dataCount, view.totalRow = 30, 3
    view:PlayGiftAnim()
    step()
    wait(2.9)
    assert(not view.IsAnimationEnd)
    wait(0.2)
    assert(view.IsAnimationEnd)
    wait(1)
    local content = view.transform:Find("Content")
    assertEqual(content.sizeDelta, Vector2(356, 986))
    assertNear(content.anchoredPosition, Vector2(0, 786), 0.5)

    content.anchoredPosition = Vector2(0, 0)
    step()
    local shown = {}
    for i = 0, content.childCount - 1 do
        local item = content:GetChild(i)
        if item.localPosition.x ~= -999 then shown[#shown + 1] = item.name end
    end
    table.sort(shown)
    assertEqual(shown, { "ItemRenderer0", "ItemRenderer1", "ItemRenderer2", "ItemRenderer3", "ItemRenderer4",
        "ItemRenderer5" })
    assert(created < 15, created .. " objects made")
end)

test("a reward grid survives listeners that clear or destroy it during a reveal or a drag", function()
    local view = makeGiftView(200)
    view.dataCount, view.totalRow = 12, 3
    view.onRecycleRenderer = function() view:ClearAll() end
    view:PlayGiftAnim()
    wait(2.5)
    assert(view.IsAnimationEnd)
    drag(view, Vector2(0, -150))
    view.onRecycleRenderer = nil
    view:PlayGiftAnim()
    wait(2.5)
    local content, shown = view.transform:Find("Content"), 0
    for i = 0, content.childCount - 1 do
        if content:GetChild(i).localPosition.x ~= -999 then shown = shown + 1 end
    end
    assertEqual(shown, 6)

    local doomed = makeGiftView()
    doomed.dataCount, doomed.totalRow = 5, 2
    doomed.onUpdateRenderer = function(item)
        if item.index == 2 then doomed.sceneNode:Destroy() end
    end
    doomed:PlayGiftAnim()
    wait(1)
    assert(EngineExtension.IsNull(doomed))
end)

test("a reward grid played before it starts plays once it does, and forgets its script table", function()
    local node = instantiate([[{"name": "Gifts", "rect": {"sizeDelta": [400, 200]},
        "components": [{"type": "XGiftView", "m_Template": "./Item", "m_TemplateAsset": ""}],
        "children": [{"name": "Content"}, {"name": "Item", "components": [{"type": "Image"}]}]}]])
    local view = node:GetComponent(XGUI.XGiftView)
    local tracker = setmetatable({}, { __mode = "k" })
    do
        local script = {}
        tracker[script] = true
        view:InitInject(script)
    end
    view.dataCount, view.totalRow = 2, 2
    view:PlayGiftAnim()
    local scroll = node:AddComponent(XGUI.XScrollRect)
    scroll.content = node.transform:Find("Content")
    step()
    assertEqual(#places(view), 1)
    view:OnDestroy()
    collectgarbage()
    assertEqual(next(tracker), nil)
end)

test("a depth list makes every row into its slots, and its items scale with their height", function()
    local node = instantiate([[{"name": "Depth", "rect": {"sizeDelta": [300, 400]},
        "components": [{"type": "XScrollRect", "content": "./Content", "viewport": "."},
            {"type": "XDepthView", "m_Template": "./Item", "m_Template_ParentName": "Slot", "m_DataCount": 5}],
        "children": [{"name": "Item", "rect": {"sizeDelta": [50, 50]}},
            {"name": "Content", "children": [{"name": "Slot1", "position": [0, 100, 0]}, {"name": "Other"},
                {"name": "Slot2"}, {"name": "Slot3"}]}]}]], makeCanvas().transform)
    local view, ids = node:GetComponent(XGUI.XDepthView), {}
    view.onUpdateRendererLua = function(id) ids[#ids + 1] = id end
    view:ForceRefresh()
    local function parents()
        local names = {}
        for i = 0, #view.listItems - 1 do names[i + 1] = view.listItems[i].transform.parent.name end
        return names
    end
    assertEqual(parents(), { "Slot1", "Slot2", "Slot3", "Content", "Content" })
    assertEqual(#ids, 5)
    view.dataCount = 3
    view:ForceRefresh()
    assertEqual(#ids, 10)
    view:ClearAll()
    view.dataCount = 2
    view:ForceRefresh()
    assertEqual({ parents()[1], #view.templateParents }, { "Content", 0 })

    local target = Engine.SceneNode("Target", node.transform)
    target.transform:EnsureRect().sizeDelta = Vector2(300, 200)
    local item = Engine.SceneNode("Tilted", target.transform)
    item.transform:EnsureRect().localPosition = Vector3(0, 100, 0)
    local depth = item:AddComponent(XGUI.XDepthSize)
    depth.multiple, depth.offsetX = 0.5, 40
    assertEqual(item.transform.localScale, Vector3(1, 1, 1))
    depth.xScrollRect, depth.target = view.xScrollRect, target.transform
    depth:SetSize()
    assertNear(item.transform.localScale, Vector3(0.75, 0.75, 0.75))
    assertNear(item.transform.localPosition, Vector3(20, 100, 0))
end)
