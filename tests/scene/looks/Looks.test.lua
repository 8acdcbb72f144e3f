local looks = require "looks"

local Color, Vector4 = Engine.Color, Engine.Vector4
local Scene = XGame.Scene

--- Steps the agents as the entity steps them, on the fight clock, for that many seconds.
local function run(agents, seconds)
    for _ = 1, math.ceil(seconds * 30) do
        step()
        for _, agent in ipairs(agents) do agent:Update(Engine.Time.delta, Engine.Time.now) end
    end
end

local function flashValues(material)
    return { material:GetColor("_FlashColor"), material:GetFloat("_ColorRange"), material:GetFloat("_MatCapPower") }
end

local function agentOn(class, renderer)
    local agent = class()
    agent.renderer = renderer
    return agent
end

test("two bodies flashing on one material leave it as it was", function()
    looks.install()
    local first, second = looks.part(looks.hero(), "Body"), looks.part(looks.hero(2, 0), "Body")
    local material = first.sharedMaterial
    assertEqual(second.sharedMaterial, material)
    material:SetFloat("_MatCapPower", 1.5)
    local original = flashValues(material)
    local a, b = agentOn(Scene.EtReflectiveAgent, first), agentOn(Scene.EtReflectiveAgent, second)

    a:PlayHitWither(2, 0.2)
    assertEqual(flashValues(material), { Color.white, 2, 3 })
    run({ a, b }, 0.1)
    b:PlayHitWither(2, 0.5)
    run({ a, b }, 0.2)
    -- The first flash is over, but the material is still the second body's, flashing.
    assertEqual({ a.autoClearTime, b.autoClearTime > 0 }, { 0, true })
    assertEqual(flashValues(material), { Color.white, 2, 3 })
    run({ a, b }, 0.4)
    assertEqual(flashValues(material), original)

    -- A lasting colour holds against hits, and a reset ends it too.
    a:OnReflective(1, 0.75)
    a:PlayHitWither(2, 0.1)
    assertEqual(flashValues(material), { Color.red, 0.75, 3 })
    b:OnReflective(3, 0.5)
    a:Reset()
    assertEqual(flashValues(material)[1], Color.yellow)
    b:Clean()
    assertEqual({ flashValues(material), b.renderer }, { original, nil })
end)

test("a material with only back-light properties flashes through them", function()
    looks.install({ ["Scatter.shader"] = [[@shader Test/Scatter
@property color _DiffuseScatteringColor 0.1 0.2 0.3 1
@property float _DiffuseScatteringOffset 0.5
@property float _DiffuseScatteringExponent 2
@property vector _DiffuseScatteringDir 0 1 0 0
@pass opaque
@fragment
vec4 Fragment() { return _DiffuseScatteringColor; }
]] })
    local body = looks.part(looks.hero(), "Body")
    body.sharedMaterial = looks.material("Test/Scatter")
    local material = body.sharedMaterial
    local function values()
        return { material:GetColor("_DiffuseScatteringColor"), material:GetFloat("_DiffuseScatteringOffset"),
            material:GetFloat("_DiffuseScatteringExponent"), material:GetVector("_DiffuseScatteringDir") }
    end
    local original = values()
    local agent = agentOn(Scene.EtReflectiveAgent, body)
    agent:OnReflective(2, 5)
    -- The offset is stored in single precision.
    assertNear(material:GetFloat("_DiffuseScatteringOffset"), 0.1)
    local flashed = values()
    assertEqual({ flashed[1], flashed[3], flashed[4] }, { Color.green, 9, Vector4(0, 1, 0, 0) })
    agent:CanelReflective()
    assertEqual(values(), original)
end)

