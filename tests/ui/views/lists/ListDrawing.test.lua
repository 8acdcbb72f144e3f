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
