local avatar = require "avatar"

local Level = QualityManager.QualityLevel
local BoneEffQuality = XAvatar.BoneEffQuality

test("parts bind to the body's skeleton, and a weapon hangs from the hand bone", function()
    avatar.install()
    local hero, parts = avatar.hero()
    local body, weapon = parts.body, parts.weapon
    local hand = body:GetBone("Hand.R")
    assertEqual({ weapon.transformMesh.parent, weapon.transformMesh.sceneNode.activeSelf }, { hand, true })
    -- The sword's skin follows the body's bones, not those of its own template.
    local sword = weapon.skinnedMeshRenderer
    assertEqual({ #sword.bones, sword.bones[11], sword.rootBone }, { 20, hand, body:GetBone("Hips") })
    assertEqual(parts.head.skinnedMeshRenderer.bones[5], body:GetBone("Head"))
    assertEqual({ body.doneSkeletonPath, body.doneMeshPath, hero:GetPart(avatar.Head), hero:GetPart(7) },
        { "hero_skl.preset", "hero_body.preset", parts.head, nil })

    -- The root marker names the body skeleton's root for good once bound.
    local cape = hero:AddPart(9, nil, "hero_wings.preset", avatar.Body, XAvatarPart.rootSk)
    avatar.await(cape)
    assertEqual({ cape.attachBoneName, cape.transformMesh.parent }, { "hero_skl(Clone)", body.transformSkeleton })

    -- Adding a known part again loads and binds nothing.
    local meshChanges = 0
    hero.onMeshChange = function() meshChanges = meshChanges + 1 end
    assertEqual(hero:AddPart(avatar.RWeapon, nil, "hero_weapon.preset", avatar.Body, "Hand.R"), weapon)
    step(2)
    assertEqual({ meshChanges, weapon.transformMesh.parent }, { 0, hand })
end)

test("a part given its long names again loads nothing, and loads a name that differs at its end", function()
    -- Longer than the names that a part compares in place, and alike up to their last letter.
    local long, other = "hero_wings_of_a_long_name_a.preset", "hero_wings_of_a_long_name_b.preset"
    avatar.files[long], avatar.files[other] = avatar.files["hero_wings.preset"], avatar.files["hero_wings.preset"]
    avatar.install()
    local hero = avatar.hero()
    local wings = hero:AddPart(avatar.Wings, nil, long, avatar.Body)
    avatar.await(wings)
    local meshChanges = 0
    hero.onMeshChange = function() meshChanges = meshChanges + 1 end
    assertEqual(hero:AddPart(avatar.Wings, nil, long, avatar.Body), wings)
    step(2)
    assertEqual(meshChanges, 0)
    hero:AddPart(avatar.Wings, nil, other, avatar.Body)
    avatar.await(wings)
    assertEqual({ meshChanges, wings.doneMeshPath, wings.transformMesh.sceneNode.activeSelf }, { 1, other, true })
end)

test("a part's bones are bound by name, each at the place of the mesh's own binding", function()
    avatar.install()
    local hero, parts = avatar.hero()
    local body = parts.body
    local head = hero:AddPart(avatar.Head, nil, "gap_head.preset", avatar.Body)
    avatar.await(head)
    -- The skeleton lacks the second bone: its place stays empty, so the neck and the head keep
    -- theirs; the tail at the end is left off.
    local bones = head.skinnedMeshRenderer.bones
    assertEqual({ #bones, bones[1], bones[2], bones[4], bones[5], bones[20] },
        { 20, body:GetBone("Hips"), nil, body:GetBone("Neck"), body:GetBone("Head"), body:GetBone("Wing.R") })
    assertEqual(head.transformMesh.sceneNode.activeSelf, true)
end)

test("replacing the body skeleton moves hanging parts over, and keeps the mesh dressed", function()
    avatar.install()
    local hero, parts = avatar.hero()
    local body, weapon = parts.body, parts.weapon
    local mesh, renderer = body.transformMesh, body.skinnedMeshRenderer
    local oldSkeleton = body.transformSkeleton
    assert(body.xMaterialComponent and XProjShadow.scene:Contains(renderer))
    assertEqual(body.boneEffRoot.sceneNode.name, "hero_body_BoneEffs(Clone)")
    local events = {}
    hero.onPreSkeletionChange = function(part)
        events[#events + 1] = { "pre", part.partType, weapon.transformMesh.parent == hero.CacheTransform }
    end
    hero.onSkeletonChange = function(part) events[#events + 1] = { "done", part.partType } end

    body.skeletonAsset = "heroine_skl.preset"
    avatar.await(body)
    assertEqual(events, { { "pre", 1, true }, { "done", 1 } })
    assert(body.transformSkeleton ~= oldSkeleton)
    assertEqual({ body.transformMesh, body.skinnedMeshRenderer }, { mesh, renderer })
    assertEqual(weapon.transformMesh.parent, body:GetBone("Hand.R"))
    assertEqual(renderer.bones[3], body:GetBone("Chest"))
    -- Material component, shadow and bone effects came back on the mesh with the new skeleton.
    local component = body.xMaterialComponent
    assert(component and component.sceneNode == mesh.sceneNode)
    assert(XProjShadow.scene:Contains(renderer))
    local effects = body.boneEffRoot
    assertEqual(effects.sceneNode.name, "hero_body_BoneEffs(Clone)")
    local chest = body:GetBone("Chest")
    local trail = chest:Find("Chest_boneeff").sceneNode:GetComponent(Engine.TrailRenderer)
    -- Trails stay off while the parts settle, and come on a second later.
    assertEqual(trail.enabled, false)
    wait(1.1)
    assertEqual(trail.enabled, true)
    -- A child whose bone is missing hangs from the skeleton root.
    assertEqual(body.transformSkeleton:Find("Nowhere_boneeff") ~= nil, true)
    -- The old skeleton waits in the pool, whole and hidden.
    assertEqual({ oldSkeleton.sceneNode.activeSelf, oldSkeleton.parent.sceneNode.name }, { false, "AvatarPartPool" })
end)

test("a part's clips fill the controller's slots, and a new skeleton keeps none of the old ones", function()
    avatar.install()
    local hero = avatar.make()
    local body = hero:AddPart(avatar.Body, "hero_skl.preset")
    body.animatorControllerAssetName = "AvatarCtrl.controller"
    body.ationNames = { "idle", "other", "skill", "run", "action", "win" }
    avatar.await(body)
    waitUntil(function() return body.transformSkeleton.localPosition.y == 0 end)
    local function animatorOf(part)
        return part.transformSkeleton.sceneNode:GetComponent(Engine.Animator)
    end
    local controller = animatorOf(body).runtimeAnimatorController
    local function slots()
        local names = {}
        for _, slot in ipairs({ "motion_1", "other_1", "motion_2", "action" }) do
            names[#names + 1] = controller:Get(slot).name
        end
        return names
    end
    assertEqual(slots(), { "hero_idle", "hero_skill", "hero_run", "hero_win" })
    assertEqual({ controller.runtimeAnimatorController.name, animatorOf(body):GetInteger("step") },
        { "AvatarCtrl", 2 })

    -- A skeleton of another character: its own clips, the placeholders where it has none.
    body.skeletonAsset = "monster_skl.preset"
    avatar.await(body)
    assertEqual(body.transformSkeleton.localPosition.y, -5000)
    waitUntil(function() return body.transformSkeleton.localPosition.y == 0 end)
    assertEqual({ animatorOf(body).runtimeAnimatorController, slots() },
        { controller, { "monster_idle", "other_1", "motion_2", "action" } })
    assertEqual(animatorOf(body):GetInteger("step"), 1)

    -- New action names replace the clips again rather than stacking a second set-up.
    body.ationNames = { "idle" }
    waitUntil(function() return body.transformSkeleton.localPosition.y == 0 end)
    assertEqual(slots(), { "monster_idle", "other_1", "motion_2", "action" })
end)

test("a skeleton stays parked while its avatar is inactive, and without a controller it never parks", function()
    avatar.install()
    local hero = avatar.make()
    local plain = hero:AddPart(avatar.Body, "hero_skl.preset")
    plain.ationNames = { "idle" }
    avatar.await(plain)
    local animator = plain.transformSkeleton.sceneNode:GetComponent(Engine.Animator)
    assertEqual({ plain.transformSkeleton.localPosition.y, animator.runtimeAnimatorController }, { 0, nil })

    local idle = avatar.make(2)
    idle.enabled = false
    local part = idle:AddPart(avatar.Body, "hero_skl.preset")
    part.animatorControllerAssetName = "AvatarCtrl.controller"
    part.ationNames = { "idle" }
    avatar.await(part)
    step(5)
    local parked = part.transformSkeleton.sceneNode:GetComponent(Engine.Animator)
    assertEqual({ part.transformSkeleton.localPosition.y, parked.runtimeAnimatorController }, { -5000, nil })
end)

test("asking for companions A, B and A while A loads places A once", function()
    avatar.install()
    local hero = avatar.make()
    local part = hero:AddPart(avatar.Wings, "hero_skl.preset", "hero_wings.preset")
    avatar.await(part)
    waitUntil(function() return part.boneEffRoot ~= nil end)
    part.meshAsset = "hero_weapon.preset"
    avatar.await(part)
    waitUntil(function() return part.boneEffRoot ~= nil end)
    -- With no companion parked, the wings' companion must load again, while the meshes come back
    -- from the pool at once.
    GopManager.Instance:Get("AvatarEffect"):UnloadAll()
    part.meshAsset = "hero_wings.preset"
    assertEqual(part.boneEffRoot, nil)
    part.meshAsset = "hero_weapon.preset"
    assertEqual(part.boneEffRoot.sceneNode.name, "hero_weapon_BoneEffs(Clone)")
    part.meshAsset = "hero_wings.preset"
    waitUntil(function() return part.boneEffRoot ~= nil end)
    step(3)
    local wingsRoot = part.boneEffRoot
    assertEqual({ wingsRoot.sceneNode.name, avatar.countChildren(hero.transform, "hero_wings_BoneEffs(Clone)") },
        { "hero_wings_BoneEffs(Clone)", 1 })
    assertEqual(part:GetBone("Wing.L"):Find("Wing.L_boneeff").parent, part:GetBone("Wing.L"))
end)

test("bone effects follow the quality level, the custom level and the parts allowed", function()
    avatar.install()
    local cases = {
        { level = Level.SLow, quality = BoneEffQuality.None, effects = false },
        { level = Level.Low, quality = BoneEffQuality.Low, effects = true },
        { level = Level.Middle, quality = BoneEffQuality.Mid, effects = true },
        { level = Level.Shigh, quality = BoneEffQuality.Hih, effects = true },
        { level = Level.Low, custom = Level.High, quality = BoneEffQuality.Hih, effects = true },
        { level = Level.High, custom = Level.SLow, quality = BoneEffQuality.None, effects = false },
    }
    for index, case in ipairs(cases) do
        QualityManager.SetQuality(case.level, false, false)
        QualityManager.SetCustomQuality("GLOBAL_BONE_EFFECT_QUALITY", case.custom or Level.Invalid, false)
        local hero, parts = avatar.hero(index * 2)
        step(2)
        assertEqual({ hero.boneEffQuality, parts.wings.boneEffRoot ~= nil }, { case.quality, case.effects },
            "case " .. index)
        Engine.Object.Destroy(hero.sceneNode)
    end

    -- Following the level: effects go at SLow and come back from the pool at once at Middle.
    step()
    QualityManager.SetCustomQuality("GLOBAL_BONE_EFFECT_QUALITY", Level.Invalid, false)
    QualityManager.SetQuality(Level.Low, false, false)
    local hero, parts = avatar.hero(-2)
    step(2)
    local function effects() return parts.wings.boneEffRoot and parts.wings.boneEffRoot.sceneNode.name end
    local wingEffects = "hero_wings_BoneEffs(Clone)"
    assertEqual(effects(), wingEffects)
    QualityManager.SetQuality(Level.SLow)
    assertEqual({ hero.boneEffQuality, effects() }, { BoneEffQuality.None, nil })
    QualityManager.SetQuality(Level.Middle)
    assertEqual({ hero.boneEffQuality, effects() }, { BoneEffQuality.Mid, wingEffects })
    hero:SetEffectVisible(false)
    assertEqual(effects(), nil)
    hero:SetEffectVisible(true)
    assertEqual(effects(), wingEffects)
    -- An avatar that does not follow the level keeps its quality.
    hero.isRevGlobalQualityEff = false
    QualityManager.SetQuality(Level.SLow)
    assertEqual(hero.boneEffQuality, BoneEffQuality.Mid)

    -- The local player's avatar carries effects only on the parts allowed; another's ignores it.
    QualityManager.SetQuality(Level.High, false, false)
    for _, case in ipairs({ { entity = 0, wings = false }, { entity = 2, wings = true } }) do
        local player, playerParts = avatar.hero(8, { entityType = case.entity, partHadEffect = { avatar.Body } })
        step(2)
        assertEqual({ playerParts.body.boneEffRoot ~= nil, playerParts.wings.boneEffRoot ~= nil },
            { true, case.wings }, "entity " .. case.entity)
        Engine.Object.Destroy(player.sceneNode)
    end
end)

test("an avatar destroyed while its parts load makes no instance, and its parts go to the pool", function()
    avatar.install()
    local hero, parts = avatar.hero()
    local skeleton = parts.body.transformSkeleton
    local late = avatar.make(3)
    local part = late:AddPart(avatar.Body, "hero_skl.preset", "hero_head.preset")
    Engine.Object.Destroy(late.sceneNode)
    Engine.Object.Destroy(hero.sceneNode)
    step(5)
    assertEqual({ part.doneSkeletonPath, part.doneMeshPath, skeleton.parent.sceneNode.name,
        skeleton.sceneNode.activeSelf }, { nil, nil, "AvatarPartPool", false })
end)

test("a request for nothing, or for what is in place, outdates the load under way", function()
    avatar.install()
    local hero = avatar.make()
    local part = hero:AddPart(avatar.Body, "hero_skl.preset", "hero_body.preset")
    avatar.await(part)
    part.meshAsset = "hero_head.preset"
    part.meshAsset = "hero_body.preset"
    local late = hero:AddPart(avatar.Head, nil, "hero_head.preset", avatar.Body)
    late.meshAsset = nil
    step(10)
    assertEqual({ part.doneMeshPath, late.doneMeshPath, late.transformMesh }, { "hero_body.preset", nil, nil })
    assertEqual(avatar.countChildren(hero.transform, "hero_head(Clone)"), 0)
end)

test("looks: x-ray on body and head only, an invisibility look and back, shadows and light", function()
    avatar.install()
    local hero, parts = avatar.hero()
    local body, weapon = parts.body.skinnedMeshRenderer, parts.weapon.skinnedMeshRenderer
    local standard, steel = "X_Shader/C_Charactar/PBR/Standard", weapon.material.shader.name
    hero:SetXray(true)
    assertEqual({ body.material.shader.name, parts.head.skinnedMeshRenderer.material.shader.name,
        weapon.material.shader.name }, { standard .. "Xray", standard .. "Xray", steel })
    hero:SetXray(false)
    assertEqual(body.material.shader.name, standard)

    hero:SetCustomLight(true, Engine.Vector3(0, 0, 1), Engine.Color(1, 0.5, 0, 1))
    assertEqual({ body.material:GetFloat("_EnabledCustomLight"), body.material:GetColor("_LightColor") },
        { 1, Engine.Color(1, 0.5, 0, 1) })

    -- A look whose shader is missing changes nothing; one that is there replaces every material
    -- and takes the bone effects, until the avatar leaves the looks.
    local own = body.sharedMaterials
    hero:Aphla_one(3)
    assertEqual({ body.sharedMaterials, parts.body.boneEffRoot ~= nil }, { own, false })
    hero:Aphla_two(Engine.Color(0, 1, 1, 0.5))
    local look = body.sharedMaterial
    -- Each part has one look material of its own.
    assertEqual({ look.shader.name, look:GetColor("_Color"), #body.sharedMaterials, weapon.sharedMaterial.shader,
        weapon.sharedMaterial == look }, { "X_Shader/Characters/CharacterInvisible2", Engine.Color(0, 1, 1, 0.5), 1,
        look.shader, false })
    hero:Aphla_exit()
    assertEqual({ body.sharedMaterials, parts.body.boneEffRoot.sceneNode.name }, { own, "hero_body_BoneEffs(Clone)" })
    -- Leaving the looks on a part with nothing in place does nothing.
    hero:AddPart(8, nil, "missing.preset", avatar.Body):Alpha_exit()

    -- A back-light profile of the scene on the body, applied and then given back with the mesh.
    local profile = body.sceneNode:AddComponent(XGame.Scene.DiffuseData)
    profile.scene, profile.color = "town", Engine.Color(0.2, 0.4, 0.8, 1)
    local before = body.sharedMaterial:GetColor("_DiffuseScatteringColor")
    assertEqual({ parts.body:Hadlight("town"), parts.body:ApplyBacklight("field") }, { true, false })
    assert(parts.body:ApplyBacklight("town"))
    assertEqual(body.sharedMaterial:GetColor("_DiffuseScatteringColor"), profile.color)
    parts.body.meshAsset = nil
    assertEqual(body.sharedMaterial:GetColor("_DiffuseScatteringColor"), before)

    hero.isCastShadow = false
    assertEqual({ XProjShadow.scene:Contains(body), XProjShadow.scene:Contains(weapon) }, { false, false })
    hero.isCastShadow = true
    assertEqual({ XProjShadow.scene:Contains(body), XProjShadow.scene:Contains(weapon) }, { false, true })
end)

test("ready instances are adopted by a new part only, and bind as loaded ones do", function()
    avatar.install()
    local function instance(name)
        local loader = assert(AssetManagement.AssetUtility.LoadAsset(name, Engine.SceneNode))
        waitUntil(function() return loader:IsDone() end)
        return loader:Instantiate(nil)
    end
    local hero = avatar.make()
    local skeleton, mesh = instance("hero_skl.preset"), instance("hero_body.preset")
    local body = hero:AddPart(avatar.Body, skeleton, mesh)
    -- The skeleton is known by its object name; the mesh by the name asked for, which is none.
    assertEqual({ body.doneSkeletonPath, body.doneMeshPath, mesh.activeSelf }, { skeleton.name, nil, true })
    assertEqual(body.skinnedMeshRenderer.rootBone, body:GetBone("Hips"))
    local weapon = hero:AddPart(avatar.RWeapon, nil, instance("hero_weapon.preset"), avatar.Body, "Hand.R")
    assertEqual(weapon.transformMesh.parent, body:GetBone("Hand.R"))

    -- An existing part takes the attach values, but not the instances.
    local other = instance("hero_weapon.preset")
    assertEqual(hero:AddPart(avatar.RWeapon, nil, other, avatar.Body, "Hand.L"), weapon)
    assertEqual({ weapon.transformMesh.parent, other.transform.parent }, { body:GetBone("Hand.L"), nil })

    -- No name asked for the adopted skeleton: a request without one keeps it, and it sets up no
    -- clips named after its object.
    local adopted = body.transformSkeleton
    hero:AddPart(avatar.Body, nil, "")
    body.animatorControllerAssetName = "AvatarCtrl.controller"
    body.ationNames = { "idle" }
    assertEqual({ body.skeletonAsset, body.transformSkeleton, adopted.localPosition.y }, { "", adopted, 0 })
end)

test("a part binds on arrival only with its other piece or a part of type 1 and up to attach to", function()
    avatar.install()
    local hero = avatar.make()
    local mount = hero:AddPart(0, "hero_skl.preset")
    avatar.await(mount)
    -- Hung on the mount, whose skeleton is in place, a lone mesh still waits, hidden...
    local saddle = hero:AddPart(7, nil, "hero_body.preset", 0)
    avatar.await(saddle)
    step(2)
    assertEqual({ saddle.transformMesh.sceneNode.activeSelf, saddle.transformMesh.parent },
        { false, hero.CacheTransform })
    -- ...until the mount's skeleton arrives.
    mount.skeletonAsset = "heroine_skl.preset"
    avatar.await(mount)
    assertEqual({ saddle.transformMesh.sceneNode.activeSelf, saddle.skinnedMeshRenderer.rootBone },
        { true, mount:GetBone("Hips") })
end)

test("a request loads its mesh before it asks for its skeleton", function()
    avatar.install()
    local hero, parts = avatar.hero()
    parts.head.meshAsset = nil
    local events = {}
    hero.onMeshChange = function(part) events[#events + 1] = { "mesh", part.partType } end
    hero.onPreSkeletionChange = function(part) events[#events + 1] = { "pre", part.partType } end
    -- The parked head comes back at once, and only then does the body let its skeleton go.
    hero:AddPart(avatar.Body, nil, "hero_head.preset")
    assertEqual({ events, parts.body.transformSkeleton }, { { { "mesh", 1 }, { "pre", 1 } }, nil })
end)

test("the assembled hero stands dressed, armed and winged", function()
    local screen = require "drawing.screen"
    avatar.install()
    screen.start(240, 320)
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    camera.backgroundColor = Engine.Color(0.55, 0.74, 0.92, 1)
    camera.transform.position = Engine.Vector3(1.6, 1.4, 3.2)
    camera.transform:LookAt(Engine.Vector3(0, 0.95, 0))
    Engine.Lighting.ambientColor = Engine.Color(0.5, 0.5, 0.55, 1)
    local sun = Engine.SceneNode("Sun"):AddComponent(Engine.Light)
    sun.transform.eulerAngles = Engine.Vector3(40, 210, 0)
    local hero, parts = avatar.hero(0, { isCastShadow = false })
    parts.body.animatorControllerAssetName = "AvatarCtrl.controller"
    parts.body.ationNames = { "idle", "run" }
    waitUntil(function() return parts.body.transformSkeleton.localPosition.y == 0 end)
    step(10)
    local picture = screen.capture()
    local function colorAt(world)
        local at = camera:WorldToScreenPoint(world)
        return picture:GetPixel(math.floor(at.x), math.floor(at.y))
    end
    local sky = colorAt(Engine.Vector3(0, 3, -3))
    local chest = colorAt(parts.body:GetBone("Chest").position)
    assert(math.abs(chest.r - sky.r) + math.abs(chest.b - sky.b) > 0.3, "the body is drawn")
    -- The head stands on its neck: between the chest's top and the head's chin there is skin,
    -- as in the middle of the neck, and no sky or wing.
    local neck = parts.body:GetBone("Neck").position
    local low, middle = colorAt(neck + Engine.Vector3(0, -0.07, 0)), colorAt(neck + Engine.Vector3(0, 0.03, 0))
    assert(math.abs(low.r - middle.r) + math.abs(low.g - middle.g) + math.abs(low.b - middle.b) < 0.1,
        ("the neck reaches the chest: %s below, %s above"):format(tostring(low), tostring(middle)))
    assertEqual(hero:GetPart(avatar.RWeapon).skinnedMeshRenderer.sceneNode.activeInHierarchy, true)
end)

test("a script that clears the part while told its skeleton goes parks that skeleton once", function()
    avatar.install()
    for index, clear in ipairs({ function(hero) hero:Clear() end, function(_, part) part:Clear() end }) do
        local hero, parts = avatar.hero(index * 4)
        GopManager.Instance:Get("AvatarPartPool"):UnloadAll()
        local old = parts.body.transformSkeleton
        hero.onPreSkeletionChange = function(part) clear(hero, part) end
        parts.body.skeletonAsset = "heroine_skl.preset"
        step(5)
        -- The skeleton that arrived for the cleared part is not placed, and goes to the pool too.
        assertEqual({ parts.body.transformSkeleton, avatar.countChildren(hero.transform, "heroine_skl(Clone)") },
            { nil, 0 }, "case " .. index)
        -- Parked once, the old skeleton is handed out once.
        local first = avatar.make(20):AddPart(avatar.Body, "hero_skl.preset")
        local second = avatar.make(24):AddPart(avatar.Body, "hero_skl.preset")
        avatar.await(first)
        avatar.await(second)
        assertEqual({ first.transformSkeleton, second.transformSkeleton ~= old }, { old, true }, "case " .. index)
        Engine.Object.Destroy(first.xAvatar.sceneNode)
        Engine.Object.Destroy(second.xAvatar.sceneNode)
        Engine.Object.Destroy(hero.sceneNode)
        step()
    end
end)
