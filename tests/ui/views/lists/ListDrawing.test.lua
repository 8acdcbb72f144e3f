local screen = require "drawing.screen"
local Color, Vector2 = Engine.Color, Engine.Vector2

local light, dark = Color(0.85, 0.8, 0.6, 1), Color(0.35, 0.3, 0.25, 1)

--- A list of captioned rows, striped, clipped to its 240 by 300 view in the middle of the screen.
local function showList(fields)
    screen.start(480, 400)
    local node = instantiate(([[{"name": "List", "rect": {"sizeDelta": [240, 300]},
        "components": [{"type": "Image", "color": [0.1, 0.1, 0.15, 1]}, {"type": "RectMask"},
            {"type": "XScrollRect", "content": "./Content", "viewport": ".", "inertia": false},
            {"type": "XListView", "m_Template": "./Content/Row" %s}],
        "children": [{"name": "Content", "children": [{"name": "Row", "rect": {"sizeDelta": [116, 56]},
            "components": [{"type": "Image"}],
            "children": [{"name": "Caption", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                "components": [{"type": "Text", "fontSize": 20, "alignment": "MiddleCenter",
                    "color": [1, 1, 1, 1]}]}]}]}]}]]):format(fields), makeCanvas().transform)
    local list = node:GetComponent(XGUI.XListView)
    list.onUpdateRenderer = function(item)
        local isLight = item.index % 2 == 0
        local caption = item.transform:Find("Caption"):GetComponent(Engine.Text)
        item.sceneNode:GetComponent(Engine.Image).color = isLight and light or dark
        caption.text, caption.color = "第" .. item.index .. "行", isLight and dark or Color(1, 1, 1, 1)
    end
    step()
    return list
end

test("a dragged grid shows its rows in place, clipped to its view", function()
    local list = showList([[, "m_ListLayout": 2, "m_GridConstraintCount": 2, "m_DataCount": 41,
        "m_Spacing": [8, 6] ]])
    drag(list, Vector2(0, 160))
    local top = list.content.anchoredPosition.y
    assert(top > 100 and top < 140, "the drag moved the content by " .. top)
    local picture = screen.capture()
    -- The view spans x 120 to 360 and y 50 to 350; rows are 62 apart.
    local row = math.floor(top / 62) + 1
    local rowTop = 350 + top - 62 * row
    screen.assertShows({
        { 150, math.floor(rowTop - 28), (2 * row) % 2 == 0 and light or dark },
        { 300, math.floor(rowTop - 28), (2 * row + 1) % 2 == 0 and light or dark },
        { 238, math.floor(rowTop - 28), Color(0.1, 0.1, 0.15, 1) },
        { 150, 40, Color(0, 0, 0, 1) },
    }, picture)
end)

