local Color, Vector2 = Engine.Color, Engine.Vector2

local function assertColor(actual, expected, label)
    for _, channel in ipairs({ "r", "g", "b", "a" }) do
        if math.abs(actual[channel] - expected[channel]) > 1e-3 then
            error(("%sexpected %s, got %s"):format(label and label .. ": " or "", expected, actual), 2)
        end
    end
end

local function makeRich(maxLineWidth)
    local node = Engine.SceneNode("Rich", makeCanvas().transform)
    local rich = node:AddComponent(XGUI.LRichText)
    rich.maxLineWidth = maxLineWidth or 300
    return rich
end

--- The shown labels in child order, each as "text@x,y"; an underline bar as "_@x,y".
local function shown(rich)
    local pieces = {}
    for i = 0, rich.transform.childCount - 1 do
        local child = rich.transform:GetChild(i)
        local text, image = child:GetComponent(Engine.Text), child:GetComponent(Engine.Image)
        local at = ("@%d,%d"):format(child.localPosition.x, child.localPosition.y)
        if child.sceneNode.activeSelf and text then
            pieces[#pieces + 1] = text.text .. at
        elseif child.sceneNode.activeSelf and image and image.enabled then
            pieces[#pieces + 1] = "_" .. at
        end
    end
    return pieces
end

local function labelOf(rich, content)
    for i = 0, rich.transform.childCount - 1 do
        local text = rich.transform:GetChild(i):GetComponent(Engine.Text)
        if text and text.text == content then return text end
    end
end

test("markup becomes labels in its styles, and plain text stays as it was written", function()
    local rich = makeRich()
    rich.text = 'x<lab txt="a b" size=30 color=#f80 />y'
    local big = labelOf(rich, "a b")
    assertEqual({ big.fontSize, labelOf(rich, "x").fontSize }, { 30, 20 })
    assertColor(big.color, Color(1, 136 / 255, 0, 1))
    assertColor(labelOf(rich, "x").color, Color(1, 0, 1, 1))

    -- Places are left out: numbers compare as "#".
    local function normal(piece) return (piece:gsub("%-?%d+", "#")) end
    local cases = {
        { "", {} },
        { 'say "hi there" now', { 'say "hi there" now@0,0' } },
        { 'a" color=#00ff00 size=90 b', { 'a" color=#00ff00 size=90 b@0,0' } },
        { "a < b", { "a < b@0,0" } },
        { "<newline/>", {} },
        { '<lab txt="a" data=1 />b', { "a@0,0", "b@0,0" } },
        { "<foo bar=1 />", {} },
    }
    for _, case in ipairs(cases) do
        rich.text = case[1]
        local pieces = shown(rich)
        for i, piece in ipairs(pieces) do pieces[i] = normal(piece) end
        for i, piece in ipairs(case[2]) do case[2][i] = normal(piece) end
        assertEqual(pieces, case[2], case[1])
        local label = labelOf(rich, case[1])
        if label then assertColor(label.color, Color(1, 0, 1, 1), case[1]) end
    end

    local heard = {}
    rich:parseRichDefaultString('<foo bar=1 baz="two words" odd />', function(name, params)
        heard[#heard + 1] = { name, params.bar, params.baz, params.odd }
    end)
    assertEqual(heard, { { "foo", "1", "two words" } })
end)

test("rows wrap at their width, and punctuation takes its word along", function()
    local rich = makeRich(300)
    rich.text = string.rep("金", 16)
    local rows = shown(rich)
    assertEqual(#rows, 2)
    local height = rich.realLineHeight // 2
    assertEqual(rows, { string.rep("金", 15) .. "@0," .. -height, "金@0," .. -2 * height })
    assertEqual(rich.realLineWidth, 300)
    assertNear(rich.transform.sizeDelta, Vector2(300, 2 * height))

    local settings = Engine.TextSettings()
    settings.fontSize = 20
    rich.maxLineWidth = math.floor(Engine.TextGenerator.GetPreferredWidth("ab", settings))
        + math.floor(Engine.TextGenerator.GetPreferredWidth(" ", settings))
        + math.floor(Engine.TextGenerator.GetPreferredWidth("cd", settings))
    rich.text = "ab cd,"
    assertEqual(#shown(rich), 2)
    assertEqual({ labelOf(rich, "ab ") ~= nil, labelOf(rich, "cd,") ~= nil }, { true, true })

    -- What is wider than a row overflows it rather than leave an empty row above.
    rich.maxLineWidth = 10
    rich.text = "金金"
    assertEqual(shown(rich), { "金@0," .. -height, "金@0," .. -2 * height })
end)

test("characters outside the first plane keep their pairs together", function()
    local rich = makeRich(1)
    rich.text = "a\u{1F600}b\u{20000}"
    local texts = {}
    for _, piece in ipairs(shown(rich)) do texts[#texts + 1] = piece:match("^(.-)@") end
    assertEqual(table.concat(texts), "a\u{1F600}b\u{20000}")
    for _, text in ipairs(texts) do assert(utf8.len(text), "a broken pair in " .. text) end
end)

test("rows are centred, placeholders take room, and newlines start rows", function()
    local rich = makeRich(300)
    rich.alignType = XGUI.RichAlignType.DESIGN_CENTER
    rich.text = "金金金金金"
    assertEqual(rich.transform:GetChild(0).localPosition.x, 100)

    rich.alignType = XGUI.RichAlignType.LEFT_TOP
    rich.text = '<img path="a.png" customWidth=40 customHeight=10 />金<newline />金'
    local pieces = shown(rich)
    assert(pieces[1]:match("^金@40,"), pieces[1])
    assert(pieces[2]:match("^金@0,"), pieces[2])
    assertEqual(rich.realLineWidth, 20)
    -- The newline's row is 27 high, more than its character.
    assertEqual(rich.realLineHeight, labelOf(rich, "金").preferredHeight // 1 + 27)
end)

test("a click on a piece reports its data, and the next text reuses the labels", function()
    local rich = makeRich(300)
    local heard = {}
    rich.onClickHandler = function(data) heard[#heard + 1] = data end
    rich.text = '<lab txt="金金" data="quest:7" isUnderLine=true color=#00ff00 />'
        .. '<lab txt="银银" data="" isUnderLine=true />铜铜'
    local pieces = shown(rich)
    assertEqual(#pieces, 5)
    assert(pieces[1]:match("^_@"), "the bars go behind the labels")
    step()
    click(labelOf(rich, "金金"))
    click(labelOf(rich, "银银"))
    click(labelOf(rich, "铜铜"))
    assertEqual(heard, { "quest:7" })

    local children = rich.transform.childCount
    rich.text = "金"
    assertEqual({ #shown(rich), rich.transform.childCount }, { 1, children })
end)

test("colours are read from hexadecimal digits, or are white", function()
    local cases = {
        { "#ff8800", Color(1, 136 / 255, 0, 1) },
        { "f80", Color(1, 136 / 255, 0, 1) },
        { "##00FF00", Color(0, 1, 0, 1) },
        { "zz00ff00", Color(0, 1, 0, 1) },
        { "12345", Color(1, 1, 1, 1) },
        { "", Color(1, 1, 1, 1) },
        { "-1-1-1", Color(0, 0, 0, 1) },
    }
    for _, case in ipairs(cases) do
        assertColor(XGUI.LRichText.StringToColor(case[1]), case[2], case[1])
    end
end)

test("rich text looks right in Chinese and English", function()
    local screen = require "drawing.screen"
    screen.start(360, 240)
    local canvas = makeCanvas()
    makeBox(canvas, "Paper", 0, 0, 360, 240):GetComponent(Engine.Image).color = Color(0.95, 0.93, 0.88, 1)
    local node = Engine.SceneNode("Rich", canvas.transform)
    node.transform.anchoredPosition = Vector2(-170, 110)
    local rich = node:AddComponent(XGUI.LRichText)
    rich.maxLineWidth = 340
    rich.defaultLabColor = "#333333"
    rich.text = '<lab txt="任务：" color=#aa2200 size=24 />前往'
        .. '<lab txt="长安城" color=#0066cc isUnderLine=true data="city:1" />'
        .. '找到<lab txt="李大娘" isOutLine=true outLineColor=#ffffff color=#cc6600 />，领取奖励。<newline />'
        .. 'Quest: bring the <lab txt="golden key" isGradient=true topColor=#ffdd00 bottomColor=#aa5500 size=24 /> '
        .. 'back to the old mill, where everything began. A long sentence wraps, with punctuation!'
    step(2)
    screen.capture()
end)

test("a label taken twice in one frame keeps its last outline", function()
    local rich = makeRich()
    rich.text = '<lab txt="金" isOutLine=true />'
    rich.text = '<lab txt="金" />'
    rich.text = '<lab txt="金" isOutLine=true outLineColor=#ff0000 />'
    step()
    local outline = labelOf(rich, "金").sceneNode:GetComponent(Engine.Outline)
    assert(outline and outline.enabled)
    assertColor(outline.effectColor, Color(1, 0, 0, 1))
end)
