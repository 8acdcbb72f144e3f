local effects, screen = require "effects", require "drawing.screen"

local Color = Engine.Color
local at = effects.at

-- Inside the square, just outside its edge, and far from it.
local inside, edge, far = { 35, 50 }, { 27, 50 }, { 5, 5 }

local function brightness(picture, spot)
    return at(picture, spot[1], spot[2])
end

test("without effects the stage is a sharp white square on black", function()
    effects.start()
    local picture = screen.capture()
    assertEqual({ brightness(picture, inside), brightness(picture, edge), brightness(picture, far) }, { 1, 0, 0 })
end)

test("each blur softens the square's edge and leaves the far corner dark", function()
    local cases = {
        { "SimpleBlurEffect", function(camera)
            local blur = camera.sceneNode:AddComponent(SimpleBlurEffect)
            blur.BlurRadius = 3
            return blur
        end },
        { "BlurOptimized", function(camera)
            local blur = camera.sceneNode:AddComponent(XImageEffects.BlurOptimized)
            blur.blurShader = XShader.GetShader("X_Shader/P_PosEffect/FastBlur")
            return blur
        end },
        { "BlurOptimized, cheaper passes", function(camera)
            local blur = camera.sceneNode:AddComponent(XImageEffects.BlurOptimized)
            blur.blurShader = XShader.GetShader("X_Shader/P_PosEffect/FastBlur")
            blur.blurType = XImageEffects.BlurOptimized.BlurType.SgxGauss
            return blur
        end },
    }
    local camera = effects.start()
    for _, case in ipairs(cases) do
        local name, make = table.unpack(case)
        local effect = make(camera)
        local picture = screen.capture()
        local inner, outer = brightness(picture, { 31, 50 }), brightness(picture, edge)
        assert(outer > 0.02 and inner < 0.98, ("%s: edge %f / %f"):format(name, inner, outer))
        assert(brightness(picture, far) < 0.01, name)
        effect.enabled = false
    end
end)

test("the radial blurs fade in towards their strength, and out until they switch off", function()
    local camera = effects.start()
    for _, class in ipairs({ RadialBlurEffect2, XImageEffects.RadialBlurEffect }) do
        local blur = camera.sceneNode:AddComponent(class)
        if class == XImageEffects.RadialBlurEffect then
            blur.radialBlurShader = XShader.GetShader("ZotShader/PostEffect/RadialBlurShader2")
        end
        blur.blurFactor = 0.2
        blur.enabled = false
        Test.Effects.SetFightDelta(0.1)
        blur:Show(0.5)
        assert(blur.enabled and blur.bEnabled)
        step(1, 0.1)
        -- A tenth of a second moves it three tenths of the way.
        assertNear(blur.lerpFactor, 0.15, 1e-4)
        step(10, 0.1)
        assertEqual(blur.lerpFactor, 0.5)
        local blurred = screen.capture()
        assert(brightness(blurred, edge) > 0.02, "the square's light spreads out")

        blur:Hide()
        for _ = 1, 40 do
            if not blur.enabled then break end
            step(1, 0.1)
        end
        assertEqual({ blur.enabled, blur.bEnabled, blur.lerpFactor }, { false, false, 0 })
        assertEqual(brightness(screen.capture(), edge), 0)

        -- Shown at 0 it comes on and goes off again in the next frame.
        blur:Show(0)
        assert(blur.enabled)
        step()
        assert(not blur.enabled)
        blur.enabled = false
    end
end)

test("a long frame moves a radial blur straight to its target", function()
    local camera = effects.start()
    local blur = camera.sceneNode:AddComponent(RadialBlurEffect2)
    Test.Effects.SetFightDelta(1 / 3)
    blur:Show(0.8)
    step()
    assertNear(blur.lerpFactor, 0.8, 1e-6)
end)

test("shifts that scripts give the blurs are bounded and never leave an empty texture", function()
    local camera = effects.start()
    local radial = camera.sceneNode:AddComponent(RadialBlurEffect2)
    Test.Effects.SetFightDelta(1)
    radial:Show(1)
    local optimized = camera.sceneNode:AddComponent(XImageEffects.BlurOptimized)
    optimized.blurShader = XShader.GetShader("X_Shader/P_PosEffect/FastBlur")
    for _, shift in ipairs({ 7, 40, -3, 1000 }) do
        radial.downSampleFactor, optimized.downsample = shift, shift
        step()
        local picture = screen.capture()
        assert(brightness(picture, { 50, 50 }) > 0, "shift " .. shift)
    end
end)

