local Color, Vector2 = Engine.Color, Engine.Vector2
local screen = require "drawing.screen"

--- A bar 200 wide with a mask, a filled image and a label.
local function makeProgress(class, fields)
    local node = instantiate(([[{"rect": {"sizeDelta": [200, 20]},
        "components": [{"type": "%s", "m_MaskRect": "./Mask", "processImg": "./Fill", "label": "./Label",
            "maxValue": 200%s}],
        "children": [{"name": "Mask", "rect": {"sizeDelta": [0, 20]}},
            {"name": "Fill", "components": [{"type": "Image"}]},
            {"name": "Label", "components": [{"type": "Text"}]}]}]]):format(class, fields or ""),
        makeCanvas().transform)
    return node:GetComponent(XGUI[class])
end

test("a bar shows its value by mask, fill and label, clamped to its range", function()
    local cases = {
        { XGUI.ProgressLabStyle.Value, 50, 50, "50/200", 50, true },
        { XGUI.ProgressLabStyle.Normal, 50, 50, "25.00%", 50, true },
        { XGUI.ProgressLabStyle.Value, -5, 0, "0/200", 0, false },
        { XGUI.ProgressLabStyle.Value, 250, 200, "200/200", 200, true },
    }
    for _, case in ipairs(cases) do
        local style, value, shown, text, width, masked = table.unpack(case)
        local bar = makeProgress("XProgress")
        bar.style = style
        bar:setValue(value)
        local mask = bar.transform:Find("Mask")
        assertEqual({ bar:getValue(), bar.label.text, mask.sizeDelta, mask.sceneNode.activeSelf },
            { shown, text, Vector2(width, 20), masked }, "setValue " .. value)
        assertEqual(bar.processImg.fillAmount, shown / 200)
    end
    local flat = makeProgress("XProgress", [[, "maxValue": 0]])
    flat:setValue(3)
    assertEqual({ flat:getPercentage(), flat.label.text }, { 0, "0.00%" })
end)

