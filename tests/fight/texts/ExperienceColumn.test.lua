local screen = require "drawing.screen"
local stage = require "fight.texts.stage"

local function makeColumn(canvas)
    local node = instantiate([[{"name": "Exp", "rect": {"sizeDelta": [200, 150]},
        "components": [{"type": "Ft_ExpShow", "m_textParent": ".", "m_template": "./Line", "gap": 30,
          "alphaSpeed": 100, "spdFactorLow": 20, "spdFactorNormal": 30, "spdFactorFast": 40,
          "scaleCurve": [{"time": 0, "value": 1}, {"time": 3, "value": 1}]}],
        "children": [{"name": "Line", "rect": {"sizeDelta": [160, 30]},
          "components": [{"type": "CanvasGroup"}, {"type": "Ft_ExpText"}],
          "children": [{"name": "Label", "rect": {"sizeDelta": [160, 30]},
            "components": [{"type": "Text", "fontSize": 20}, {"type": "GradientEffect"}]}]}]}]], canvas.transform)
    step()
    return node:GetComponent(Ft_ExpShow)
end

--- The shown lines' texts and heights, newest last.
local function lines(column)
    local seen = {}
    for i = 0, column.transform.childCount - 1 do
        local line = column.transform:GetChild(i)
        local y = line.anchoredPosition.y
        if line.sceneNode.activeSelf and y < 1000 then
            seen[#seen + 1] = { line.sceneNode:GetComponent(Ft_ExpText).text, math.floor(y + 0.5) }
        end
    end
    table.sort(seen, function(a, b) return a[2] < b[2] end)
    return seen
end

test("experience gains come in a gap apart, push the older ones up, fade and go back to the pool", function()
    local scene = stage.start()
    local column = makeColumn(scene.canvas)
    assertEqual(column.transform:Find("Line").sceneNode.activeSelf, false)
    column:Create("EXP +10", 0.2, "#FFE040", "#FF8000")
    column:Create("EXP +20", 0.2, "", "")
    column:Create("EXP +30", 0.2, "#80FF80", "#008000")
    assertEqual(column.speed, 20)
    step()
    assertEqual(#lines(column), 1)
    step(4)
    assertEqual(#lines(column), 1)
    step(3)
    assertEqual(#lines(column), 2)
    step(7)
    local shown = lines(column)
    assertEqual({ #shown, shown[1][1], shown[3][1] }, { 3, "EXP +30", "EXP +10" })
    -- Each line keeps at least the gap to the one below it.
    assert(shown[2][2] - shown[1][2] >= 29 and shown[3][2] - shown[2][2] >= 29, "the lines keep their gap")
    screen.capture()

    -- After a second a line fades by one per second, and leaves at 0.6.
    wait(1.5)
    assertEqual(#lines(column), 0)
    assertEqual(column.poolCount, 3)
    column:Create("EXP +40", 0, "", "")
    step(2)
    assertEqual({ lines(column)[1][1], column.poolCount }, { "EXP +40", 2 })

    -- Pooled lines are destroyed after 30 s and leave the pool with their objects.
    column:Hide()
    assertEqual(column.poolCount, 3)
    wait(31)
    step(9)
    assertEqual(column.poolCount, 0)
    column:Create("EXP +50", 0, "", "")
    step()
    assertEqual(#lines(column), 0)
    column:Show()
    column:Create("EXP +60", 0, "", "")
    step()
    assertEqual(lines(column)[1][1], "EXP +60")
end)