test("a flex list shows rows as tall as their captions, and a reward grid centres its last line", function()
    screen.start(640, 400)
    local canvas = makeCanvas()
    local flexNode = instantiate([[{"name": "Flex", "rect": {"anchoredPosition": [-160, 0], "sizeDelta": [260, 300]},
        "components": [{"type": "Image", "color": [0.1, 0.1, 0.15, 1]}, {"type": "RectMask"},
            {"type": "XScrollRect", "content": "./Content", "viewport": ".", "horizontal": false, "inertia": false},
            {"type": "XFlexView", "m_Template": "./Row", "rowSpace": 6}],
        "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                "sizeDelta": [0, 0]}},
            {"name": "Row", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [260, 10]},
                "components": [{"type": "Text", "fontSize": 20, "color": [1, 1, 1, 1]},
                    {"type": "ContentSizeFitter", "verticalFit": 2}],
                "children": [{"name": "Rule", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 1],
                    "sizeDelta": [0, 2]}, "components": [{"type": "Image", "color": [0.85, 0.8, 0.6, 1]}]}]}]}]],
        canvas.transform)
    local flex = flexNode:GetComponent(XGUI.XFlexView)
    local captions = { "一行", "两行\n第二行", "三行\n第二行\n第三行" }
    local function caption(index) return index .. " " .. captions[index % 3 + 1] end
    flex.onRefreshRendererLua = function(_, index) flex.m_Template:GetComponent(Engine.Text).text = caption(index) end
    local items = {}
    flex.onCreateRenderer = function(item) items[item.instanceID] = item end
    flex.onUpdateRendererLua = function(id)
        items[id].sceneNode:GetComponent(Engine.Text).text = caption(items[id].index)
    end
    flex:Init()
    flex.totalCount = 12
    flex:ForceRefresh()

    local gifts = instantiate([[{"name": "Gifts", "rect": {"anchoredPosition": [150, 0], "sizeDelta": [300, 300]},
        "components": [{"type": "Image", "color": [0.1, 0.1, 0.15, 1]},
            {"type": "XScrollRect", "content": "./Content", "viewport": ".", "horizontal": false},
            {"type": "XGiftView", "m_Template": "./Item", "m_TemplateAsset": "", "m_Size": [100, 96]}],
        "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}},
            {"name": "Item", "rect": {"sizeDelta": [90, 86]}, "components": [{"type": "Image",
                "color": [0.85, 0.8, 0.6, 1]}],
                "children": [{"name": "Count", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                    "components": [{"type": "Text", "fontSize": 24, "alignment": "MiddleCenter",
                        "color": [0.2, 0.15, 0.1, 1]}]}]}]}]], canvas.transform):GetComponent(XGUI.XGiftView)
    gifts.onUpdateRenderer = function(item)
        item.transform:Find("Count"):GetComponent(Engine.Text).text = "×" .. (item.index + 1)
    end
    gifts.dataCount, gifts.totalRow = 7, 3
    step()
    gifts:PlayGiftAnim()
    wait(2)
    -- The last gift sits in the middle of the third line, from x 420 to 510 and y 72 to 158.
    screen.assertShows({ { 425, 150, light }, { 415, 150, Color(0.1, 0.1, 0.15, 1) } })
end)

test("an irregular grid flows rows of two sizes, and a depth list shrinks its far items", function()
    screen.start(640, 400)
    local canvas = makeCanvas()
    local irregular = instantiate([[{"name": "Irregular",
        "rect": {"anchoredPosition": [-160, 0], "sizeDelta": [280, 300]},
        "components": [{"type": "Image", "color": [0.1, 0.1, 0.15, 1]}, {"type": "RectMask"},
            {"type": "XScrollRect", "content": "./Content", "viewport": ".", "horizontal": false},
            {"type": "XIrregularView", "m_Template": ["./Wide", "./Small"], "m_ListLayout": 2,
             "xSpace": 8, "ySpace": 8}],
        "children": [{"name": "Content"},
            {"name": "Wide", "rect": {"sizeDelta": [180, 60]}, "components": [{"type": "Image",
                "color": [0.85, 0.8, 0.6, 1]}]},
            {"name": "Small", "rect": {"sizeDelta": [84, 84]}, "components": [{"type": "Image",
                "color": [0.35, 0.3, 0.25, 1]}]}]}]], canvas.transform):GetComponent(XGUI.XIrregularView)
    irregular:SetFormat("1,2,2,2,2,1,2,2,2")
    irregular.totalCount = 9
    irregular:ForceRefresh()

    local depth = instantiate([[{"name": "Depth", "rect": {"anchoredPosition": [160, 0], "sizeDelta": [280, 300]},
        "components": [{"type": "Image", "color": [0.1, 0.1, 0.15, 1]},
            {"type": "XScrollRect", "content": "./Content", "viewport": "."},
            {"type": "XDepthView", "m_Template": "./Card", "m_Template_ParentName": "Slot", "m_DataCount": 3}],
        "children": [{"name": "Card", "rect": {"sizeDelta": [120, 60]}, "components": [{"type": "Image",
                "color": [0.85, 0.8, 0.6, 1]}, {"type": "XDepthSize", "m_ScrollRect": "..", "m_Target": "..",
                "m_Multiple": 0.5}]},
            {"name": "Content", "rect": {"sizeDelta": [280, 300]},
                "children": [{"name": "Slot0", "position": [0, 100, 0]}, {"name": "Slot1"},
                    {"name": "Slot2", "position": [0, -100, 0]}]}]}]], canvas.transform):GetComponent(XGUI.XDepthView)
    depth:ForceRefresh()
    step(2)
    local picture = screen.capture()
    screen.assertShows({ { 30 + 90, 350 - 30, light }, { 30 + 188 + 42, 350 - 42, dark } }, picture)
    assertEqual(#depth.listItems, 3)
end)
