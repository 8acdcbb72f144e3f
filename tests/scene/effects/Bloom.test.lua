local effects, screen = require "effects", require "drawing.screen"

local Level = QualityManager.QualityLevel

local function glow()
    return effects.at(screen.capture(), 27, 50)
end

test("a UI bloom glows only above Middle, and not at all while bloom is turned off", function()
    local camera = effects.start()
    QualityManager.SetQuality(Level.Middle, false, false)
    XOptimizeUtility.BloomQualityInit(camera.sceneNode, true)
    local quality = camera.sceneNode:GetComponent(BloomQuality)
    local bloom = quality.bloomPlus
    assertEqual({ quality.isUI, quality.bloom, bloom.enabled }, { true, nil, true })
    assertEqual(bloom.screenBlendShader.name, "Hidden/BlendForBloom")
    -- Made by code, it ran its rule before `isUI` was set; the next change follows it.
    local parameter = XGUI.XGUIAvatar.BloomParameter()
    parameter.bloomIntensity, parameter.bloomThreshold = 1.5, 0.25
    parameter.bloomBlurIterations, parameter.sepBlurSpread = 3, 2
    quality.bloomParameter = parameter
    assertEqual({ bloom.bloomIntensity, bloom.bloomThreshold, bloom.bloomBlurIterations, bloom.sepBlurSpread },
        { 1.5, 0.25, 3, 2 })

    QualityManager.SetQuality(Level.High)
    assert(bloom.enabled)
    local bright = glow()
    assert(bright > 0.05, "glow " .. bright)
    QualityManager.SetQuality(Level.Middle)
    assertEqual({ bloom.enabled, glow() }, { false, 0 })

    QualityManager.SetQuality(Level.Shigh)
    quality.bloomActive = false
    assertEqual({ bloom.enabled, glow() }, { false, 0 })
    quality.bloomActive = true
    assert(bloom.enabled)
end)

test("a scene camera's bloom keeps its own switch; the oldest interface gets the fast bloom", function()
    local camera = effects.start()
    Engine.Device.graphicsDeviceType = Engine.GraphicsDeviceType.OpenGLES2
    local quality = camera.sceneNode:AddComponent(BloomQuality)
    local bloom = quality.bloom
    assertEqual({ quality.bloomPlus, bloom.threshold, bloom.fastBloomShader.name },
        { nil, 1, "X_Shader/P_PosEffect/FastBloom" })
    bloom.threshold = 0.2
    bloom.enabled = false
    QualityManager.SetQuality(Level.Shigh)
    assertEqual(bloom.enabled, false)
    bloom.enabled = true
    QualityManager.SetQuality(Level.SLow)
    assert(bloom.enabled)
    assert(glow() > 0.05)

    quality:Destroy()
    step()
    QualityManager.SetQuality(Level.High)
    assert(bloom.enabled)
end)
