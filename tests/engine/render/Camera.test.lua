local screen, stage = require "drawing.screen", require "stage"
local Color, Vector3 = Engine.Color, Engine.Vector3

test("cameras draw in depth order, each its own layers and viewport", function()
    local back, front = stage.start(), stage.camera()
    back.depth, back.cullingMask, back.backgroundColor = 1, 1 << 0, Color.blue
    front.depth, front.cullingMask, front.clearMode = 2, 1 << 5, Engine.ClearMode.Depth
    stage.wall(Color.red, 0, 0, 0, 50, 100)
    stage.wall(Color.green, 5, 0, 0, 100, 50).sceneNode.layer = 5
    screen.assertShows({ { 25, 25, Color.green }, { 25, 75, Color.red }, { 75, 75, Color.blue } })

    back.depth, back.viewport = 3, Engine.Rect(0, 0, 0.5, 1)
    screen.assertShows({ { 10, 25, Color.red }, { 40, 25, Color.blue }, { 75, 25, Color.green } })
end)

test("a perspective camera draws a point where it says it is", function()
    local camera = stage.start()
    camera.orthographic = false
    camera.transform.position = Vector3(6, 3, -10)
    camera.transform.eulerAngles = Vector3(5, -15, 0)
    stage.wall(Color.red, 0, -0.5, -0.5, 1, 1)
    local point = camera:WorldToScreenPoint(Vector3.zero)
    local x, y = math.floor(point.x), math.floor(point.y)
    assert(x < 45 and y < 45)
    screen.assertShows({ { x, y, Color.red }, { x + 10, y, Color.black }, { x, y + 10, Color.black } })
    assertNear(camera:ScreenToWorldPoint(point), Vector3.zero)
    local ray = camera:ScreenPointToRay(point)
    assertNear(ray.direction, -ray.origin.normalized)
end)

test("a disabled camera renders into its target on request, bottom row first", function()
    local camera = stage.start()
    camera.enabled, camera.target = false, Engine.RenderTexture(20, 20, 24)
    stage.patch(Color.red, 0, 0, 100, 50)
    camera:Render()
    screen.assertShows({ { 10, 2, Color.red }, { 10, 17, Color.black } }, camera.target:ReadPixels())
    screen.assertShows({ { 50, 25, Color.black } })
end)

test("a replacement shader draws only what carries its tag", function()
    local camera = stage.start()
    stage.wall(Color.red, 0, 0, 0, 50, 100)
    stage.patch(Color.red, 50, 0, 50, 100)
    camera:SetReplacementShader(Engine.Shader([[
@shader Flat
@tag RenderType Opaque
@pass opaque
@fragment
vec4 Fragment() { return vec4(0.0, 1.0, 0.0, 1.0); }]]), "RenderType")
    screen.assertShows({ { 25, 50, Color.green }, { 75, 50, Color.black } })
end)

test("hooks run each frame without a screen, and may fail or destroy the camera", function()
    local camera, calls = stage.camera(), {}
    camera.onBeforeRender = function() calls[#calls + 1] = "before" error("no light") end
    camera.onAfterRender = function() calls[#calls + 1] = "after" camera.sceneNode:Destroy() end
    expectLog("no light")
    step(2)
    assertEqual(calls, { "before", "after" })
end)

test("a camera draws into each format of render texture, which reads back as 8-bit colour", function()
    local camera = stage.start()
    camera.backgroundColor = Color(0.5, 0.5, 0.5, 0.5)
    local Format = Engine.RenderTextureFormat
    -- Half of 15, 31 or 63 steps falls between two: a format with fewer bits misses it.
    local cases = { { Format.ARGB32, 0, 0.5 }, { Format.ARGB4444, 1 / 30, 0.5 },
        { Format.RGB565, 1 / 62, 1 }, { Format.ARGBHalf, 0, 0.5 } }
    for _, case in ipairs(cases) do
        local format, miss, alpha = table.unpack(case)
        camera.target = Engine.RenderTexture(8, 8, 24, format)
        camera:Render()
        local seen = camera.target:ReadPixels():GetPixel(4, 4)
        assertNear(math.abs(seen.r - 0.5), miss, 1 / 255 + 0.001)
        assertNear(seen.a, alpha, miss + 2 / 255)
    end
    -- A texture's descriptor, resized, lends one of its kind.
    local descriptor = camera.target.descriptor
    assertEqual({ descriptor.width, descriptor.colorFormat, descriptor.depthBufferBits }, { 8, Format.ARGBHalf, 24 })
    descriptor.width, descriptor.height = 4, 2
    local lent = Engine.RenderTexture.GetTemporary(descriptor)
    assertEqual({ lent.width, lent.height, lent.format, lent.hasDepth }, { 4, 2, Format.ARGBHalf, true })
    Engine.RenderTexture.ReleaseTemporary(lent)
    local plain = Engine.RenderTexture.GetTemporary(Engine.RenderTextureDescriptor(2, 2, Format.RGB565))
    assertEqual({ plain.format, plain.hasDepth }, { Format.RGB565, false })
    assertEqual(Engine.RenderTexture.GetTemporary(Engine.RenderTextureDescriptor()), nil)

    assertEqual(Engine.RenderTexture.SupportsFormat(Format.ARGBHalf), true)
    Engine.Device.graphicsDeviceType = Engine.GraphicsDeviceType.OpenGLES2
    assertEqual({ Engine.RenderTexture.SupportsFormat(Format.ARGBHalf),
        Engine.RenderTexture.SupportsFormat(Format.RGB565) }, { false, true })
end)