test("tweened runs count in whole numbers and wait their turn", function()
    local bar = makeProgress("XProgress", [[, "EaseType": "Linear"]])
    local seen, ended = {}, 0
    bar.onProgress = function() seen[bar:getValue()] = true end
    bar.onProgressEnd = function() ended = ended + 1 end
    bar:runProgress2(10, 1)
    bar:runProgress2(20, 1)
    bar:runProgress2(30, 1)
    wait(1)
    assertEqual({ bar:getValue(), ended }, { 10, 1 })
    for value in pairs(seen) do assertEqual(math.type(value) == "integer" or value % 1 == 0, true) end
    wait(2.1)
    assertEqual({ bar:getValue(), ended }, { 30, 3 })
    -- A target between whole numbers is never reached; later runs start all the same.
    bar:runProgress2(40.5, 0.5)
    wait(0.6)
    assertEqual({ bar:getValue(), ended }, { 40, 4 })
    bar:runProgress2(50, 0.5)
    wait(0.6)
    assertEqual({ bar:getValue(), ended }, { 50, 5 })
    -- A run queued by the end of another waits behind the runs already waiting, and is not lost.
    local arrived = {}
    bar.onProgressEnd = function()
        arrived[#arrived + 1] = bar:getValue()
        if #arrived == 1 then bar:runProgress2(80, 0.5) end
    end
    bar:runProgress2(60, 0.5)
    bar:runProgress2(70, 0.5)
    wait(1.7)
    assertEqual(arrived, { 60, 70, 80 })
    -- A bar whose minimum is not below its maximum does not run.
    local empty = makeProgress("XProgress", [[, "maxValue": 0]])
    empty.onProgressEnd = error
    empty:runProgress(0, 0.1)
    wait(0.2)
end)

test("stepping adds once a frame until it reaches the target's fraction", function()
    local bar = makeProgress("XProgress")
    local progressed, ended = 0, 0
    bar.onProgress = function() progressed = progressed + 1 end
    bar.onProgressEnd = function() ended = ended + 1 end
    bar:startProgress(50, 10)
    step(4)
    assertEqual({ bar:getValue(), progressed, ended, bar.label.text }, { 40, 4, 0, "20.0%" })
    step(3)
    assertEqual({ bar:getValue(), progressed, ended }, { 50, 4, 1 })
    -- A step that never gets there reports every frame.
    bar:startProgress(150, -1)
    step(5)
    assertEqual({ progressed, ended }, { 9, 1 })
    -- A bar without a range is at any target at once.
    local flat = makeProgress("XProgress", [[, "maxValue": 0]])
    local flatEnded = 0
    flat.onProgress = error
    flat.onProgressEnd = function() flatEnded = flatEnded + 1 end
    flat:startProgress(10, 1)
    step(3)
    assertEqual(flatEnded, 1)
end)

test("an effect bar slides its marker along the filled length", function()
    local node = instantiate([[{"rect": {"sizeDelta": [200, 20]},
        "components": [{"type": "XProgressEffect", "maxValue": 100, "content": "./Content", "effect": "./Marker"}],
        "children": [{"name": "Content", "rect": {"sizeDelta": [300, 20]}}, {"name": "Marker"}]}]],
        makeCanvas().transform)
    local bar = node:GetComponent(XGUI.XProgressEffect)
    bar:setValue(25)
    assertEqual({ bar.effect.anchoredPosition.x, bar.effect.sceneNode.activeSelf }, { 75, true })
    bar:setValue(0)
    assertEqual(bar.effect.sceneNode.activeSelf, false)
end)

--- A size bar 100 wide whose fill is resized; `fields` go to the component.
local function makeSizeBar(fields)
    local node = instantiate(([[{"rect": {"sizeDelta": [100, 10]},
        "components": [{"type": "XProgressSize", "progress_img": "./Fill", "label": "./Label",
            "m_easeType": "Linear"%s}],
        "children": [{"name": "Fill", "rect": {"sizeDelta": [5, 10]}, "components": [{"type": "Image"}]},
            {"name": "Label", "components": [{"type": "Text"}]}]}]]):format(fields or ""),
        makeCanvas().transform)
    local bar = node:GetComponent(XGUI.XProgressSize)
    local fill = node.transform:Find("Fill")
    return bar, function() return fill.sizeDelta.x end
end

test("a size bar runs its waiting values in turn, wrapping round to a lower one", function()
    local bar, width = makeSizeBar()
    local events = {}
    bar.onProgressEnd = function() events[#events + 1] = "end" end
    bar.onProgressDone = function() events[#events + 1] = "done" end
    assertEqual({ width(), bar.label.text }, { 0, "0/100" })
    -- The same value twice before the next frame waits once.
    bar:SetValue(30, 100, 1, true)
    bar:SetValue(30, 100, 1, true)
    bar:SetValue(80, 100, 1)
    wait(0.9)
    assert(width() > 0 and width() < 30, "the first run is not under way")
    wait(1.2)
    assertEqual({ width(), bar.label.text, events }, { 80, "80/100", { "end", "done" } })
    -- From 80 to 20: the bar starts again from empty.
    local lowest = 100
    bar.onProgress = function() lowest = math.min(lowest, width()) end
    bar:SetValue(20, 100, 1)
    step()
    step()
    assert(lowest < 5, "the bar did not wrap round")
    wait(1.1)
    assertEqual(width(), 20)
    -- A full bar reads "Max" and stays full until the next run.
    bar:SetValue(100, 100, 0.5)
    wait(0.6)
    assertEqual({ width(), bar.label.text }, { 100, "Max" })
    -- No duration shows the value at once and forgets the waiting ones.
    bar:SetValue(50, 100, 1)
    bar:SetValue(10, 100, 0)
    wait(1.2)
    assertEqual(width(), 10)
end)

test("a size bar's play types and label formats", function()
    local bar, width = makeSizeBar([[, "m_playType": "COVER"]])
    bar:SetValue(60, 100, 1)
    step()
    bar:SetValue(40, 100, 1)
    bar:SetValue(50, 200, 1)
    wait(1.1)
    assertEqual({ width(), bar.label.text }, { 25, "50/200" })
    local now = makeSizeBar([[, "m_playType": "OVERFLOW", "labeStyle": "Normal"]])
    now:SetValue(30, 120)
    assertEqual(now.label.text, "25.0%")
    local custom = makeSizeBar([[, "m_playType": "NONE"]])
    custom:SetText("{0} of {1}")
    custom:SetValue(7, 9)
    assertEqual(custom.label.text, "7 of 9")
end)

test("a sliced progress image keeps its end caps whatever its fill", function()
    screen.start(200, 100)
    -- Caps of 10 red pixels round 10 green ones.
    local texture = Engine.Texture2D(30, 4)
    for x = 0, 29 do
        for y = 0, 3 do texture:SetPixel(x, y, (x < 10 or x >= 20) and Color.red or Color.green) end
    end
    local sprite = Engine.Sprite(texture, Engine.Rect(0, 0, 30, 4), Vector2(0.5, 0.5), 100,
        Engine.Vector4(10, 0, 10, 0))
    local node = makeBox(makeCanvas(), "Bar", 0, 0, 100, 20, XGUI.XProgressImage)
    local image = node:GetComponent(XGUI.XProgressImage)
    image.sprite, image.imageType, image.color = sprite, Engine.ImageType.Sliced, Color.white
    -- The bar spans x 50 to 150 on screen.
    local black = Color.black
    for _, case in ipairs({
        { 1, { { 55, 50, Color.red }, { 100, 50, Color.green }, { 145, 50, Color.red } } },
        { 0.5, { { 55, 50, Color.red }, { 75, 50, Color.green }, { 95, 50, Color.red }, { 120, 50, black } } },
        { 0.1, { { 52, 50, Color.red }, { 58, 50, black } } },
        { 0, { { 52, 50, black }, { 100, 50, black } } },
    }) do
        image.fillAmount = case[1]
        step()
        screen.assertShows(case[2])
    end
end)
