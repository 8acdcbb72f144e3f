local effects, screen = require "effects", require "drawing.screen"

local Color, Vector3 = Engine.Color, Engine.Vector3
local at = effects.at

--- The stage's camera with a `CameraResolution`, shown by a raw image over the whole screen.
local function start()
    local camera = effects.start()
    local image = makeBox(makeCanvas(), "View", 0, 0, 100, 100, Engine.RawImage):GetComponent(Engine.RawImage)
    image.color = Color(1, 1, 1, 0)
    local resolution = camera.sceneNode:AddComponent(CameraResolution)
    resolution.rawImage = image
    return camera, resolution, image
end

test("the render scale is bounded to 0.1 to 1", function()
    local _, resolution = start()
    for _, case in ipairs({ { 0.05, 0.1 }, { 2, 1 }, { 0.5, 0.5 } }) do
        resolution.scaleFactor = case[1]
        assertNear(resolution.scaleFactor, case[2], 1e-6)
    end
end)

test("at a reduced scale the camera draws into a smaller texture that the raw image shows", function()
    local camera, resolution, image = start()
    resolution.scaleFactor = 0.25
    step()
    local texture = camera.target
    assertEqual({ texture.width, texture.height, texture.name }, { 25, 25, "CameraResolution.m_RenderTexture" })
    assertEqual({ image.texture, image.color }, { texture, Color.white })
    screen.assertShows({ { 50, 50, Color.white }, { 5, 5, Color.black } })

    -- Unchanged, the texture stays; back at 1 the camera draws to the screen again.
    step()
    assertEqual(camera.target, texture)
    resolution.scaleFactor = 1
    step()
    assertEqual({ camera.target, image.texture, image.color.a }, { nil, nil, 0 })
    screen.assertShows({ { 50, 50, Color.white }, { 5, 5, Color.black } })
end)

test("a still is one blurred frame of half the screen, with the camera off until it is left", function()
    local camera, resolution, image = start()
    step()
    resolution.blurSize, resolution.blurIterations = 2, 2
    resolution.isCapture = true
    assertEqual(camera.enabled, false)
    local still = image.texture
    assertEqual({ still.width, still.height, image.color }, { 50, 50, Color.white })
    local picture = screen.capture()
    assert(at(picture, 27, 50) > 0.02 and at(picture, 33, 50) < 0.98, "the square's edge is soft")
    assert(at(picture, 50, 50) > 0.9)

    -- The still stands while the square moves away, and setting it again takes no other.
    local square = Engine.SceneNode.Find("Square")
    square.transform.position = Vector3(200, 200, 0)
    resolution.isCapture = true
    step(3)
    assert(at(screen.capture(), 50, 50) > 0.9)

    resolution.isCapture = false
    assertEqual(camera.enabled, false)
    step()
    assertEqual({ camera.enabled, image.texture, image.color.a }, { true, nil, 0 })
    assertEqual(at(screen.capture(), 50, 50), 0)
end)

test("with captureUpdate the still follows the scene although the camera stays off", function()
    local camera, resolution, image = start()
    resolution.captureUpdate = true
    resolution.isCapture = true
    step()
    assertEqual(camera.enabled, false)
    assert(at(screen.capture(), 50, 50) > 0.9)
    Engine.SceneNode.Find("Square").transform.position = Vector3(200, 200, 0)
    step()
    assertEqual({ camera.enabled, image.color.a }, { false, 1 })
    assert(at(screen.capture(), 50, 50) < 0.1)
end)

test("a still in a reduced view is blurred from the view's own texture, and survives odd shifts", function()
    local camera, resolution, image = start()
    resolution.scaleFactor = 0.5
    step()
    local view = camera.target
    resolution.downsample = 99
    resolution.isCapture = true
    assertEqual(image.texture.width, 50)
    assert(at(screen.capture(), 50, 50) > 0)
    resolution.isCapture = false
    step()
    assertEqual({ camera.target, image.texture }, { view, view })
end)

test("a screenshot comes at the end of the frame and belongs to the caller", function()
    local _, resolution = start()
    local shot
    resolution:StartScreenShoot(function(texture) shot = texture end)
    assertEqual(shot, nil)
    step()
    assertEqual({ shot.width, shot.height }, { 100, 100 })
    assertEqual(shot:GetPixel(50, 50), Color.white)
end)

test("ClearBlur empties the raw image", function()
    local _, resolution, image = start()
    resolution.isCapture = true
    resolution:ClearBlur()
    assertEqual({ image.texture, image.color }, { nil, Color(1, 1, 1, 0) })
end)

