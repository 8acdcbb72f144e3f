local Vector2 = Engine.Vector2

local itemPreset = [[{"rect": {"sizeDelta": [100, 50]}, "components": [{"type": "Image"}]}]]

local function makeLoader(class, fields)
    local node = instantiate(([[{"rect": {"sizeDelta": [400, 300]},
        "components": [{"type": "%s", "m_TemplateAsset": "item.preset"%s}]}]]):format(class, fields or ""),
        makeCanvas().transform)
    return node:GetComponent(class == "XLayoutLoaderList" and XLayoutLoaderList or XGUI[class])
end

local function record(loader)
    local heard = { created = 0, updated = {}, completed = 0 }
    loader.onCreateRenderer:Add(function() heard.created = heard.created + 1 end)
    loader.onUpdateRendererLua:Add(function(id) heard.updated[#heard.updated + 1] = id or 0 end)
    if loader.onCompleteLua then loader.onCompleteLua:Add(function() heard.completed = heard.completed + 1 end) end
    return heard
end

test("a loader places one copy of its template, and gives the template back when it ends", function()
    Test.Game.Install({ ["item.preset"] = itemPreset })
    local loader = makeLoader("XLoader")
    local heard = record(loader)
    loader.templateAsset = "absent.preset"
    expectLog("absent.preset")
    loader:StartLoad()
    step(3)
    assertEqual({ heard.created, #heard.updated, loader.render }, { 0, 0 })

    loader.templateAsset = "item.preset"
    loader:StartLoad()
    loader:StartLoad()
    waitUntil(function() return loader.render end)
    assertEqual({ heard.created, #heard.updated }, { 1, 1 })
    assertEqual(loader.render.sceneNode.transform.parent, loader.transform)
    assertEqual(Test.Game.CountReferences("item.preset"), 1)
    loader:ForceRefresh()
    assertEqual(#heard.updated, 2)
    loader:OnDestroy()
    assertEqual({ Test.Game.CountReferences("item.preset"), loader.templateAsset, loader.render }, { 0, "" })
end)

test("a layout loader reuses its copies by position, in one rebuild a frame", function()
    Test.Game.Install({ ["item.preset"] = itemPreset })
    local loader = makeLoader("XLayoutLoader")
    local heard = record(loader)
    loader:StartLoad()
    loader.dataCount = 5
    waitUntil(function() return heard.completed == 1 end)
    local firstIds = heard.updated
    assertEqual({ heard.created, #firstIds }, { 5, 5 })

    heard.updated = {}
    loader.dataCount = 2
    step()
    loader.dataCount = 4
    loader.dataCount = 5
    step()
    assertEqual({ heard.created, heard.completed, heard.updated }, { 5, 3, { firstIds[1], firstIds[2],
        table.unpack(firstIds) } })

    loader.dataCount = 0
    step()
    assertEqual(heard.completed, 3)
    for _, child in ipairs(loader.transform:GetChildren()) do assert(not child.sceneNode.activeSelf) end
end)

test("a layout loader survives listeners that fail, rebuild or end it", function()
    Test.Game.Install({ ["item.preset"] = itemPreset })
    local loader = makeLoader("XLayoutLoader", [[, "isNextFrameCreate": false]])
    loader:StartLoad()
    waitUntil(function() return Test.Game.CountReferences("item.preset") == 1 end)
    local calls = 0
    loader.onCreateRenderer:Add(function() error("broken row") end)
    loader.onUpdateRendererLua:Add(function()
        calls = calls + 1
        if calls == 2 then loader.dataCount = 1 end
        if calls == 3 then loader:OnDestroy() end
    end)
    expectLog("broken row")
    loader.dataCount = 3
    assertEqual(calls, 2)
    step()
    assertEqual(calls, 3)
    assertEqual(Test.Game.CountReferences("item.preset"), 0)
    step()
end)

test("a grid list places its copies in rows, and reports the room they take", function()
    Test.Game.Install({ ["item.preset"] = itemPreset })
    local list = makeLoader("XLayoutLoaderList", [=[, "m_ListLayout": "Grid", "m_Spacing": [10, 5]]=])
    local sizes = {}
    list.UpdateContentSize = function(width, height) sizes[#sizes + 1] = Vector2(width, height) end
    list:StartLoad()
    list.dataCount = 3
    waitUntil(function() return #sizes == 1 end)
    local content = list.transform:Find("Content")
    local placed = {}
    for i = 0, 2 do
        placed[#placed + 1] = content:Find("ItemClone_" .. i).anchoredPosition
    end
    assertEqual(placed, { Vector2(0, 0), Vector2(110, 0), Vector2(0, -55) })
    assertEqual({ sizes[1], content.sizeDelta }, { Vector2(100, 105), Vector2(100, 105) })

    list.horizontalSpacing = 20
    step()
    assertEqual(content:Find("ItemClone_1").anchoredPosition, Vector2(120, 0))
end)

test("a grid list that asks for no copies to a line lays one to each", function()
    Test.Game.Install({ ["item.preset"] = itemPreset })
    local list = makeLoader("XLayoutLoaderList", [=[, "m_ListLayout": "Grid", "m_GridConstraintCount": 0]=])
    list:StartLoad()
    list.dataCount = 2
    waitUntil(function() return list.transform:Find("Content/ItemClone_1") end)
    assertEqual(list.transform:Find("Content/ItemClone_1").anchoredPosition, Vector2(0, -50))
end)

test("a horizontal group keeps the requested number of copies, parking the rest", function()
    local row = instantiate([[{"rect": {"sizeDelta": [200, 20]},
        "components": [{"type": "XListHorizontalLayoutGroup", "m_Template": "./Cell"}],
        "children": [{"name": "Cell", "rect": {"sizeDelta": [20, 20]}, "components": [{"type": "Image"}]}]}]],
        makeCanvas().transform)
    local group = row:GetComponent(XGUI.XListHorizontalLayoutGroup)
    local heard = {}
    group.onLuaEnableItem = function(index) heard[#heard + 1] = "+" .. index end
    group.onLuaDisableItem = function(index) heard[#heard + 1] = "-" .. index end
    group:Count(3)
    assertEqual({ group:GetObjByIndx(0).name, group:GetObjByIndx(2).name, group:GetObjByIndx(3) }, { "Item1", "Item3" })
    local parkedFirst = group:GetObjByIndx(1)
    group:Count(1)
    assertEqual({ group:GetCount(), group:GetObjByIndx(1), parkedFirst.activeSelf }, { 1, nil, false })
    group:Count(2)
    assertEqual({ group:GetObjByIndx(1), heard }, { parkedFirst, { "+0", "+1", "+2", "-1", "-2", "+1" } })
end)

test("a circle layout spreads the active children round its ellipse", function()
    local ring = makeBox(makeCanvas(), "Ring", 0, 0, 200, 100)
    ring:AddComponent(XGUI.XCircleLayout)
    local children = {}
    for i = 1, 5 do children[i] = makeBox(ring, "Dot" .. i, 0, 0, 10, 10) end
    children[3]:SetActive(false)
    Engine.Layout.RebuildNow(ring.transform)
    local places = {}
    for _, i in ipairs({ 1, 2, 4, 5 }) do
        local position = children[i].transform.localPosition
        places[#places + 1] = Vector2(position.x, position.y)
    end
    for i, expected in ipairs({ Vector2(0, 50), Vector2(100, 0), Vector2(0, -50), Vector2(-100, 0) }) do
        assertNear(places[i], expected)
    end
end)
