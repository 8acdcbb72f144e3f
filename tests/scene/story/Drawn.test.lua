local story = require "story"
local hero = require "scene.avatar.avatar"
local screen = require "drawing.screen"
local V = Engine.Vector3

local sample = testFolder .. "/../../../sample/assets/"
local shaders = { "Default-Texture", "Grey", "CharacterStandardXray", "CharacterFur", "CharacterMatCap",
    "FastShadowsProj", "FastShadowsProjCollect" }
local world = { "CharacterStandard.shader", "hero_skeleton.glb", "hero_body.glb", "hero_body.mat", "hero_head.glb",
    "hero_head.mat", "hero_mask.png" }

local function readFile(path)
    local file <close> = assert(io.open(path, "rb"))
    return file:read("a")
end

--- The sample's hero, body and head, as a cut-scene character, with the character shaders, registered;
--- with the game's interface when asked.
local function install(withInterface)
    for _, name in ipairs(shaders) do
        story.files[name .. ".shader"] = readFile(sample .. "shaders/" .. name .. ".shader")
    end
    for _, name in ipairs(world) do story.files[name] = readFile(sample .. "world/" .. name) end
    for _, name in ipairs({ "hero_bones.asset", "hero_skl.preset", "hero_body.preset", "hero_head.preset" }) do
        story.files[name] = hero.files[name]
    end
    story.files["hero_story.preset"] = [[{"name": "HeroStory", "children": [{"name": "Hero", "components": [
        {"type": "XSCreateStoryAvatar", "avatarParts": [
            {"ptype": "Body", "sklPreset": "hero_skl.preset", "meshPreset": "hero_body.preset"},
            {"ptype": "Head", "attType": "Body", "meshPreset": "hero_head.preset"}]}]}]}]]
    story.files["double_story.preset"] = [[{"name": "DoubleStory", "children": [{"name": "Hero", "components": [
        {"type": "XSCreateStoryAvatar", "avatarParts": [
            {"ptype": "Body", "sklPreset": "hero_skl.preset", "meshPreset": "hero_body.preset", "isCopyMain": true},
            {"ptype": "Head", "attType": "Body", "meshPreset": "hero_head.preset"}]}]}]}]]
    story.start(withInterface or false)
    local loader = XShader.InitShaders()
    waitUntil(function() return loader:IsDone() end)
    assert(XShader.isInitSuccessful)
end

test("a cut-scene character is drawn in the light of the scene, and in its own once the scripts give one", function()
    install()
    screen.start(240, 320)
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    camera.backgroundColor = Engine.Color(0.55, 0.74, 0.92, 1)
    camera.transform.position = V(1.6, 1.4, 3.2)
    camera.transform:LookAt(V(0, 0.95, 0))
    Engine.Lighting.ambientColor = Engine.Color(0.3, 0.3, 0.35, 1)
    local sun = Engine.SceneNode("Sun"):AddComponent(Engine.Light)
    sun.transform.eulerAngles = V(40, 210, 0)

    local component, reports = story.component()
    component:LoadAsset("hero_story.preset")
    waitUntil(function() return reports.completes > 0 end)
    step(2)
    local body = component.storyAvatar:GetComponent(XStoryAvatar):GetPart(1)
    local function chest()
        local at = camera:WorldToScreenPoint(body:GetBone("Chest").position)
        return screen.capture():GetPixel(math.floor(at.x), math.floor(at.y))
    end
    local sky, lit = camera.backgroundColor, chest()
    assert(math.abs(lit.r - sky.r) + math.abs(lit.b - sky.b) > 0.3, "the body is drawn")

    -- A light from behind leaves the front in the ambient light alone.
    component:SetCustomLight(true, V(0, 0, 1))
    step()
    local shaded = chest()
    assert(lit.r + lit.g + lit.b - (shaded.r + shaded.g + shaded.b) > 0.1,
        ("the front darkens: %s, then %s"):format(tostring(lit), tostring(shaded)))
end)

test("the main avatar's double in a cut-scene wears the main avatar's dye", function()
    install(true)
    local main = Engine.SceneNode("Main"):AddComponent(XAvatar)
    local mainBody = main:AddPart(1, "hero_skl.preset", "hero_body.preset")
    waitUntil(function() return mainBody.doneMeshPath == "hero_body.preset" end)
    local dye = XAvatar.AvatarColor()
    dye.clothesColor, dye.baldricColor, dye.metalColor = "2F6FD8", "E0C040", "C8D0DC"
    main.avatarColor = dye
    main:Update_Avatar_Color()
    XAvatar.main = main
    screen.start(240, 320)
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    camera.backgroundColor = Engine.Color(0.55, 0.74, 0.92, 1)
    camera.transform.position = V(0, 1.3, 2.4)
    camera.transform:LookAt(V(0, 1.2, 0))
    Engine.Lighting.ambientColor = Engine.Color(0.5, 0.5, 0.55, 1)

    local component, reports = story.component()
    component:LoadAsset("double_story.preset")
    waitUntil(function() return reports.completes > 0 end)
    step(2)
    local body = component.storyAvatar:GetComponent(XStoryAvatar):GetPart(1)
    local tunic = body.skinnedMeshRenderer.sharedMaterial
    assertEqual({ tunic:GetColor("_MultiColorR"), tunic:IsKeywordEnabled("_MULTICOLOR") },
        { Engine.Color(0x2f / 255, 0x6f / 255, 0xd8 / 255, 1), true })
    -- Drawn, the tunic is the main avatar's blue, not the template's red.
    local at = camera:WorldToScreenPoint(body:GetBone("Spine").position + V(0, 0.02, 0.1))
    local cloth = screen.capture():GetPixel(math.floor(at.x), math.floor(at.y))
    assert(cloth.b > cloth.r + 0.15, ("the tunic is dyed blue: %s"):format(tostring(cloth)))
end)
