local quality, screen = require "quality", require "drawing.screen"

local Vector3, Vector4, Color = Engine.Vector3, Engine.Vector4, Engine.Color
local Level = QualityManager.QualityLevel
local Weather = XEnvironmentSetting.WeatherType

local scene = "X_Shader/B_Scene/"
local shaders = {
    { "Light BlinnPhong" }, { "Light BlinnPhong RSKY" }, { "Light BlinnPhong RSKY Weather", weather = true },
    { "Light BlinnPhong RMC" }, { "Light BlinnPhong Terrain" }, { "Light BlinnPhong Terrain Weather", weather = true },
    { "Building-Full-PBR" }, { "Terrain-Full-PBR" }, { "t4m_terrain01" },
}

--- A stage of one tilted panel per shader in a row, lit by the sun, with the scene's environment.
local function stage()
    quality.install()
    screen.start(720, 160)
    local camera = quality.camera(Vector3(0, 0, -3.2), Vector3(0, 0, 0))
    quality.sun()
    local environment = Engine.SceneNode("Environment"):AddComponent(XEnvironmentSetting)
    environment.hfogColor = Color(1, 0, 1, 1)
    environment.hfogStart, environment.hfogEnd = -100, -99
    environment.pointLightColor = Color(0, 0, 0, 1)
    environment.weatherFadeSpeed = 100
    local panels = {}
    for i, entry in ipairs(shaders) do
        local x = (i - (#shaders + 1) / 2) * 1.25
        panels[i] = quality.panel(scene .. entry[1], Vector3(x, 0, 0), 1.1, 0.5)
    end
    step()
    return camera, environment, panels
end

--- The colour at the middle of each panel.
local function colours(camera, panels)
    step()
    local picture = screen.capture()
    local seen = {}
    for i, panel in ipairs(panels) do
        local at = camera:WorldToScreenPoint(panel.transform.position)
        seen[i] = picture:GetPixel(math.floor(at.x), math.floor(at.y))
    end
    return seen
end

local function differ(a, b)
    return math.abs(a.r - b.r) + math.abs(a.g - b.g) + math.abs(a.b - b.b) > 0.03
end

--- Fails unless `changed` holds between each panel's colour before and after `change`.
local function expectChange(what, camera, panels, change, changed, only)
    local before = colours(camera, panels)
    change()
    local after = colours(camera, panels)
    for i, entry in ipairs(shaders) do
        if not only or entry[only] then
            assert(changed(before[i], after[i]),
                ("%s: %s stays %s, now %s"):format(what, entry[1], before[i], after[i]))
        end
    end
end

test("every scene shader shows the environment's colour, height fog, point light and weather", function()
    local camera, environment, panels = stage()
    expectChange("environment colour", camera, panels, function() environment.envColor = Color(0.3, 1, 1, 1) end,
        function(a, b) return b.r < a.r - 0.05 and differ(a, b) end)
    environment.envColor = Color(1, 1, 1, 1)
    expectChange("height fog", camera, panels, function() environment.hfogStart, environment.hfogEnd = -1, 1 end,
        function(a, b) return b.r > a.r + 0.05 and b.g < a.g + 0.01 and b.b > a.b + 0.05 end)
    environment.hfogStart, environment.hfogEnd = -100, -99
    expectChange("point light", camera, panels, function()
        environment.pointTarget = camera.transform
        environment.pointLightPos = Vector4(0, 0, 0, 20)
        environment.pointLightColor = Color(0, 1, 0, 1)
    end, function(a, b) return b.g > a.g + 0.05 end)
    environment.pointLightColor = Color(0, 0, 0, 1)
    expectChange("snow", camera, panels, function()
        environment.weatherType = Weather.SNOW
        step(3)
    end, function(a, b) return b.r > a.r + 0.1 and b.b > a.b + 0.1 end, "weather")
    -- Half faded, the snow lies half as thick.
    local full = colours(camera, panels)
    expectChange("half snow", camera, panels, function()
        environment.weatherFadeSpeed = 0
        environment.weatherFadeValue = 0.5
    end, function(a, b) return b.r < a.r - 0.05 end, "weather")
    local half = colours(camera, panels)
    environment.weatherType, environment.weatherFadeValue = Weather.NONE, 0
    local none = colours(camera, panels)
    for i, entry in ipairs(shaders) do
        if entry.weather then assertNear(half[i].b, (full[i].b + none[i].b) / 2, 0.03) end
    end
    environment.weatherFadeSpeed = 100
    expectChange("rain", camera, panels, function()
        environment.weatherType = Weather.WATER
        step(3)
    end, differ, "weather")
    screen.capture()
end)

test("every scene shader draws differently at each of its levels of detail", function()
    local camera, environment, panels = stage()
    environment.pointLightPos = Vector4(0, 0, -3, 12)
    environment.pointLightColor = Color(0.4, 0.3, 0.1, 1)
    local function detail(value)
        return function()
            for _, entry in ipairs(shaders) do XShader.GetShader(scene .. entry[1]).maximumDetail = value end
        end
    end
    detail(300)()
    expectChange("detail 300 to 200", camera, panels, detail(200), differ)
    expectChange("detail 200 to 100", camera, panels, detail(100), differ)
end)

test("putting the environment out clears its fog and colour, and the water shader follows the water's mode", function()
    local camera, environment, panels = stage()
    local plain = colours(camera, panels)
    environment.envColor = Color(0.3, 0.6, 1, 1)
    environment.hfogStart, environment.hfogEnd = -1, 1
    step()
    environment.enabled = false
    local cleared = colours(camera, panels)
    for i, entry in ipairs(shaders) do
        assert(not differ(plain[i], cleared[i]), ("%s: %s, was %s"):format(entry[1], cleared[i], plain[i]))
    end

    -- A lake seen from above, whose mode follows the level.
    for _, panel in ipairs(panels) do panel.sceneNode:SetActive(false) end
    camera.transform.position = Vector3(0, 2, -3)
    camera.transform:LookAt(Vector3(0, 0, 0))
    local lake = quality.panel(scene .. "Water", Vector3(0, 0, 0), 6)
    lake.transform.eulerAngles = Vector3(90, 0, 0)
    lake.sharedMaterial:SetColor("_Color", Color(0.12, 0.32, 0.42, 0.8))
    -- Water mirrors the layers other than its own.
    lake.sceneNode.layer = 4
    lake.sceneNode:AddComponent(Engine.Water)
    lake.sceneNode:AddComponent(WaterQuality)
    local red = quality.panel(scene .. "Light BlinnPhong", Vector3(0, 1, 2), 2)
    red.sharedMaterial:SetColor("_Color", Color(1, 0.1, 0.1, 1))
    local seen = {}
    for i, level in ipairs({ Level.Low, Level.Middle, Level.High }) do
        quality.set(level)
        step()
        local picture = screen.capture()
        local at = camera:WorldToScreenPoint(Vector3(0, 0, 0.5))
        seen[i] = picture:GetPixel(math.floor(at.x), math.floor(at.y))
    end
    assert(differ(seen[1], seen[2]) and differ(seen[2], seen[3]) and differ(seen[1], seen[3]),
        ("simple %s, reflective %s, refractive %s"):format(seen[1], seen[2], seen[3]))
    -- The red panel shows in the reflective lake.
    assert(seen[2].r > seen[1].r + 0.05, ("simple %s, reflective %s"):format(seen[1], seen[2]))
end)
