local Color, Scene = Engine.Color, Engine.Scene

local function finish(request)
    waitUntil(function() return request.isDone end)
    return request
end

test("a scene brings its light, fog, ambient colour and lightmaps", function()
    local baked = Engine.Texture2D(2, 2)
    local bundle = openFiles({
        ["baked.png"] = baked:EncodePng(),
        ["field.engine"] = [[{"nodes": [{"name": "Sun", "rotation": [50, 30, 0],
                "components": [{"type": "Light", "intensity": 0.75, "color": [1, 0.9, 0.8, 1]}]}],
            "lighting": {"fog": true, "fogColor": [0.5, 0.6, 0.7, 1], "fogStartDistance": 10,
                "fogEndDistance": 60, "ambientColor": [0.3, 0.3, 0.4, 1], "lightmaps": ["baked.png"]}}]],
        ["typo.engine"] = '{"nodes": [], "lighting": {"fogColour": [1, 1, 1, 1]}}',
    })
    finish(bundle:LoadSceneAsync("field.engine"))
    assertEqual({ Engine.Fog.enabled, Engine.Fog.color, Engine.Fog.startDistance, Engine.Fog.endDistance },
        { true, Color(0.5, 0.6, 0.7, 1), 10, 60 })
    assertEqual(Engine.Lighting.ambientColor, Color(0.3, 0.3, 0.4, 1))
    assertEqual({ #Engine.Lighting.lightmaps, Engine.Lighting.lightmaps[1].name }, { 1, "baked" })
    assertEqual(Engine.Light.sun.intensity, 0.75)

    expectLog("typo.engine: Lighting: SceneLighting: fogColour")
    finish(bundle:LoadSceneAsync("typo.engine"))
    assertEqual(Scene.active.name, "field")
end)

test("scripts reach skinning, projectors, water, render texture formats and shader detail", function()
    local node = Engine.SceneNode("Hero")
    local skinned = node:AddComponent(Engine.SkinnedMeshRenderer)
    local bone = Engine.SceneNode("Bone").transform
    skinned.bones = { bone, node.transform }
    skinned.rootBone = bone
    assertEqual({ #skinned.bones, skinned.bones[1], skinned.rootBone }, { 2, bone, bone })
    skinned.bones = {}
    assertEqual(#skinned.bones, 0)

    local projector = node:AddComponent(Engine.Projector)
    projector.orthographic, projector.ignoreLayers = true, ~(1 << 11)
    assertEqual({ projector.orthographic, projector.ignoreLayers }, { true, ~(1 << 11) })

    local water = node:AddComponent(Engine.Water)
    water.waterMode = Engine.WaterMode.Refractive
    assertEqual(water.waterMode, 2)

    local texture = Engine.RenderTexture(8, 8, 0, Engine.RenderTextureFormat.RGB565)
    assertEqual(texture.format, Engine.RenderTextureFormat.RGB565)

    local shader = Engine.Shader.FindBuiltIn("Engine/Lit")
    Engine.Shader.globalMaximumDetail = 100
    shader.maximumDetail = 300
    assertEqual({ Engine.Shader.globalMaximumDetail, shader.maximumDetail }, { 100, 300 })
    Engine.Shader.EnableKeyword("_WEATHER_SNOW")
    assert(Engine.Shader.IsKeywordEnabled("_WEATHER_SNOW"))
end)
