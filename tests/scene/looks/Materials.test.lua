local looks = require "looks"

local Color, Vector3, Vector4 = Engine.Color, Engine.Vector3, Engine.Vector4
local Level = QualityManager.QualityLevel

local standard = "X_Shader/C_Charactar/PBR/Standard"

--- The hero's body with its material component, set up as the avatar sets it up.
local function dressedBody(hero)
    local body = looks.part(hero, "Body")
    local component = body.sceneNode:AddComponent(XMaterialComponent)
    component:Initialize()
    return body, component
end

local function keywords(material)
    return { material:IsKeywordEnabled("_QUALITY_HIGH"), material:IsKeywordEnabled("_QUALITY_MIDDLE"),
        material:IsKeywordEnabled("_QUALITY_LOW") }
end

test("quality keywords follow the showcase, the automatic switch and the avatar's own level", function()
    looks.install()
    local hero = looks.hero()
    local shared = looks.part(hero, "Body").sharedMaterial
    local body, component = dressedBody(hero)
    local HIGH, MIDDLE, LOW = { true, false, false }, { false, true, false }, { false, false, true }
    local cases = {
        { ui = true, level = Level.Low, want = MIDDLE },
        { ui = true, level = Level.Middle, want = HIGH },
        { ui = false, auto = false, level = Level.Shigh, want = LOW },
        { ui = false, auto = true, level = Level.High, want = HIGH },
        { ui = false, auto = true, level = Level.Middle, want = MIDDLE },
        { ui = false, auto = true, level = Level.Low, want = LOW },
        { ui = true, level = Level.Shigh, avatar = Level.Low, want = MIDDLE },
    }
    for index, case in ipairs(cases) do
        QualityManager.SetQuality(case.level, false, false)
        if case.avatar then QualityManager.SetCustomQuality("GLOBAL_AVATAR_QUALITY", case.avatar, false) end
        component.uiShow, component.foceLowQuality = case.ui, case.auto or false
        component:UpdateMaterialKeyword()
        assertEqual(keywords(body.material), case.want, "case " .. index)
    end
    -- The renderer draws its own copy; the asset it was loaded with keeps no keyword.
    assert(body.material ~= shared)
    assertEqual(keywords(shared), { false, false, false })
end)

test("a story avatar's part follows quality changes until it is destroyed", function()
    looks.install()
    QualityManager.SetQuality(Level.Low, false, false)
    local body = looks.part(looks.hero(), "Body")
    local quality = body.sceneNode:AddComponent(XAvatarPartMaterialQuality)
    quality.materialAutoQuality = true
    step()
    assertEqual({ keywords(body.material), quality.quality },
        { { false, false, true }, XAvatarPartMaterialQuality.MaterialQuality.Low })
    QualityManager.SetQuality(Level.Shigh)
    assertEqual({ keywords(body.material), quality.quality },
        { { true, false, false }, XAvatarPartMaterialQuality.MaterialQuality.Hih })
    Engine.Object.Destroy(quality)
    step()
    QualityManager.SetQuality(Level.Middle)
    assertEqual(keywords(body.material), { true, false, false })
end)

test("dye colours fill their slots, and the last call decides the multicolour keyword", function()
    looks.install()
    local body, component = dressedBody(looks.hero())
    local material = body.material
    component:UpdateMaterialColor(1, "ff0000")
    component:UpdateMaterialColor(2, "")
    component:UpdateMaterialColor(3, "00ff0080")
    assertEqual({ material:GetColor("_MultiColorR"), material:GetColor("_MultiColorG") },
        { Color(1, 0, 0, 1), Color(0, 1, 0, 128 / 255) })
    assert(material:IsKeywordEnabled("_MULTICOLOR"))
    component:UpdateMaterialColor(2, "")
    assert(not material:IsKeywordEnabled("_MULTICOLOR"))

    -- Text that is no colour dyes black and clear; a slot beyond the four is ignored.
    component:UpdateMaterialColor(2, "not a colour")
    assertEqual({ material:GetColor("_MultiColorB"), material:IsKeywordEnabled("_MULTICOLOR") },
        { Color(0, 0, 0, 0), true })
    component:UpdateMaterialColor(2, "")
    component:UpdateMaterialColor(7, "ffffff")
    component:UpdateMaterialColor(0, "ffffff", 9)
    assert(not material:IsKeywordEnabled("_MULTICOLOR"))

    -- The head's sub-slots dye its only material; the text is also tried as a hair name.
    local head = looks.part(body.transform.parent.sceneNode, "Head")
    local headComponent = head.sceneNode:AddComponent(XMaterialComponent)
    headComponent:Initialize()
    headComponent:UpdateMaterialColor(0, "0000ff", 2)
    assertEqual(head.material:GetColor("_MultiColorB"), Color(0, 0, 1, 1))
    assertEqual(head.sharedMaterial, head.material)
end)

test("grey and x-ray variants come from the shared material and go back", function()
    looks.install()
    local body, component = dressedBody(looks.hero())
    local material = body.material
    assertEqual(component:UpdateMaterialShader("", "Xray"), true)
    assertEqual({ material.shader.name, material.renderQueue }, { standard .. "Xray", 1999 })
    -- Derived from the shared material each time, so applying twice changes nothing.
    assertEqual(component:UpdateMaterialShader("", "Xray"), true)
    assertEqual(material.shader.name, standard .. "Xray")
    assertEqual(component:UpdateMaterialShader(XShader.SHADER_NAME_GREY, ""), true)
    assertEqual({ material.shader.name, material.renderQueue }, { XShader.SHADER_NAME_GREY, 2000 })
    -- A shader that is not registered leaves the material as it is.
    assertEqual(component:UpdateMaterialShader("X_Shader/C_Charactar/Missing", ""), false)
    assertEqual(material.shader.name, XShader.SHADER_NAME_GREY)
    assertEqual(component:UpdateMaterialShader("", ""), true)
    assertEqual(material.shader.name, standard)
    assertEqual(component:ResetSahder(), false)
end)

