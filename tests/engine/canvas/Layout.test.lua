local elements = require("elements")
local add, boxes = elements.add, elements.boxes
local Preferred = Engine.FitMode.PreferredSize

test("a row gives minimum, then preferred, then flexible sizes", function()
    local row = add(nil, Engine.HorizontalLayoutGroup,
        { spacing = 10, padding = Engine.Padding(5, 5, 2, 8), childForceExpandWidth = false }, 220, 50)
    add(row, Engine.LayoutElement, { minWidth = 20, preferredWidth = 60 })
    local second = add(row, Engine.LayoutElement, { minWidth = 40, flexibleWidth = 1 })
    assertEqual(boxes(row), { "5,2 60x40", "75,2 140x40" })

    row.transform:SetSize(0, 100)
    assertEqual(boxes(row), { "5,2 40x40", "55,2 40x40" })
    second.ignoreLayout = true
    row.childAlignment = Engine.Alignment.UpperRight
    assertEqual(boxes(row)[1], "35,2 60x40")
end)

test("a column follows plain children that resize, hide, swap and go", function()
    local column = add(nil, Engine.VerticalLayoutGroup, { childControlWidth = false,
        childControlHeight = false, childForceExpandHeight = false,
        childAlignment = Engine.Alignment.UpperCenter })
    local first, second = add(column, nil, nil, 20, 10), add(column, nil, nil, 40, 30)
    assertEqual(boxes(column), { "40,0 20x10", "30,10 40x30" })
    first:SetSize(1, 15)
    assertEqual(boxes(column), { "40,0 20x15", "30,15 40x30" })
    second:SetAsFirstSibling()
    assertEqual(boxes(column), { "30,0 40x30", "40,30 20x15" })
    second.sceneNode:SetActive(false)
    assertEqual(boxes(column), { "40,0 20x15" })
    second.sceneNode:SetActive(true)
    boxes(column)
    second.sceneNode:Destroy()
    step()
    assertEqual(boxes(column), { "40,0 20x15" })
end)

test("nested groups wrap a text at its new width before asking for its height", function()
    local outer = add(nil, Engine.VerticalLayoutGroup, { padding = Engine.Padding(10, 10, 5, 5) }, 120)
    outer.sceneNode:AddComponent(Engine.ContentSizeFitter).verticalFit = Preferred
    local text = add(add(outer, Engine.VerticalLayoutGroup), Engine.Text, { text = "一", fontSize = 20 }, 999)
    local line = text.preferredHeight
    step()
    assertEqual(outer.transform.rect.height, line + 10)

    text.text = ("一"):rep(11)
    assertEqual(outer.transform.rect.height, line + 10, "deferred")
    Engine.Layout.RebuildNow(outer.transform)
    assertEqual(outer.transform.rect.height, 3 * line + 10)
    assertEqual(Engine.Layout.GetPreferredSize(text.transform, 0), 220)

    text.sceneNode:AddComponent(Engine.LayoutElement).preferredHeight = 7
    step()
    assertEqual(outer.transform.rect.height, 17)
    assertRaises("axis must be 0 or 1", Engine.Layout.GetMinSize, text.transform, 2)
end)

test("a grid fills from its corner along its axis", function()
    local Grid = Engine.GridLayoutGroup
    local cases = {
        { {}, "0,0 15,0 30,0 0,15" },
        { { startCorner = Grid.Corner.LowerRight }, "30,15 15,15 0,15 30,0" },
        { { startAxis = Grid.Axis.Vertical }, "0,0 0,15 15,0 15,15" },
        { { constraint = Grid.Constraint.FixedColumnCount, constraintCount = 0 }, "0,0 0,15 0,30 0,45" },
        { { constraint = Grid.Constraint.FixedRowCount, childAlignment = Engine.Alignment.LowerRight },
            "15,5 30,5 15,20 30,20" },
    }
    for _, case in ipairs(cases) do
        local grid = add(nil, Grid, case[1], 40, 30)
        grid.cellSize, grid.spacing = Engine.Vector2(10, 10), Engine.Vector2(5, 5)
        for _ = 1, 4 do add(grid) end
        assertEqual(table.concat(boxes(grid), " "):gsub(" 10x10", ""), case[2])
    end
end)

test("a fitted grid grows by rows and survives cells without a size", function()
    local grid = add(nil, Engine.GridLayoutGroup, { cellSize = Engine.Vector2(50, 20) })
    grid.sceneNode:AddComponent(Engine.ContentSizeFitter).verticalFit = Preferred
    for _ = 1, 5 do add(grid) end
    step()
    assertEqual(grid.transform.rect.height, 60)
    assertEqual(boxes(grid.sceneNode:Clone()), boxes(grid))
    for _, size in ipairs({ 0, -5, 0 / 0, math.huge }) do
        grid.cellSize = Engine.Vector2(size, size)
        step()
    end
end)
