local emoji = require "ui.text.emoji"
local screen = require "drawing.screen"
local XInlineText = XGUI.EmojiText.XInlineText

local function makeText(width)
    local node = makeBox(makeCanvas(), "Text", 0, 0, width or 300, 100, XInlineText)
    local text = node:GetComponent(XInlineText)
    text.fontSize = 20
    step()
    return text
end

--- The screen point of a place in the text's own space.
local function pointIn(text, x, y)
    Engine.Canvas.ForceUpdate()
    local world = text.transform:TransformPoint(Engine.Vector3(x, y, 0))
    return Engine.ScreenSpace.FromWorldPoint(world, nil)
end

test("tags become links, emoji quads or nothing, and blanks never break", function()
    local text = makeText()
    local cases = {
        { "Hello world", "Hello\u{A0}world" },
        { "ab&x#99&cd", "abcd" },
        { "&Bob#u42&", "Bob" },
        { "&Bob#u42#FF0000&", "<color=#FF0000>Bob</color>" },
        { "&Bob#42#FF0000#junk&", "<color=#FF0000>Bob</color>" },
        { "&Bob#42&!", "!" },
        { "a&b&c#d&e", "ab&ce" },
        { "& #x&", "\u{A0}" },
        { "&#&&#x&", "#&&" },
        { "&&#1&&", "&" },
    }
    for _, case in ipairs(cases) do
        text.text = case[1]
        assertEqual(text.text, case[2], case[1])
    end
    text.text = ""
    assertEqual(text.text, "")
end)

test("a link reports its id and name when any line of it is clicked", function()
    local text = makeText(60)
    local heard = {}
    text.OnHrefClick:Add(function(id, name) heard[#heard + 1] = id .. ":" .. name end)
    text.text = "金&金金金金#u42&"
    step()
    -- Three ideographs a line; the rectangle is 100 high about its centre.
    click(pointIn(text, -20, 38))
    click(pointIn(text, 0, 38))
    click(pointIn(text, 0, 14))
    click(pointIn(text, 25, 14))
    assertEqual(heard, { "u42:金金金金", "u42:金金金金" })
    text.hrefClickBoxScale = 2
    click(pointIn(text, 25, 14))
    assertEqual(#heard, 3)
end)

test("a click beside the links passes to what lies below", function()
    local canvas = makeCanvas()
    local button = makeBox(canvas, "Button", 0, 0, 300, 100):AddComponent(Engine.Button)
    local text = instantiate([[{"rect": {"sizeDelta": [300, 100]},
        "components": [{"type": "XInlineText", "fontSize": 20, "_isPassEvent": true, "_text": "&Go#1x&"}]}]],
        canvas.transform):GetComponent(XInlineText)
    local clicks, links = 0, 0
    button.onClick:Add(function() clicks = clicks + 1 end)
    text.OnHrefClick:Add(function() links = links + 1 end)
    step()
    assertEqual(text.text, "Go")
    click(pointIn(text, -140, 38))
    click(pointIn(text, 0, -30))
    assertEqual({ links, clicks }, { 1, 1 })
end)

test("emoji wait for their atlas, and follow their texts onto one layer", function()
    emoji.install()
    screen.start(320, 240)
    local manager, lines = emoji.makeChat(3)
    lines[1].text = "ab&smile#3&"
    lines[2].text = "&cool#3&&smile#3&"
    assertEqual(lines[1].text, "ab<quad size=30 width=1 />")
    assertEqual(manager.NoRenderText[3], { lines[1], lines[2] })
    waitUntil(function() return manager.IndexSpriteInfo[3] end)
    assertEqual(lines[1].text, "ab<quad size=24 width=1 />")
    assertEqual({ manager.NoRenderText[3], manager.IndexSpriteInfo[3].smile.Size }, { nil, 24 })
    assert(not manager.IndexSpriteInfo[3].empty)
    step(2)

    -- Emoji stand on the baseline, a little low, over the quads that the text leaves for them.
    local function colorAt(line, x)
        local point = line.x and line or pointIn(line, x, 3)
        return screen.capture():GetPixel(math.floor(point.x), math.floor(point.y))
    end
    local function isRed(color) return color.r > 0.9 and color.g < 0.1 end
    local function isGreen(color) return color.g > 0.9 and color.r < 0.1 end
    local quadStart = -150 + math.floor(Engine.TextGenerator.GetPreferredWidth("ab", lines[1]:GetSettings()))
    assert(isRed(colorAt(lines[1], quadStart + 12)), "the first line's smile")
    assert(isGreen(colorAt(lines[2], -150 + 12)) and isRed(colorAt(lines[2], -150 + 36)), "the second line")

    local firstSmile = pointIn(lines[1], quadStart + 12, 3)
    lines[2].text = "no more"
    lines[1].sceneNode:Destroy()
    step(2)
    assert(not isRed(colorAt(lines[2], -150 + 36)), "a text takes its emoji along")
    assert(not isRed(colorAt(firstSmile)), "and so does a destroyed one")
    lines[3].text = "&smile#3&"
    step(2)
    assert(isRed(colorAt(lines[3], -150 + 12)))
    manager:ClearAll()
    step()
    assert(not isRed(colorAt(lines[3], -150 + 12)))
end)

test("an emoji in a line that was cut off is drawn nowhere", function()
    emoji.install()
    screen.start(160, 120)
    local manager, lines = emoji.makeChat(1, 150)
    lines[1].text = "金\n&smile#3&金"
    waitUntil(function() return manager.IndexSpriteInfo[3] end)
    step(2)
    local picture = screen.capture()
    for x = 0, 159, 2 do
        for y = 0, 119, 2 do
            local color = picture:GetPixel(x, y)
            assert(not (color.r > 0.9 and color.g < 0.1), ("an emoji at (%d, %d)"):format(x, y))
        end
    end
    lines[1].text = "金&smile#3&"
    step(2)
    local seen = 0
    picture = screen.capture()
    for x = 0, 159, 2 do
        for y = 0, 119, 2 do
            local color = picture:GetPixel(x, y)
            if color.r > 0.9 and color.g < 0.1 then seen = seen + 1 end
        end
    end
    assert(seen > 50, "the emoji shows once it has room")
end)

test("a chat line shows its emoji and links in Chinese and English", function()
    emoji.install()
    screen.start(320, 240)
    local manager, lines = emoji.makeChat(4, 300, 18)
    lines[1].text = "[世界] &李逍遥#u1001#2266CC&: 今晚一起打副本吗&smile#3&"
    lines[2].text = "[World] &Anna#u1002#CC3322&: sure &cool#3& see &the map#m7#008800&"
    lines[3].text = "欢迎加入 &龙门客栈#g88&，人数 &smile#3&&smile#3&&cool#3&"
    lines[4].text = "plain text with  two blanks, and a lone & sign"
    waitUntil(function() return manager.IndexSpriteInfo[3] end)
    step(3)
    screen.capture()
end)
