-- A cut-scene character made of plain templates: a skeleton, meshes that name their bones, a
-- weapon for the right hand and companions for bones.
local avatar = {}

avatar.Body, avatar.Head, avatar.RWeapon, avatar.Wings = 1, 2, 3, 5

local function mesh(name)
    return ([[{"name": "%s", "components": [{"type": "XAvatarSkinned", "m_XAvatarBoneData": "bones.asset"}],
        "children": [{"name": "Skin", "components": [{"type": "SkinnedMeshRenderer"}]}]}]]):format(name)
end

avatar.files = {
    ["bones.asset"] = [[{"type": "XAvatarBoneData", "m_RootBoneName": "Hips",
        "m_BoneNames": ["Hips", "Spine", "", "Hand.R", "Tail"]}]],
    ["skl.preset"] = [[{"name": "Skeleton", "children": [{"name": "Hips", "children": [
        {"name": "Spine", "children": [{"name": "Hand.R"}, {"name": "Spine"}]}, {"name": "Off", "active": false}]}]}]],
    ["body.preset"] = mesh("Body"),
    ["head.preset"] = mesh("Head"),
    ["main_head.preset"] = mesh("MainHead"),
    ["wings.preset"] = mesh("Wings"),
    ["sword.preset"] = [[{"name": "Sword"}]],
    ["story.controller"] = [[{"states": {"idle": {"placeholder": "idle"}}}]],
    ["body_eff.preset"] = [[{"name": "Companions",
        "children": [{"name": "Spine_boneeff"}, {"name": "Nowhere_boneeff"}]}]],
}

--- The cut-scene: one character of a body, a head taken from the main avatar when asked, a sword in
--- the right hand and wings of its own.
avatar.files["cast.preset"] = [[{"name": "Cast", "children": [{"name": "Hero", "components": [
    {"type": "XSCreateStoryAvatar", "enabledCustomLight": true, "customLigthDirction": [0, -1, 0], "avatarParts": [
        {"ptype": "Body", "sklPreset": "skl.preset", "meshPreset": "body.preset", "boneEffect": "body_eff.preset",
         "controller": "story.controller"},
        {"ptype": "Head", "attType": "Body", "meshPreset": "head.preset", "isCopyMain": true},
        {"ptype": "RWeapon", "attType": "Body", "attBoneName": "Hand.R", "meshPreset": "sword.preset"},
        {"ptype": "Wings", "attType": "Body", "meshPreset": "wings.preset", "isCopyMain": true},
        {"ptype": "Body", "meshPreset": "head.preset"}]}]}]}]]

avatar.files["shadowed.preset"] = [[{"name": "Shadowed", "components": [{"type": "XSCreateStoryAvatar",
    "isShadows": true, "avatarParts": [{"ptype": "Body", "sklPreset": "skl.preset", "meshPreset": "body.preset"}]}]}]]

--- The names of the bones that a renderer was given.
function avatar.boneNames(renderer)
    local names = {}
    for i, bone in ipairs(renderer.bones) do names[i] = bone.sceneNode.name end
    return names
end

--- Expects the warnings that the cast's skeleton and bone list give.
function avatar.expectWarnings()
    expectLog("XStoryAvatarPart::get_allBones repeat name Spine")
    allowLog("XAvatarPart::UpdateBones allBones not exist Tail")
end

return avatar