test("the distortion moves the square's edge by its noise", function()
    local noise = effects.texture(8, 8, function(x, y)
        return Color((x * 37 % 8) / 7, (y * 53 % 8) / 7, 0, 1)
    end)
    local camera = effects.start({ ["noise.png"] = noise:EncodePng() })
    local distort = camera.sceneNode:AddComponent(DistortEffect)
    distort.AssetName = "noise"
    -- Still noise, first: how far it drifts depends on the time, which loading leaves open.
    distort.DistortStrength, distort.DistortTimeFactor = 0.1, 0
    assertEqual(distort.NoiseTexture, nil)
    local plain = screen.capture()
    -- Its noise is loaded by the name it had when made: the sample's, which this game lacks.
    distort.NoiseTexture = noise
    local picture = screen.capture()
    local function moved(from, to)
        local count = 0
        for y = 10, 90, 2 do
            for x = 10, 90, 2 do
                if at(from, x, y) ~= at(to, x, y) then count = count + 1 end
            end
        end
        return count
    end
    local still = moved(plain, picture)
    assert(still > 3, "moved " .. still)

    -- Scripts may also run its drawing step themselves.
    local source, target = Engine.RenderTexture(100, 100), Engine.RenderTexture(100, 100)
    Engine.Graphics.Blit(plain, source)
    distort:Apply(source, target)
    local drawn, same = target:ReadPixels(), 0
    for y = 10, 90, 2 do
        for x = 10, 90, 2 do
            if at(drawn, x, y) == at(picture, x, y) then same = same + 1 end
        end
    end
    assert(same > 1600, "same " .. same)

    -- Drifted by half its size, the noise moves the edge elsewhere.
    assert(Engine.Time.now > 0)
    distort.DistortTimeFactor = 0.5 / Engine.Time.now
    local drifted = moved(picture, screen.capture())
    assert(drifted > 3, "drifted " .. drifted)
end)

test("the distortion's noise arrives by name; an effect gone before it arrives is left alone", function()
    local noise = effects.texture(4, 4, Color(0.9, 0.1, 0, 1))
    local camera = effects.start({ ["b_bnz_rongjie.png"] = noise:EncodePng() })
    local distort = camera.sceneNode:AddComponent(DistortEffect)
    waitUntil(function() return distort.NoiseTexture ~= nil end)
    assertEqual(distort.NoiseTexture.width, 4)

    -- Now the texture is cached; one made and gone at once must not be touched when it arrives.
    local other = Engine.SceneNode("Other"):AddComponent(Engine.Camera)
    local gone = other.sceneNode:AddComponent(DistortEffect)
    Engine.Object.Destroy(other.sceneNode)
    step(5)
    assert(gone:IsDestroyed())
end)

test("the fast bloom glows past the square, blurring once at low resolution", function()
    local camera = effects.start()
    local bloom = XOptimizeUtility.CreateBloom(camera.sceneNode)
    assertEqual(bloom.fastBloomShader.name, "X_Shader/P_PosEffect/FastBloom")
    bloom.threshold, bloom.intensity, bloom.blurSize = 0.2, 1, 3
    local glow = brightness(screen.capture(), edge)
    assert(glow > 0.05, "glow " .. glow)

    bloom.blurIterations = 3
    assertEqual(bloom:GetIterations(), 3)
    bloom.resolution = XImageEffects.Bloom.Resolution.Low
    assertEqual(bloom:GetIterations(), 1)
    assert(brightness(screen.capture(), edge) > 0.02)

    local plain = brightness(screen.capture(), edge)
    bloom.tonemappingEnabled = true
    local toned = brightness(screen.capture(), edge)
    assert(math.abs(toned - plain) > 0.02, ("tone-mapped %f, plain %f"):format(toned, plain))

    -- Without a blur round the glow stops at the square's shrunk copy; the cheaper set spreads it.
    bloom.tonemappingEnabled, bloom.resolution, bloom.blurSize = false, XImageEffects.Bloom.Resolution.High, 4
    local beyond = { 23, 50 }
    bloom.blurIterations = 0
    local unblurred = brightness(screen.capture(), beyond)
    bloom.blurIterations, bloom.blurType = 1, XImageEffects.Bloom.BlurType.Sgx
    local cheap = brightness(screen.capture(), beyond)
    assert(cheap > unblurred + 0.02, ("cheaper set %f, unblurred %f"):format(cheap, unblurred))
end)

test("an effect whose shader is missing switches off and the picture passes unchanged", function()
    local camera = effects.start()
    local bloom = camera.sceneNode:AddComponent(XImageEffects.Bloom)
    step()
    assertEqual(bloom.enabled, false)
    local simple = camera.sceneNode:AddComponent(SimpleBlurEffect)
    simple.shader = nil
    assertEqual(brightness(screen.capture(), edge), 0)
    assert(simple.enabled)
end)