test("the custom light reaches only materials that know it", function()
    -- A weapon in the engine's plain material, which has no custom light.
    looks.install({ ["hero_weapon.mat"] = '{"shader": "Engine/Lit"}' })
    local hero = looks.hero()
    local component = hero:AddComponent(XMaterialComponent)
    component:Initialize()
    component:UpdateMaterialLight(true, Vector3(0, -1, 1), Color(1, 0.5, 0.25, 1))
    local body, weapon = looks.part(hero, "Body").material, looks.part(hero, "Weapon").material
    assertEqual({ body:GetFloat("_EnabledCustomLight"), body:GetVector("_LightDir"), body:GetColor("_LightColor") },
        { 1, Vector4(0, -1, 1, 0), Color(1, 0.5, 0.25, 1) })
    assertEqual(weapon:GetFloat("_EnabledCustomLight"), 0)
    assert(not weapon:HasProperty("_EnabledCustomLight"))
    -- Serving several renderers, the component leaves colours alone.
    component:UpdateMaterialColor(1, "ff0000")
    assert(not body:IsKeywordEnabled("_MULTICOLOR"))
    component:UpdateMaterialLight(false, Vector3(0, -1, 0), Color.white)
    assertEqual(body:GetFloat("_EnabledCustomLight"), 0)
end)

test("a hair material applies to the shared material, and a newer request beats a slower load", function()
    local hair = '{"shader": "CharacterStandard.shader", "properties": {"_Color": [%s, 1]}}'
    looks.install({ ["hair_dark.mat"] = hair:format("0.1, 0.1, 0.1"), ["hair_gold.mat"] = hair:format("1, 0.8, 0.2") })
    local body, component = dressedBody(looks.hero())
    component.isUpdateOrder = true
    component:ChangeHairMaterial("hair_gold.mat")
    waitUntil(function() return body.sharedMaterial.name == "hair_gold" end)
    assertEqual({ body.sharedMaterial.renderQueue, XMaterialComponent.hairMaterialList["hair_gold.mat"] },
        { 3001, body.sharedMaterial })

    -- The dark hair is still loading when the cached gold is asked for again: gold stays.
    component:ChangeHairMaterial("hair_dark.mat")
    component:ChangeHairMaterial("hair_gold.mat")
    wait(0.5)
    assertEqual(body.sharedMaterial.name, "hair_gold")

    -- A part destroyed while its hair loads is simply gone.
    local other, second = dressedBody(looks.hero(2, 0))
    second:ChangeHairMaterial("hair_dark.mat")
    Engine.Object.Destroy(other.sceneNode)
    wait(0.5)
    component:ChangeHairMaterial("hair_dark.mat")
    waitUntil(function() return body.sharedMaterial.name == "hair_dark" end)
end)

test("outside the UI fur takes the matcap shader and the standard material's low values", function()
    looks.install()
    local node = Engine.SceneNode("Cloak")
    local renderer = node:AddComponent(Engine.MeshRenderer)
    local standardMaterial = looks.material(standard)
    standardMaterial:SetColor("_LowColor", Color(0.2, 0.4, 0.6, 1))
    standardMaterial:SetFloat("_LowMatCapPower", 2.5)
    local matcap = Engine.Texture2D(2, 2)
    standardMaterial:SetTexture("_LowMatCap", matcap)
    renderer.sharedMaterials = { standardMaterial, looks.material("X_Shader/C_Charactar/Fur/FurUnlit") }
    local component = node:AddComponent(XMaterialComponent)
    component:Initialize()
    component:CheckReplaceFurShader()
    local fur = renderer.materials[2]
    assertEqual({ fur.shader.name, fur:GetColor("_Color"), fur:GetFloat("_MatCapPower"), fur:GetTexture("_MatCap") },
        { "X_Shader/C_Charactar/MatCap/Texture", Color(0.2, 0.4, 0.6, 1), 2.5, matcap })
    -- Putting the own shaders back takes the fur with them, as grey off or a part going to the pool
    -- does; the next fur check brings the substitute back.
    local restores = { function() component:UpdateMaterialShader("", "") end, function() component:Reset() end }
    for _, restore in ipairs(restores) do
        component:UpdateMaterialShader(XShader.SHADER_NAME_GREY, "")
        restore()
        assertEqual(fur.shader.name, "X_Shader/C_Charactar/Fur/FurUnlit")
        component:CheckReplaceFurShader()
        assertEqual(fur.shader.name, "X_Shader/C_Charactar/MatCap/Texture")
    end

    -- In the UI, fur stays fur.
    local shown = Engine.SceneNode("Shown")
    shown:AddComponent(Engine.MeshRenderer).sharedMaterial = looks.material("X_Shader/C_Charactar/Fur/FurUnlit")
    local showcase = shown:AddComponent(XMaterialComponent)
    showcase.uiShow = true
    showcase:Initialize()
    showcase:CheckReplaceFurShader()
    assertEqual(shown:GetComponent(Engine.MeshRenderer).material.shader.name, "X_Shader/C_Charactar/Fur/FurUnlit")
end)