test("a bloom layer keeps the effect to its layers and draws the others over it", function()
    local camera = effects.start()
    local glowing = Engine.SceneNode.Find("Square")
    glowing.layer = 8
    local plain = Engine.SceneNode("Plain"):AddComponent(Engine.SpriteRenderer)
    plain.sprite = glowing:GetComponent(Engine.SpriteRenderer).sprite
    plain.transform.position, plain.transform.localScale = Vector3(80, 10, 0), Vector3(10, 10, 1)
    camera.cullingMask = -1
    camera.sceneNode:AddComponent(CameraNotFog)
    local blur = camera.sceneNode:AddComponent(SimpleBlurEffect)
    blur.BlurRadius = 4
    local layer = camera.sceneNode:AddComponent(BloomLayer)
    layer.layer = 1 << 8
    step()
    local second = camera.transform:GetChild(0)
    assertEqual(second.name, "PPECamera" .. layer:GetInstanceID())
    local other = second:GetComponent(Engine.Camera)
    assert(second:GetComponent(CameraNotFog))
    assertEqual({ camera.cullingMask, other.enabled, other.depth, other.clearMode },
        { 1 << 8, true, camera.depth + 1, Engine.ClearMode.Nothing })
    local picture = screen.capture()
    assert(at(picture, 28, 50) > 0.02, "the square is blurred")
    assertEqual({ at(picture, 85, 15), at(picture, 78, 15) }, { 1, 0 }, "the other sprite is sharp")

    blur:Hide()
    step()
    assertEqual({ camera.cullingMask, other.enabled }, { -1, false })
end)

test("a bloom layer follows the camera's own effect over a scripted one, and its aspect", function()
    local camera = effects.start()
    camera.sceneNode:AddComponent(RadialBlurEffect2).enabled = false
    local blur = camera.sceneNode:AddComponent(XImageEffects.BlurOptimized)
    blur.blurShader = XShader.GetShader("X_Shader/P_PosEffect/FastBlur")
    camera.sceneNode:AddComponent(CameraAspect):SetAspect(2, 1)
    local layer = camera.sceneNode:AddComponent(BloomLayer)
    layer.layer = 1 << 8
    step()
    local other = camera.transform:GetChild(0):GetComponent(Engine.Camera)
    assertEqual({ camera.cullingMask, other.enabled }, { 1 << 8, true })
    assertNear(other.aspect, 2, 1e-6)
    blur.enabled = false
    step()
    assertEqual({ camera.cullingMask, other.enabled }, { -1, false })
end)

test("the lighting of a camera holds only while it draws", function()
    local camera = effects.start()
    Engine.Lighting.ambientColor = Color(0.2, 0.2, 0.2, 1)
    Engine.Fog.enabled = true
    local light = camera.sceneNode:AddComponent(CameraGIParameter)
    light.ambientLightColor = Color.red
    local seen
    camera.onBeforeRender:Add(function() seen = { Engine.Lighting.ambientColor, Engine.Fog.enabled } end)
    screen.capture()
    assertEqual(seen, { Color.red, false })
    assertEqual({ Engine.Lighting.ambientColor, Engine.Fog.enabled }, { Color(0.2, 0.2, 0.2, 1), true })
end)

test("the aspect helper holds its camera to one ratio", function()
    local camera = effects.start()
    local aspect = camera.sceneNode:AddComponent(CameraAspect)
    assertNear(camera.aspect, 1280 / 720, 1e-5)
    aspect:SetAspect(4, 2)
    assertNear(camera.aspect, 2, 1e-6)
    aspect:SetAspect(4, 0)
    assertNear(camera.aspect, 2, 1e-6)
end)

test("a world projection renders its camera once, then only while the main camera is near", function()
    local main = effects.start()
    main.sceneNode.tag = "MainCamera"
    local mirror = instantiate([[{"name": "Mirror",
        "children": [{"name": "Eye", "position": [50, 50, -10],
                      "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 50}]}],
        "components": [{"type": "WorldProjection", "m_Camera": "./Eye", "m_TextureSize": 32}]}]])
    local projection = mirror:GetComponent(WorldProjection)
    local eye = mirror.transform:Find("Eye"):GetComponent(Engine.Camera)
    local renders = 0
    eye.onAfterRender:Add(function() renders = renders + 1 end)
    step(3)
    local texture = projection.texture
    assertEqual({ texture.width, texture.name, eye.enabled, eye.target, renders },
        { 32, "__WorldProjection" .. projection:GetInstanceID(), false, texture, 1 })
    assertEqual(texture:ReadPixels():GetPixel(16, 16), Color.white)

    main.transform.position = Vector3(1, 1, 1)
    step(2)
    assertEqual(renders, 3)
end)

test("the text helpers count display width and turn [u] into &", function()
    for _, case in ipairs({ { "ab", 2 }, { "中文", 4 }, { "a?", 3 }, { "", 0 } }) do
        assertEqual(XOptimizeUtility.GetSubStringLen(case[1]), case[2], case[1])
    end
    assertEqual(XOptimizeUtility.GetGsubString("x[u]y"), "x&y")
    assertEqual(XOptimizeUtility.GetGsubString("[u][u"), "&[u")
end)