test("the dissolve loads once, runs from 0 to 1 in two seconds and stays", function()
    looks.install()
    local body = looks.part(looks.hero(), "Body")
    local own = body.sharedMaterial
    local agent = agentOn(Scene.EtDeadDissolveAgent, body)
    agent:PlayDissovle(Color(0, 0, 1, 1))
    agent:PlayDissovle(Color(0, 0, 0, 0))
    agent:PlayDissovle(Color(0, 1, 0, 1))
    waitUntil(function() return agent.breflective end)
    local dissolve = body.sharedMaterial
    assertEqual({ dissolve.name, dissolve:GetColor("_DissolveEdgeColor"), dissolve:GetFloat("_DissolveThreshold") },
        { "Custom_DissolveEffect", Color(0, 1, 0, 1), 0 })
    run({ agent }, 1)
    assertNear(dissolve:GetFloat("_DissolveThreshold"), 0.5, 0.03)
    run({ agent }, 1.5)
    assertEqual({ agent.autoTime >= 1, dissolve:GetFloat("_DissolveThreshold") }, { true, agent.autoTime })
    agent:Reset()
    assertEqual({ body.sharedMaterial, agent.breflective, agent.autoTime }, { own, false, 0 })
end)

test("a body reset while its dissolve loads does not dissolve when the load arrives", function()
    looks.install()
    local body = looks.part(looks.hero(), "Body")
    local own = body.sharedMaterial
    local agent = agentOn(Scene.EtDeadDissolveAgent, body)
    agent:PlayDissovle(Color(0, 0, 0, 0))
    agent:Reset()
    local loader = AssetManagement.AssetUtility.LoadAsset("Custom_DissolveEffect.mat", Engine.Material)
    waitUntil(function() return loader:IsDone() end)
    step()
    assertEqual({ body.sharedMaterial, agent.breflective }, { own, false })
    -- The material it brought is used by the next death, with the default red edge.
    agent:PlayDissovle(Color(0, 0, 0, 0))
    assertEqual({ body.sharedMaterial.name, agent.pColor }, { "Custom_DissolveEffect", Color.red })
    agent:Clean()
    assertEqual({ body.sharedMaterial, agent.renderer }, { own, nil })
end)

test("the ghost eye swaps the body's material and gives it back, also when cleaned", function()
    looks.install()
    local body = looks.part(looks.hero(), "Body")
    local own = body.sharedMaterial
    local texture = Engine.Texture2D(2, 2)
    own.mainTexture = texture
    local agent = agentOn(Scene.EtGhostEyeAgent, body)
    agent:PlayGhostEye()
    local ghost = body.sharedMaterial
    assertEqual({ ghost.shader.name, ghost.mainTexture, agent.isGhostEye },
        { "X_Shader/D_Effect/GhostEye", texture, true })
    agent:Reset()
    assertEqual({ body.sharedMaterial, agent.isGhostEye }, { own, false })
    agent:PlayGhostEye()
    assertEqual(body.sharedMaterial, ghost)
    -- A pooled body comes back as itself.
    agent:Clean()
    assertEqual({ body.sharedMaterial, agent.renderer }, { own, nil })
end)

test("back-light profiles apply by scene name and restore the values from before", function()
    looks.install()
    local hero = looks.hero()
    local body = looks.part(hero, "Body")
    local material = body.sharedMaterial
    local function profile(scene, color)
        local data = body.sceneNode:AddComponent(Scene.DiffuseData)
        data.scene, data.color, data.exponent, data.offset, data.dirction = scene, color, 4, 0.3, Vector4(0, 0, -1, 0)
        return data
    end
    profile("field", Color(1, 0.5, 0, 1))
    profile("field", Color(0, 0, 1, 1))
    profile("town", Color(0, 1, 0, 1))
    local agent = agentOn(Scene.EtDiffuseAgent, body)
    assertEqual({ #agent.diffuse_config, agent:Had("town"), agent:Had("cave"), agent:Appy("cave"), agent:Appy("") },
        { 3, true, false, false, false })
    local before = material:GetColor("_DiffuseScatteringColor")
    assertEqual(agent:Appy("field"), true)
    assertEqual({ material:GetColor("_DiffuseScatteringColor"), material:GetFloat("_DiffuseScatteringExponent"),
        material:GetVector("_DiffuseScatteringDir") }, { Color(1, 0.5, 0, 1), 4, Vector4(0, 0, -1, 0) })
    local record = hero:GetComponent(Scene.DiffuseData)
    assertEqual(record.scene, "old_diffuse")

    agent:Restore()
    step()
    assertEqual({ material:GetColor("_DiffuseScatteringColor"), EngineExtension.IsNull(record), agent:Appy("field") },
        { before, true, false })
end)
