local screen, stage = require "drawing.screen", require "stage"
local Color, Rect, Vector2 = Engine.Color, Engine.Rect, Engine.Vector2

local swapShader = [[
@shader Effects/Swap
@property float _Gain 0
@keywords SWAP
@pass canvas
@fragment
vec4 Fragment() {
#ifdef SWAP
    return BaseColor().grba * _Gain;
#else
    return BaseColor();
#endif
}]]

--- Two pixels: red below blue.
local function makePicture()
    local texture = Engine.Texture2D(1, 2)
    texture:SetPixel(0, 0, Color.red)
    texture:SetPixel(0, 1, Color.blue)
    return texture
end

test("a picture gives a texture, a sprite and the parts in its settings", function()
    local bundle = openFiles({
        ["photo.JPG"] = makePicture():EncodeJpeg(),
        ["sheet.png"] = makePicture():EncodePng(),
        ["sheet.png.import"] = [[{"wrap": "Repeat", "pixelsPerUnit": 2, "pivot": [0, 1],
            "sprites": {"top": {"rect": [0, 1, 1, 1]}}}]],
    })
    local texture, whole = bundle:Load("sheet.png"), bundle:Load("sheet.png", Engine.Sprite)
    assertEqual({ texture.name, texture.wrap }, { "sheet", Engine.TextureWrap.Repeat })
    assertEqual(texture:GetPixel(0, 0), Color.red)
    assertEqual({ whole.texture, whole.rect, whole.pivot }, { texture, Rect(0, 0, 1, 2), Vector2(0, 1) })
    local top = bundle:Load("sheet.png#top")
    assertEqual({ top.name, top.rect, top.pixelsPerUnit }, { "top", Rect(0, 1, 1, 1), 2 })

    local request = bundle:LoadAsync("photo.JPG")
    waitUntil(function() return request.isDone end)
    assertEqual(request.asset.size, Vector2(1, 2))
end)

test("a template draws with its meshes, materials, shaders and sprites", function()
    stage.start()
    local bundle = openFiles({
        ["sheet.png"] = makePicture():EncodePng(),
        ["sheet.png.import"] = [[{"filter": "Nearest",
            "sprites": {"top": {"rect": [0, 1, 1, 1], "pixelsPerUnit": 0.1}}}]],
        ["swap.shader"] = swapShader,
        ["swap.mat"] = [[{"shader": "swap.shader", "keywords": ["SWAP"],
            "properties": {"_Gain": 1, "_MainTex": "sheet.png"}}]],
        ["white.mat"] = '{"shader": "Engine/Opaque"}',
        ["page.mesh"] = '{"rect": [0, 0, 40, 100], "columns": 4}',
        ["wedge.mesh"] = '{"positions": [[50, 0, 0], [50, 50, 0], [100, 0, 0]], "indices": [0, 1, 2]}',
    })
    instantiate([=[{"children": [
        {"components": [{"type": "MeshRenderer", "mesh": "page.mesh", "materials": ["swap.mat"]}]},
        {"components": [{"type": "MeshRenderer", "mesh": "wedge.mesh", "materials": ["white.mat"]}]},
        {"position": [80, 80, 0], "components": [{"type": "SpriteRenderer", "sprite": "sheet.png#top"}]}]}]=])
    screen.assertShows({
        { 20, 25, Color.green }, { 20, 75, Color.blue }, { 60, 10, Color.white }, { 90, 40, Color.black },
        { 84, 76, Color.blue }, { 86, 80, Color.black },
    })
    assertEqual(bundle:Load("swap.shader").name, "Effects/Swap")
end)

test("a drawn picture gives its pixels back unless its settings keep them readable", function()
    stage.start()
    local bundle = openFiles({
        ["kept.png"] = makePicture():EncodePng(), ["kept.png.import"] = '{"readable": true}',
        ["dropped.png"] = makePicture():EncodePng(),
    })
    local kept, dropped = bundle:Load("kept.png"), bundle:Load("dropped.png")
    assertEqual({ kept.isReadable, dropped.isReadable, dropped:GetPixel(0, 1) }, { true, false, Color.blue })
    for index, texture in ipairs({ kept, dropped }) do
        local renderer = stage.sprite(Engine.SpriteRenderer, 40 * index, 40, 20, 20)
        renderer.sprite = Engine.Sprite(texture, Rect(0, 0, 1, 2), Vector2.zero, 1)
    end
    screen.assertShows({ { 45, 45, Color.red }, { 85, 45, Color.red } })
    assertEqual(kept:GetPixel(0, 1), Color.blue)
    assertRaises('the pixels of "dropped" were given back', function() dropped:GetPixel(0, 0) end)
    assertRaises("given back", function() dropped:EncodePng() end)
end)

test("a bad file is logged with its name and place, and gives nil", function()
    local picture = makePicture():EncodePng()
    local cases = {
        { "cut.png", picture:sub(1, 45), "" },
        { "text.jpg", "not a picture", "" },
        { "typo.png", picture, "filtre: unknown setting", '{"filtre": "Nearest"}' },
        { "wide.png", picture, "sprites: a: the sprite's rectangle", '{"sprites": {"a": {"rect": [0, 0, 9, 9]}}}' },
        { "odd.shader", "@shader Odd\n@pass sideways", "" },
        { "bare.mat", "{}", "shader: missing" },
        { "lost.mat", '{"shader": "lost.shader"}', "shader: " },
        { "typo.mat", '{"shader": "Engine/Sprite", "properties": {"_Colour": 1}}', "properties: _Colour: " },
        { "index.mesh", '{"positions": [[0, 0, 0]], "indices": [0, 0, -1]}', "an index is not one" },
        { "huge.mesh", '{"columns": 2000000000}', "a grid has" },
        { "uvs.mesh", '{"uvs": [[0, 0]]}', "uvs: 1 values for 4 vertices" },
        { "list.mesh", "[]", "" },
    }
    for _, case in ipairs(cases) do
        local name, bytes, mistake, settings = table.unpack(case)
        local bundle = openFiles({ [name] = bytes, [name .. ".import"] = settings })
        expectLog(name .. ": " .. mistake)
        assertEqual(bundle:Load(name), nil, name)
        bundle:Unload(true)
    end
end)
