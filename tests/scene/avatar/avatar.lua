-- The sample's hero cut into avatar parts: a skeleton template, part meshes that name their bones,
-- clips named after the skeleton, a controller with slots, and companion effects on bones.
local avatar = {}

local sample = testFolder .. "/../../../sample/assets/"
local shaders = { "Default-Texture", "Grey", "CharacterStandardXray", "CharacterFur", "CharacterMatCap",
    "FastShadowsProj", "FastShadowsProjCollect" }
local world = { "CharacterStandard.shader", "hero_skeleton.glb", "hero_body.glb", "hero_head.glb", "hero_weapon.glb",
    "hero_wings.glb", "monster.glb", "hero_body.mat", "hero_head.mat", "hero_weapon.mat", "hero_wings.mat",
    "monster.mat", "hero_mask.png" }

avatar.Body, avatar.Head, avatar.RWeapon, avatar.Wings = 1, 2, 3, 5

local heroBones = { "Hips", "Spine", "Chest", "Neck", "Head", "UpperArm.L", "LowerArm.L", "Hand.L", "UpperArm.R",
    "LowerArm.R", "Hand.R", "Weapon", "UpperLeg.L", "LowerLeg.L", "Foot.L", "UpperLeg.R", "LowerLeg.R", "Foot.R",
    "Wing.L", "Wing.R" }

local function readFile(path)
    local file <close> = assert(io.open(path, "rb"))
    return file:read("a")
end

local function quoted(names)
    local list = {}
    for i, name in ipairs(names) do list[i] = '"' .. name .. '"' end
    return table.concat(list, ", ")
end

--- A clip that turns the spine about y by `degrees` and back.
local function clip(degrees)
    local s = math.sin(math.rad(degrees) / 2)
    local c = math.cos(math.rad(degrees) / 2)
    return ([[{ "length": 1, "wrapMode": "Loop", "curves": [{ "path": "Hips/Spine", "property": "rotation",
        "interpolation": "linear", "times": [0, 0.5, 1], "values": [0, 0, 0, 1, 0, %f, 0, %f, 0, 0, 0, 1] }] }]])
        :format(s, c)
end

--- A companion whose children go to the named bones, each with a trail.
local function companion(bones)
    local children = {}
    for i, bone in ipairs(bones) do
        children[i] = ([[{"name": "%s_boneeff", "components": [{"type": "TrailRenderer"}]}]]):format(bone)
    end
    return ('{"children": [%s]}'):format(table.concat(children, ", "))
end

local function meshPart(model)
    return ([[{"from": "%s", "components": [{"type": "XAvatarSkinned", "m_XAvatarBoneData": "hero_bones.asset"}]}]])
        :format(model)
end

avatar.files = {
    ["hero_bones.asset"] = ([[{"type": "XAvatarBoneData", "m_RootBoneName": "Hips", "m_BoneNames": [%s]}]])
        :format(quoted(heroBones)),
    ["hero_skl.preset"] = [[{"from": "hero_skeleton.glb"}]],
    ["heroine_skl.preset"] = [[{"from": "hero_skeleton.glb"}]],
    ["monster_skl.preset"] = [[{"from": "monster.glb"}]],
    ["hero_body.preset"] = meshPart("hero_body.glb"),
    ["hero_head.preset"] = meshPart("hero_head.glb"),
    -- The head, as made for a skeleton with a spine bone of another name and a tail.
    ["gap_bones.asset"] = ([[{"type": "XAvatarBoneData", "m_RootBoneName": "Hips", "m_BoneNames": [%s, "Tail"]}]])
        :format((quoted(heroBones):gsub('"Spine"', '"Spine.001"'))),
    ["gap_head.preset"] = [[{"from": "hero_head.glb",
        "components": [{"type": "XAvatarSkinned", "m_XAvatarBoneData": "gap_bones.asset"}]}]],
    ["hero_weapon.preset"] = meshPart("hero_weapon.glb"),
    ["hero_wings.preset"] = meshPart("hero_wings.glb"),
    ["hero_body_BoneEffs.preset"] = companion({ "Chest", "Nowhere" }),
    ["hero_wings_BoneEffs.preset"] = companion({ "Wing.L", "Wing.R" }),
    ["hero_weapon_BoneEffs.preset"] = companion({ "Weapon" }),
    ["hero_idle.anim"] = clip(10),
    ["hero_run.anim"] = clip(30),
    ["hero_skill.anim"] = clip(50),
    ["hero_win.anim"] = clip(70),
    ["heroine_idle.anim"] = clip(-10),
    ["monster_idle.anim"] = clip(5),
    ["CharacterInvisible2.shader"] = [[@shader X_Shader/Characters/CharacterInvisible2
@property texture _MainTex white
@property color _Color 1 1 1 1

@pass transparent
@fragment
vec4 Fragment() {
    return texture(_MainTex, vUv) * _Color;
}
]],
    ["AvatarCtrl.controller"] = [[{ "parameters": { "step": { "type": "int", "default": 0 } },
        "states": { "motion_1": { "placeholder": "motion_1" }, "motion_2": { "placeholder": "motion_2" },
                    "motion_3": { "placeholder": "motion_3" }, "other_1": { "placeholder": "other_1" },
                    "other_2": { "placeholder": "other_2" }, "action": { "placeholder": "action" } } }]],
}

--- Installs the parts, the models and the character shaders, and waits for the shader registry.
function avatar.install()
    local files = {}
    for name, text in pairs(avatar.files) do files[name] = text end
    for _, name in ipairs(shaders) do
        files[name .. ".shader"] = readFile(sample .. "shaders/" .. name .. ".shader")
    end
    for _, name in ipairs(world) do files[name] = readFile(sample .. "world/" .. name) end
    Test.Avatars.Install(files)
    local loader = XShader.InitShaders()
    waitUntil(function() return loader:IsDone() end)
    assert(XShader.isInitSuccessful)
end

--- A new avatar at (x, 0, 0), its flags set before any part.
function avatar.make(x, flags)
    local node = Engine.SceneNode("Avatar")
    node.transform.position = Engine.Vector3(x or 0, 0, 0)
    local made = node:AddComponent(XAvatar)
    for key, value in pairs(flags or {}) do made[key] = value end
    return made
end

--- Waits until the part's requested instances are in place.
function avatar.await(part)
    waitUntil(function()
        return (part.skeletonAsset == "" or part.doneSkeletonPath == part.skeletonAsset)
            and (part.meshAsset == "" or part.doneMeshPath == part.meshAsset)
    end)
    step()
end

--- The hero of four parts: body with its skeleton, head, a sword in the right hand, and wings.
function avatar.hero(x, flags)
    local hero = avatar.make(x, flags)
    local parts = {
        body = hero:AddPart(avatar.Body, "hero_skl.preset", "hero_body.preset"),
        head = hero:AddPart(avatar.Head, nil, "hero_head.preset", avatar.Body),
        weapon = hero:AddPart(avatar.RWeapon, nil, "hero_weapon.preset", avatar.Body, "Hand.R"),
        wings = hero:AddPart(avatar.Wings, nil, "hero_wings.preset", avatar.Body),
    }
    for _, p in pairs(parts) do avatar.await(p) end
    return hero, parts
end

--- The nodes named `name` directly under `transform`.
function avatar.countChildren(transform, name)
    local count = 0
    for i = 0, transform.childCount - 1 do
        if transform:GetChild(i).sceneNode.name == name then count = count + 1 end
    end
    return count
end

return avatar
