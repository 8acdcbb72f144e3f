local story = require "story"
local avatar = require "avatar"
local Game = Test.StoryGame

--- Installs the cast beside the cut-scenes.
local function install(withInterface)
    for name, text in pairs(avatar.files) do story.files[name] = text end
    story.start(withInterface)
end

local function showCast()
    local component, reports = story.component()
    component:LoadAsset("cast.preset")
    waitUntil(function() return reports.completes > 0 end)
    return component
end

test("a cut-scene character is built from its part templates, bound to its bones, with its weapon in hand", function()
    install(false)
    avatar.expectWarnings()
    local component = showCast()
    local hero = component.storyAvatar
    local character = hero:GetComponent(XStoryAvatar)
    local body, head = character:GetPart(avatar.Body), character:GetPart(avatar.Head)
    local weapon = character:GetPart(avatar.RWeapon)
    local skeleton = body.transformSkeleton
    assertEqual({ skeleton.parent, skeleton.localPosition, body.meshSceneNode.activeSelf },
        { hero.transform, Engine.Vector3(0, 0, 0), true })
    -- The first node of a repeated name is the bone; a missing one is left out, the inactive one is no bone.
    local skin = body.skinnedMeshRenderer
    assertEqual({ avatar.boneNames(skin), skin.rootBone, body:GetBone("Off") },
        { { "Hips", "Spine", "Hand.R" }, skeleton:Find("Hips"), nil })
    assertEqual(body:GetBone("Spine"), skeleton:Find("Hips/Spine"))
    -- Without the game interface the head keeps the cut-scene's own, bound to the body's bones.
    assertEqual({ head.meshSceneNode.name, avatar.boneNames(head.skinnedMeshRenderer) },
        { "Head(Clone)", { "Hips", "Spine", "Hand.R" } })
    assertEqual(weapon.transformMesh.parent, skeleton:Find("Hips/Spine/Hand.R"))
    -- Companions go to the bone of their name, or to the skeleton when there is none.
    assertEqual({ skeleton:Find("Hips/Spine/Spine_boneeff") ~= nil, skeleton:Find("Nowhere_boneeff") ~= nil },
        { true, true })
    local animator = body.skeletonSceneNode:GetComponent(Engine.Animator)
    assertEqual(animator.runtimeAnimatorController.name, "story")
    -- A second entry for the body makes no new part.
    assertEqual(#hero:GetComponents(XStoryAvatarPart), 4)
    assertEqual({ #hero:GetComponents(XAvatarPartMaterialQuality) }, { 0 })

    local mesh = body.meshSceneNode
    component:Destroy()
    step()
    assertEqual({ EngineExtension.IsNull(mesh), EngineExtension.IsNull(skeleton) }, { true, true })
end)

test("a part that copies the main avatar takes its finished templates and gives back only what it took", function()
    install(true)
    avatar.expectWarnings()
    local main = Engine.SceneNode("Main"):AddComponent(XAvatar)
    local mainHead = main:AddPart(avatar.Head, nil, "main_head.preset")
    waitUntil(function() return mainHead.doneMeshPath == "main_head.preset" end)
    XAvatar.main = main
    -- The wings are held by someone else: the character, which finds no wings on the main avatar, must leave them be.
    local wingsLoader = AssetManagement.AssetUtility.LoadAsset("wings.preset", Engine.SceneNode)
    waitUntil(function() return wingsLoader:IsDone() end)
    local wings = wingsLoader:Instantiate(nil)
    local headHeld, wingsHeld = Game.RawReferences("main_head.preset"), Game.RawReferences("wings.preset")

    local component = showCast()
    local character = component.storyAvatar:GetComponent(XStoryAvatar)
    local head = character:GetPart(avatar.Head)
    assertEqual({ head.meshSceneNode.name, character:GetPart(avatar.Wings).meshSceneNode.name },
        { "MainHead(Clone)", "Wings(Clone)" })
    assertEqual({ Game.RawReferences("main_head.preset"), Game.RawReferences("wings.preset") },
        { headHeld + 1, wingsHeld })
    local quality = head.meshSceneNode:GetComponent(XAvatarPartMaterialQuality)
    assertEqual({ quality.isUI, quality.materialAutoQuality }, { false, true })
    assert(character:GetPart(avatar.Body).skeletonSceneNode:GetComponent(XAvatarPartMaterialQuality))

    component:Destroy()
    step()
    assertEqual({ Game.RawReferences("main_head.preset"), Game.RawReferences("wings.preset") }, { headHeld, wingsHeld })
    assert(wings)
end)

test("a custom light given before the character is asked for is kept, and reaches it once it is", function()
    install(false)
    avatar.expectWarnings()
    local component = showCast()
    component:SetCustomLight(false, Engine.Vector3(1, 0, 0))
    local create = component.storyAvatar:GetComponent(XSCreateStoryAvatar)
    assertEqual({ create.enabledCustomLight, create.customLigthDirction }, { true, Engine.Vector3(0, -1, 0) })
    component:SetCustomLight(false, Engine.Vector3(1, 0, 0))
    assertEqual({ create.enabledCustomLight, create.customLigthDirction }, { false, Engine.Vector3(1, 0, 0) })
end)

test("a colour changer finds each part's material component once, and remembers a part that had no mesh", function()
    install(false)
    avatar.expectWarnings()
    local component = showCast()
    local hero = component.storyAvatar
    local colors = hero:AddComponent(MotifyColor)
    local LWeapon = 4
    assertEqual(colors:GetMatComponent(LWeapon), nil)
    local body = colors:GetMatComponent(avatar.Body)
    local character = hero:GetComponent(XStoryAvatar)
    assertEqual(body.sceneNode, character:GetPart(avatar.Body).meshSceneNode)
    assertEqual(colors:GetMatComponent(avatar.Body), body)
    local color = XAvatar.AvatarColor()
    color.clothesColor = "FF0000"
    colors.avatarColor = color
    assertEqual(colors.avatarColor.clothesColor, "FF0000")
    -- A part first asked for before it had a mesh stays without a component.
    local shield = character:AddPart(LWeapon, nil, Engine.SceneNode("Shield"), avatar.Body, nil)
    assert(shield.meshSceneNode)
    assertEqual({ colors:GetMatComponent(LWeapon), colors:GetMatComponent(avatar.Head) ~= nil }, { nil, true })
end)

test("a new body skeleton takes the weapon back first, and hands it to the new hand", function()
    install(false)
    avatar.expectWarnings()
    local character = showCast().storyAvatar:GetComponent(XStoryAvatar)
    local body, weapon = character:GetPart(avatar.Body), character:GetPart(avatar.RWeapon)
    local seen = {}
    character.onPreSkeletionChange = function(part)
        seen[#seen + 1] = { part.partType, weapon.transformMesh.parent == character.sceneNode.transform }
    end
    local loader = AssetManagement.AssetUtility.LoadAsset("skl.preset", Engine.SceneNode)
    waitUntil(function() return loader:IsDone() end)
    allowLog("repeat name Spine")
    local skeleton = loader:Instantiate(nil)
    body:SetPartData(avatar.Body, nil, skeleton, -1, nil)
    assertEqual(seen, { { avatar.Body, true } })
    assertEqual(weapon.transformMesh.parent, skeleton.transform:Find("Hips/Spine/Hand.R"))
    assertEqual(avatar.boneNames(body.skinnedMeshRenderer)[1], "Hips")
    assertEqual(body.skinnedMeshRenderer.rootBone, skeleton.transform:Find("Hips"))
end)

test("a shadowed character's skins cast the scene's projected shadow while it casts, through the game", function()
    install(true)
    avatar.expectWarnings()
    local shadow = XProjShadow.scene
    local component, reports = story.component()
    component:LoadAsset("shadowed.preset")
    waitUntil(function() return reports.completes > 0 end)
    local character = component.storyAvatar:GetComponent(XStoryAvatar)
    local skin = character:GetPart(avatar.Body).skinnedMeshRenderer
    assertEqual({ character.isCastShadow, shadow:Contains(skin), shadow.sceneNode.activeSelf }, { true, true, true })
    character.isCastShadow = false
    assertEqual({ shadow:Contains(skin), shadow.sceneNode.activeSelf }, { false, false })
    character.isCastShadow = true
    assertEqual(shadow:Contains(skin), true)
    -- Taking the character down takes its skins out of the shadow, which then has nothing to draw.
    component:Destroy()
    step()
    assertEqual(shadow.sceneNode.activeSelf, false)
end)

test("a script that clears a part while told its skeleton goes hears of it once", function()
    install(false)
    avatar.expectWarnings()
    local component = showCast()
    local character = component.storyAvatar:GetComponent(XStoryAvatar)
    local body = character:GetPart(avatar.Body)
    local skeleton = body.skeletonSceneNode
    local told = 0
    character.onPreSkeletionChange = function(part)
        told = told + 1
        part:Clear()
    end
    character:Clear()
    step()
    assertEqual({ told, EngineExtension.IsNull(skeleton), body.skeletonSceneNode }, { 1, true, nil })
end)
