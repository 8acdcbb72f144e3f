local effects, screen = require "effects", require "drawing.screen"

local Color = Engine.Color

local orange, blue = Color(1, 0.5, 0, 1), Color(0, 0.5, 1, 1)

-- The colour of the white square's middle.
local function square()
    return screen.capture():GetPixel(50, 50)
end

local function start()
    local files = {
        ["rampA.png"] = effects.ramp(Color.black, blue):EncodePng(),
        ["rampB.png"] = effects.ramp(Color.black, Color.green):EncodePng(),
    }
    local camera = effects.start(files)
    local ramp = XOptimizeUtility.CreateCorrectionRamp(camera.sceneNode)
    ramp.textureRamp = effects.ramp(Color.black, orange)
    return camera, ramp
end

test("the colour ramp recolours the picture, its replacement overriding the scene's ramp while set", function()
    local _, ramp = start()
    assertEqual(ramp.shader.name, "X_Shader/P_PosEffect/ColorCorrectionEffect")
    screen.assertShows({ { 50, 50, orange }, { 5, 5, Color.black } })

    ramp.replaceTextureRamp = effects.ramp(Color.black, blue)
    ramp.saturation, ramp.replaceSaturation = 1, 0
    local grey = square()
    assertNear(grey.r, grey.b, 0.02)
    ramp.replaceSaturation = 7
    screen.assertShows({ { 50, 50, blue } })

    ramp.replaceTextureRamp = nil
    screen.assertShows({ { 50, 50, orange } })
end)

test("a ramp swapped in by name is held while shown and given back when swapped or cleared", function()
    local camera, ramp = start()
    local replace = camera.sceneNode:AddComponent(CCRampReplace)
    step()
    replace.replaceSaturation = 1
    replace.assetName = "rampA.png"
    replace.assetName = "rampA.png"
    waitUntil(function() return ramp.replaceTextureRamp ~= nil end)
    assertEqual(Test.Game.CountReferences("rampA.png"), 1)
    screen.assertShows({ { 50, 50, blue } })

    replace.assetName = "rampB.png"
    waitUntil(function() return Test.Game.CountReferences("rampB.png") == 1 end)
    assertEqual(Test.Game.CountReferences("rampA.png"), 0)
    screen.assertShows({ { 50, 50, Color.green } })

    replace.assetName = ""
    assertEqual({ ramp.replaceTextureRamp, Test.Game.CountReferences("rampB.png") }, { nil, 0 })
    screen.assertShows({ { 50, 50, orange } })

    -- Back to one held already by the cache, and then the component goes.
    replace.assetName = "rampA.png"
    waitUntil(function() return ramp.replaceTextureRamp ~= nil end)
    replace:Destroy()
    step()
    assertEqual(Test.Game.CountReferences("rampA.png"), 0)
end)

test("a ramp named again while another loads is held once", function()
    local camera, ramp = start()
    local replace = camera.sceneNode:AddComponent(CCRampReplace)
    step()
    replace.assetName = "rampA.png"
    waitUntil(function() return ramp.replaceTextureRamp ~= nil end)
    replace.assetName = "rampB.png"
    replace.assetName = "rampA.png"
    step(10)
    assertEqual({ Test.Game.CountReferences("rampA.png"), Test.Game.CountReferences("rampB.png") }, { 1, 0 })
    screen.assertShows({ { 50, 50, blue } })
    replace.assetName = ""
    assertEqual(Test.Game.CountReferences("rampA.png"), 0)
    screen.assertShows({ { 50, 50, orange } })
end)

test("a ramp named before the component starts is only stored", function()
    local camera, ramp = start()
    local replace = camera.sceneNode:AddComponent(CCRampReplace)
    replace.assetName = "rampA.png"
    step(5)
    assertEqual({ replace.assetName, ramp.replaceTextureRamp }, { "rampA.png", nil })
end)

test("a load that ends after its component has gone changes nothing and holds nothing", function()
    local camera = start()
    local replace = camera.sceneNode:AddComponent(CCRampReplace)
    step()
    replace.assetName = "rampB.png"
    replace:Destroy()
    step(10)
    assertEqual(Test.Game.CountReferences("rampB.png"), 0)
end)

test("the lookup table recolours through a strip of slices, or the identity without one", function()
    local camera = effects.start()
    local lookup = camera.sceneNode:AddComponent(XImageEffects.ColorCorrectionLookup)
    lookup.shader = XShader.GetShader("X_Shader/P_PosEffect/ColorCorrectionLookup")
    screen.assertShows({ { 50, 50, Color.white }, { 5, 5, Color.black } })
    assertEqual(lookup.converted3DLut.width, 16)

    -- A table that inverts: slice k holds blue 1 - k / 15, across red and down green inverted too.
    local inverting = effects.texture(256, 16, function(x, y)
        local i, k, j = x % 16, x // 16, 15 - y
        return Color(1 - i / 15, 1 - j / 15, 1 - k / 15, 1)
    end)
    lookup.clutTex = inverting
    screen.assertShows({ { 50, 50, Color.black }, { 5, 5, Color.white } })
    assertEqual({ lookup.converted3DLut.width, lookup.converted3DLut.depth, lookup.oldInstanceId },
        { 16, 16, inverting:GetInstanceID() })

    expectLog("The given 2D texture Flat cannot be used as a 3D LUT.")
    local flat = effects.texture(256, 15, Color.red)
    flat.name = "Flat"
    lookup.clutTex = flat
    screen.assertShows({ { 50, 50, Color.black } })

    expectLog("Couldn't color correct with 3D LUT texture. Image Effect will be disabled.")
    lookup:Convert(nil)
end)
