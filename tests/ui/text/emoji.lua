-- Emoji atlases for the tests of emoji text: atlas 3 has "smile" in red and "cool" in green.
local emoji = {}

local Color = Engine.Color

emoji.red, emoji.green = Color(1, 0, 0, 1), Color(0, 1, 0, 1)

local function readFile(path)
    local file = assert(io.open(path, "rb"))
    local bytes = file:read("a")
    file:close()
    return bytes
end

local function makeAtlas()
    local texture = Engine.Texture2D(32, 16)
    for x = 0, 31 do
        for y = 0, 15 do texture:SetPixel(x, y, x < 16 and emoji.red or emoji.green) end
    end
    return texture:EncodePng()
end

local atlas = [==[{"type": "XGUI.EmojiText.SpriteAsset", "Id": 3, "IsStatic": true, "TexSource": "emoji.png",
    "ListSpriteGroup": [
        {"Tag": "smile", "Size": 24, "Width": 1, "ListSpriteInfor": [{"Uv": [[0, 1], [0.5, 1], [0.5, 0], [0, 0]]}]},
        {"Tag": "smile", "Size": 90, "ListSpriteInfor": [{"Uv": [[0, 0], [0, 0], [0, 0], [0, 0]]}]},
        {"Tag": "empty", "ListSpriteInfor": []},
        {"Tag": "cool", "Size": 24, "Width": 1, "ListSpriteInfor": [{"Uv": [[0.5, 1], [1, 1], [1, 0], [0.5, 0]]}]}]}]==]

--- Installs a game with the atlas and the shaders, and registers the shaders.
function emoji.install()
    Test.Game.Install({
        ["emoji.png"] = makeAtlas(),
        ["emoji.asset"] = atlas,
        ["Default-Texture.shader"] = readFile(testFolder .. "/../assets/game/assets/shaders/Default-Texture.shader"),
        ["Emoji.shader"] = readFile(testFolder .. "/../../sample/assets/shaders/Emoji.shader"),
    })
    local loader = XShader.InitShaders()
    waitUntil(function() return loader:IsDone() end)
end

--- A registry with the layer of atlas 3 over `count` texts of that width, stacked from the top.
function emoji.makeChat(count, width, fontSize)
    local texts = {}
    for i = 1, count do
        texts[i] = ([[{"name": "Line%d", "rect": {"anchoredPosition": [0, %d], "sizeDelta": [%d, 30]},
            "components": [{"type": "XInlineText", "fontSize": %d, "color": [0, 0, 0, 1]}]}]]):format(
            i, 60 - 40 * i, width or 300, fontSize or 20)
    end
    local chat = instantiate(([[{"name": "Chat", "rect": {"sizeDelta": [320, 240]},
        "components": [{"type": "Image", "color": [1, 1, 1, 1]},
            {"type": "XInlineManager", "_spriteGraphics": ["./Layer"]}],
        "children": [%s, {"name": "Layer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
            "components": [{"type": "SpriteGraphic", "m_TemplateAsset": "emoji.asset", "id": 3,
                "size": 30, "width": 1}]}]}]]):format(table.concat(texts, ", ")), makeCanvas().transform)
    local lines = {}
    for i = 1, count do lines[i] = chat.transform:Find("Line" .. i):GetComponent(XGUI.EmojiText.XInlineText) end
    return chat:GetComponent(XGUI.EmojiText.XInlineManager), lines
end

return emoji
