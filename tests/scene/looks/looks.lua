-- The sample's hero and character shaders, installed as a game ships them, for trying looks on.
local looks = {}

local Vector3 = Engine.Vector3

local sample = testFolder .. "/../../../sample/assets/"
local shaders = { "Default-Texture", "Grey", "CharacterStandardXray", "CharacterFur",
    "CharacterMatCap", "FastShadowsProj", "FastShadowsProjCollect", "GhostEye", "DissolveEffect" }
local world = { "CharacterStandard.shader", "hero.glb", "hero.glb.import", "hero.preset", "hero_body.mat",
    "hero_head.mat", "hero_weapon.mat", "hero_wings.mat", "hero_mask.png" }

local function readFile(path)
    local file <close> = assert(io.open(path, "rb"))
    return file:read("a")
end

--- Installs the shaders, the dissolve material, the hero and the extra files, which win over the
--- sample's of the same name, and waits for the shader registry.
function looks.install(files)
    files = files or {}
    for _, name in ipairs(shaders) do
        files[name .. ".shader"] = readFile(sample .. "shaders/" .. name .. ".shader")
    end
    files["Custom_DissolveEffect.mat"] = readFile(sample .. "shaders/Custom_DissolveEffect.mat")
    for _, name in ipairs(world) do files[name] = files[name] or readFile(sample .. "world/" .. name) end
    Test.Looks.Install(files)
    local loader = XShader.InitShaders()
    waitUntil(function() return loader:IsDone() end)
    assert(XShader.isInitSuccessful)
end

--- Waits for the asset and returns its loader.
function looks.load(name, type)
    local loader = assert(AssetManagement.AssetUtility.LoadAsset(name, type))
    waitUntil(function() return loader:IsDone() end)
    assertEqual(loader.Error or "", "")
    return loader
end

--- A hero standing at (x, 0, z).
function looks.hero(x, z)
    local hero = looks.load("hero.preset", Engine.SceneNode):Instantiate(nil)
    hero.transform.position = Vector3(x or 0, 0, z or 0)
    return hero
end

--- The skinned renderer of the hero's part ("Body", "Head", "Weapon" or "Wings").
function looks.part(hero, name)
    return hero.transform:Find(name).sceneNode:GetComponent(Engine.SkinnedMeshRenderer)
end

--- A material on a registered shader.
function looks.material(shaderName)
    return Engine.Material((assert(XShader.GetShader(shaderName), shaderName)))
end

return looks
