local screen, stage = require "drawing.screen", require "stage"
local Color, Vector3 = Engine.Color, Engine.Vector3

test("sorting order comes before queue, and queue before distance", function()
    stage.start()
    local near, far = stage.patch(Color.red, 0, 0, 100, 100), stage.patch(Color.green, 0, 0, 100, 100)
    far.transform.position = Vector3(0, 0, 5)
    screen.assertShows({ { 50, 50, Color.red } })
    far.material.renderQueue = near.sharedMaterial.renderQueue + 1
    screen.assertShows({ { 50, 50, Color.green } })
    near.sortingOrder, near.color = 1, Color(1, 0, 0, 0.5)
    stage.wall(Color.blue, -1, 0, 0, 20, 100)
    screen.assertShows({ { 50, 50, Color(0.5, 0.5, 0) }, { 10, 50, Color.blue } })
end)

test("a sprite mask cuts the renderers in its range", function()
    stage.start()
    local mask = stage.sprite(Engine.SpriteMask, 0, 0, 50, 100)
    local inside, outside = stage.patch(Color.red, 0, 0, 100, 50), stage.patch(Color.green, 0, 50, 100, 50)
    inside.maskInteraction = Engine.MaskInteraction.VisibleInside
    outside.maskInteraction, outside.sortingOrder = Engine.MaskInteraction.VisibleOutside, 9
    screen.assertShows({
        { 49, 25, Color.red }, { 50, 25, Color.black }, { 49, 75, Color.black }, { 50, 75, Color.green },
    })
    mask.hasCustomRange, mask.backSortingOrder, mask.frontSortingOrder = true, -1, 5
    screen.assertShows({ { 25, 25, Color.red }, { 25, 75, Color.green } })
end)

test("its own material is copied once, and keeps its values across shaders", function()
    local renderer = stage.wall(Color.red, 0, 0, 0, 1, 1)
    local shared = renderer.sharedMaterial
    local own = renderer.material
    assert(own ~= shared and renderer.material == own)
    own:SetFloat("_Glow", 2)
    assertEqual({ own:HasProperty("_Glow"), shared:GetFloat("_Glow") }, { false, 0 })
    own.shader = Engine.Shader("@shader Glow\n@property float _Glow 1\n@pass opaque\n@fragment\n"
        .. "vec4 Fragment() { return vec4(_Glow); }")
    assertEqual({ own:HasProperty("_Glow"), own:GetFloat("_Glow") }, { true, 2 })
end)

test("keywords, globals and the level of detail choose what a shader draws", function()
    stage.start()
    local material = stage.wall(Color.red, 0, 0, 0, 100, 100).material
    material.shader = Engine.Shader([[
@shader Choice
@keywords LIT
@detail 200
@pass opaque
@fragment
uniform vec4 _Light;
#ifdef LIT
vec4 Fragment() { return _Light; }
#else
vec4 Fragment() { return vec4(1.0); }
#endif
@detail 100
@pass opaque
@fragment
vec4 Fragment() { return vec4(0.0, 0.0, 1.0, 1.0); }]])
    screen.assertShows({ { 50, 50, Color.white } })
    material:EnableKeyword("LIT")
    Engine.Shader.SetGlobalColor("_Light", Color.green)
    screen.assertShows({ { 50, 50, Color.green } })
    material.shader.maximumDetail = 150
    screen.assertShows({ { 50, 50, Color.blue } })
end)

test("a shader that does not compile is logged once and the frame goes on", function()
    stage.start()
    stage.wall(Color.red, 0, 0, 0, 50, 100).material.shader =
        Engine.Shader("@shader Broken\n@pass opaque\n@fragment\nvec4 Fragment() { return nothing; }")
    stage.patch(Color.green, 50, 0, 50, 100)
    expectLog('The shader "Broken" does not compile')
    screen.capture()
    screen.assertShows({ { 25, 50, Color(1, 0, 1) }, { 75, 50, Color.green } })
    assertEqual(countLog("Broken"), 1)
end)

test("what is destroyed, or has no sensible size, draws nothing", function()
    local camera = stage.start()
    stage.wall(Color.red, 0, 0, 0, 100, 100).mesh:Destroy()
    stage.wall(Color.red, 0, 0, 0, 0 / 0, 100)
    local patch = stage.patch(Color.red, 0, 0, 100, 100)
    patch.sprite = Engine.Sprite(Engine.Texture2D(100, 100))
    patch.sprite.texture:Destroy()
    step()
    screen.assertShows({ { 50, 50, Color.black } })

    camera.backgroundColor = Color.red
    for _, width in ipairs({ -1, 0 / 0 }) do
        camera.viewport = Engine.Rect(1, 0, width, 1)
        screen.assertShows({ { 50, 50, Color.black } })
    end
end)

test("a damaged picture is logged by name, and a huge one is refused", function()
    local file = Engine.Texture2D(8, 8):EncodePng()
    assertEqual(Engine.Texture2D.Decode(file, "whole").width, 8)
    expectLog('Cannot load the picture "cut"')
    assertEqual(Engine.Texture2D.Decode(file:sub(1, 45), "cut"), nil)
    assertRaises("100000", Engine.Texture2D, 100000, 100000)
    assertRaises("-1", Engine.RenderTexture, -1, 4)
end)

test("a shader reads a 3D texture with three coordinates", function()
    stage.start()
    local table = Engine.Texture3D(2, 2, 2)
    table.filter = Engine.TextureFilter.Nearest
    table:SetPixel(1, 0, 1, Color.green)
    assertEqual({ table.depth, table:GetPixel(1, 0, 1), table:GetPixel(0, 0, 0) }, { 2, Color.green, Color.clear })
    assertRaises("outside the texture", table.GetPixel, table, 0, 2, 0)
    local wall = stage.wall(Color.white, 0, 0, 0, 100, 100)
    wall.sharedMaterial = Engine.Material(Engine.Shader([[
@shader Test/Volume
@property texture3d _Table
@pass opaque
@fragment
vec4 Fragment() { return vec4(texture(_Table, vec3(0.75, 0.25, 0.75)).rgb, 1.0); }]]))
    wall.sharedMaterial:SetTexture("_Table", table)
    screen.assertShows({ { 50, 50, Color.green } })
end)

test("drawing names the graphics device after the driver's renderer", function()
    assertEqual(Engine.Device.graphicsDeviceName, "")
    stage.start()
    screen.assertShows({})
    assert(Engine.Device.graphicsDeviceName ~= "", "the device page would show no renderer")
end)

test("the line shader blends by the numbers of its _SrcBlend and _DstBlend", function()
    stage.start()
    stage.wall(Color.red, 1, 0, 0, 100, 100)
    local lines = stage.wall(Color.white, 0, 0, 0, 50, 100)
    lines.sharedMaterial = Engine.Material(Engine.Shader.FindBuiltIn("Hidden/Internal-Colored"))
    lines.sharedMaterial:SetFloat("_SrcBlend", 5)
    lines.sharedMaterial:SetFloat("_DstBlend", 10)
    screen.assertShows({ { 25, 50, Color.white }, { 75, 50, Color.red } })
    -- Zero and one keep what lies beneath; destination colour and zero multiply by it.
    lines.sharedMaterial:SetFloat("_SrcBlend", 0)
    lines.sharedMaterial:SetFloat("_DstBlend", 1)
    screen.assertShows({ { 25, 50, Color.red } })
    lines.sharedMaterial:SetFloat("_SrcBlend", 2)
    lines.sharedMaterial:SetFloat("_DstBlend", 0)
    screen.assertShows({ { 25, 50, Color.red } })
end)
