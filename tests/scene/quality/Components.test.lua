local quality = require "quality"

local Vector3 = Engine.Vector3
local Level = QualityManager.QualityLevel
local MaterialQuality = XSceneMatQuality.MaterialQuality
local Weather = XEnvironmentSetting.WeatherType

local full = { "Building-Full-PBR", "Terrain-Full-PBR", "t4m_terrain01" }

--- The maximum levels of detail of the physically based scene shaders and of the lit ones.
local function details()
    local seen = {}
    for _, name in ipairs(full) do
        seen[#seen + 1] = XShader.GetShader("X_Shader/B_Scene/" .. name).maximumDetail
    end
    for _, name in ipairs(XEnvironmentSetting.shadersName) do
        seen[#seen + 1] = XShader.GetShader(name).maximumDetail
    end
    return seen
end

local function twice(a, b) return { a, a, a, b, b, b, b, b, b } end

test("the scene material quality bounds the scene shaders by level, unless scene materials have their own", function()
    quality.install()
    local root = Engine.SceneNode("XScene")
    local water = Engine.SceneNode("Lake")
    water.transform.parent = root.transform
    water:AddComponent(Engine.MeshRenderer)
    water:AddComponent(Engine.Water)
    local matQuality = root:AddComponent(XSceneMatQuality)
    assertEqual(matQuality.materialQuality, MaterialQuality.None)
    step()
    -- Started at the stored level, Low, and the lake is looked after.
    assertEqual({ matQuality.materialQuality, details() }, { MaterialQuality.Low, twice(100, 200) })
    assert(water:GetComponent(WaterQuality))

    local expected = {
        SLow = { MaterialQuality.Low, twice(100, 200) }, Low = { MaterialQuality.Low, twice(100, 200) },
        Middle = { MaterialQuality.Mid, twice(200, 300) }, High = { MaterialQuality.Hih, twice(300, 300) },
        Shigh = { MaterialQuality.Hih, twice(300, 300) } }
    for _, entry in ipairs(quality.levels) do
        local name, level = table.unpack(entry)
        quality.set(level)
        assertEqual({ matQuality.materialQuality, details() }, expected[name], name)
    end

    -- A custom level for scene materials wins, under whatever name scripts give it.
    QualityManager.SetCustomQuality("GLOBAL_SCENE_MAT_QUALITY", Level.SLow)
    assertEqual(details(), twice(100, 200))
    XScene.GLOBAL_SCENE_MAT_QUALITY = "SCENE_MATS"
    QualityManager.SetCustomQuality("SCENE_MATS", Level.Middle)
    assertEqual(details(), twice(200, 300))

    -- Setting the quality itself applies only a new value.
    XShader.GetShader("X_Shader/B_Scene/Building-Full-PBR").maximumDetail = 1
    matQuality.materialQuality = MaterialQuality.Mid
    assertEqual(XShader.GetShader("X_Shader/B_Scene/Building-Full-PBR").maximumDetail, 1)
    matQuality.materialQuality = MaterialQuality.Hih
    assertEqual(details(), twice(300, 300))

    -- Once destroyed it follows the level no more.
    Engine.Object.Destroy(matQuality)
    step()
    quality.set(Level.SLow)
    assertEqual(details(), twice(300, 300))
end)

test("the scene material quality skips the shaders that the game lacks", function()
    quality.install({ SceneTerrainFullPBR = true, SceneLightBlinnPhongRMC = true })
    Engine.SceneNode("XScene"):AddComponent(XSceneMatQuality)
    step()
    quality.set(Level.High)
    assertEqual(XShader.GetShader("X_Shader/B_Scene/Building-Full-PBR").maximumDetail, 300)
    assertEqual(XShader.GetShader("X_Shader/B_Scene/Terrain-Full-PBR"), nil)
end)

test("marked objects show at the levels they name, on small devices if asked, and always at the top", function()
    Engine.Device.memorySize = 1024
    local root = Engine.SceneNode("XScene")
    local function mark(name, flags, active)
        local node = Engine.SceneNode(name)
        node.transform.parent = root.transform
        local marker = node:AddComponent(ScenneQualityActive)
        for flag, value in pairs(flags) do marker[flag] = value end
        node:SetActive(active ~= false)
        return node
    end
    local nodes = {
        none = mark("none", {}),
        slow = mark("slow", { SLow = true }, false),
        low = mark("low", { Low = true }),
        middle = mark("middle", { Middle = true }),
        high = mark("high", { High = true, Low = true }),
        small = mark("small", { LowMemory = true }),
        tiny = mark("tiny", { LowMemory = true, memorySize = 512 }),
    }
    local function shown()
        local names = {}
        for name, node in pairs(nodes) do
            if node.activeSelf then names[#names + 1] = name end
        end
        table.sort(names)
        return names
    end
    root:AddComponent(XSceneObjQuality)
    step()
    -- At the stored level, Low; a device of exactly 1024 MB counts as small.
    assertEqual(shown(), { "high", "low", "small" })
    local expected = { SLow = { "slow", "small" }, Low = { "high", "low", "small" },
        Middle = { "middle", "small" }, High = { "high", "small" },
        Shigh = { "high", "low", "middle", "none", "slow", "small", "tiny" } }
    for _, entry in ipairs(quality.levels) do
        local name, level = table.unpack(entry)
        quality.set(level)
        assertEqual(shown(), expected[name], name)
    end
    Engine.Device.memorySize = 1025
    quality.set(Level.Middle)
    assertEqual(shown(), { "middle" })
end)

--- An effect with two particle systems, of 100 particles and of 3, `distance` ahead of a main
--- camera at the origin.
local function effect(distance)
    local node = Engine.SceneNode("Effect")
    node.transform.position = Vector3(0, 0, distance)
    local budgets = {}
    for i, count in ipairs({ 100, 3 }) do
        local child = Engine.SceneNode("Particles")
        child.transform.parent = node.transform
        local particles = child:AddComponent(Engine.ParticleSystem)
        particles.maxParticles = count
        budgets[i] = particles
    end
    local lod = node:AddComponent(XSceneEffectLOD)
    return lod, budgets
end

local function counts(budgets) return { budgets[1].maxParticles, budgets[2].maxParticles } end

--- Steps over one frame on which the group looks at the distances.
local function tick() step(10) end

test("scene effects go out beyond their reach, and come back with budgets scaled by closeness", function()
    quality.camera(Vector3(0, 0, 0), Vector3(0, 0, 1))
    local lod, budgets = effect(60)
    tick()
    assertEqual({ lod.active_original, lod.sceneNode.activeSelf, XSceneEffectLODGrop.instance.count },
        { true, false, 1 })
    local cases = { { 5, { 100, 3 } }, { 10, { 80, 2 } }, { 20, { 60, 1 } }, { 30, { 40, 1 } },
        { 45, { 20, 1 } }, { 50, { 20, 1 } } }
    for _, case in ipairs(cases) do
        local distance, expected = table.unpack(case)
        lod.transform.position = Vector3(0, 0, distance)
        tick()
        assertEqual({ lod.sceneNode.activeSelf, counts(budgets) }, { true, expected }, distance)
        lod.transform.position = Vector3(0, 0, 50.01)
        tick()
        assertEqual(lod.sceneNode.activeSelf, false, distance)
    end
    -- Within reach, nothing changes until it leaves and returns.
    lod.transform.position = Vector3(0, 0, 5)
    tick()
    lod.transform.position = Vector3(0, 0, 45)
    tick()
    assertEqual(counts(budgets), { 100, 3 })
end)

test("an effect without a reach counts as at its rim, and destroyed or removed effects are passed over", function()
    quality.camera(Vector3(0, 0, 0), Vector3(0, 0, 1))
    local lod, budgets = effect(0)
    lod.m_distance = 0
    step()
    lod:AdjustmentMaxPartice(0)
    assertEqual(counts(budgets), { 20, 1 })

    local gone = effect(60)
    local kept = effect(60)
    tick()
    assertEqual(XSceneEffectLODGrop.instance.count, 3)
    Engine.Object.Destroy(gone.sceneNode)
    XSceneEffectLODGrop.instance:Remove(kept)
    tick()
    tick()
    assertEqual({ XSceneEffectLODGrop.instance.count, kept.sceneNode.activeSelf }, { 1, false })
    kept.transform.position = Vector3(0, 0, 1)
    tick()
    assertEqual(kept.sceneNode.activeSelf, false)
end)

test("water is drawn simply below Middle, reflective at Middle and refractive above, in low detail", function()
    local water = Engine.SceneNode("Lake"):AddComponent(Engine.Water)
    local waterQuality = water.sceneNode:AddComponent(WaterQuality)
    assertEqual({ waterQuality.water, water.waterMode }, { water, Engine.WaterMode.Simple })
    local expected = { SLow = "Simple", Low = "Simple", Middle = "Reflective", High = "Refractive",
        Shigh = "Refractive" }
    for _, entry in ipairs(quality.levels) do
        local name, level = table.unpack(entry)
        quality.set(level)
        assertEqual(water.waterMode, Engine.WaterMode[expected[name]], name)
    end
    assertEqual({ water.quality, water.fog }, { Engine.WaterDetail.Low, true })
    local interface = instantiate([[{"components": [{"type": "Water"}, {"type": "WaterQuality", "isUI": true}]}]])
    assertEqual(interface:GetComponent(Engine.Water).fog, false)
end)

test("a camera has the shadows and anti-aliasing of the level while it draws, and the renderer's after", function()
    local Settings = Engine.QualitySettings
    Settings.shadows = Engine.ShadowQuality.All
    Settings.shadowResolution = Engine.ShadowResolution.Low
    Settings.antiAliasing = 0
    local camera = quality.camera()
    camera.sceneNode:AddComponent(CameraRendererAmbient)
    local seen
    camera.onBeforeRender:Add(function()
        seen = { Settings.shadows, Settings.shadowResolution, Settings.antiAliasing }
    end)
    local cases = {
        { Level.Low, true, { Engine.ShadowQuality.Disable, Engine.ShadowResolution.Low, 2 } },
        { Level.Middle, true, { Engine.ShadowQuality.HardOnly, Engine.ShadowResolution.High, 2 } },
        { Level.Shigh, false, { Engine.ShadowQuality.All, Engine.ShadowResolution.High, 2 } },
    }
    for _, case in ipairs(cases) do
        local level, useShadows, expected = table.unpack(case)
        quality.set(level)
        CameraRendererAmbient.s_useShadows = useShadows
        step()
        assertEqual(seen, expected, level)
        -- The resolution stays as the camera left it.
        assertEqual({ Settings.shadows, Settings.antiAliasing }, { Engine.ShadowQuality.All, 0 })
    end
end)

test("an adapting camera widens its view on a narrow screen", function()
    require("drawing.screen").start(400, 300)
    local adapting, fixed = quality.camera(), quality.camera()
    adapting.sceneNode:AddComponent(CameraRendererAmbient).isAdpat = true
    fixed.sceneNode:AddComponent(CameraRendererAmbient)
    step()
    -- 4:3 is three quarters of 16:9.
    assertNear(adapting.fieldOfView, 80, 1e-3)
    assertEqual(fixed.fieldOfView, 60)
end)

test("dynamic resolution scales the buffers late in the frame after its factor changes", function()
    local Settings = Engine.QualitySettings
    local camera = quality.camera()
    local resolution = camera.sceneNode:AddComponent(CameraDynamicResolution)
    assert(camera.allowDynamicResolution)
    step()
    assertEqual({ Settings.widthScaleFactor, Settings.heightScaleFactor }, { 1, 1 })
    for _, case in ipairs({ { 0.5, 0.5 }, { 2, 1 }, { -1, 0.01 } }) do
        local factor, expected = table.unpack(case)
        resolution:SetResolution(factor)
        step()
        assertNear(Settings.widthScaleFactor, expected, 1e-6, factor)
        assertNear(Settings.heightScaleFactor, expected, 1e-6, factor)
    end
end)

test("the environment keeps its fog in order, bounds its shaders and fades one weather out before the next", function()
    quality.install()
    local environment = Engine.SceneNode("Environment"):AddComponent(XEnvironmentSetting)
    environment.hfogStart, environment.hfogEnd = 10, 5
    environment.materialQuality = XEnvironmentSetting.MaterialQuality.LOW
    step()
    assertEqual({ environment.hfogStart, environment.hfogEnd, #XEnvironmentSetting.shaders }, { 5, 5, 6 })
    for _, shader in ipairs(XEnvironmentSetting.shaders) do assertEqual(shader.maximumDetail, 100) end
    assertEqual(environment.m_LastmaterialQuality, XEnvironmentSetting.MaterialQuality.LOW)

    -- Rain fades in at the speed per second, once its keywords are on.
    environment.weatherFadeSpeed = 3
    environment.weatherType = Weather.WATER
    step()
    assertEqual({ environment.m_LastWeatherType, Engine.Shader.IsKeywordEnabled("_WEATHER_WETNESS") },
        { Weather.WATER, true })
    waitUntil(function() return environment.weatherFadeValue == 1 end)
    -- Snow waits for the rain to fade, five times as fast, before it takes the keywords.
    environment.weatherType = Weather.SNOW
    local fading = {}
    repeat
        step()
        fading[#fading + 1] = environment.weatherFadeValue
    until environment.m_LastWeatherType == Weather.SNOW
    -- A frame is a thirtieth of a second.
    assertEqual(#fading, 2)
    assertNear(fading[1], 0.5, 1e-5)
    assertEqual(fading[2], 0)
    assertEqual({ Engine.Shader.IsKeywordEnabled("_WEATHER_SNOW"), Engine.Shader.IsKeywordEnabled("_WEATHER_WETNESS") },
        { true, false })
    step()
    assert(environment.weatherFadeValue > 0)
    -- Without a speed the weather changes at once, and none shows no weather.
    environment.weatherFadeSpeed = 0
    environment.weatherType = Weather.NONE
    step()
    assertEqual({ Engine.Shader.IsKeywordEnabled("_WEATHER_SNOW"), environment.m_LastWeatherType },
        { false, Weather.NONE })
end)
