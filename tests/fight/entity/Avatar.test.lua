-- The entity dressed as the sample's hero: its avatar, animation and effect agents, and what it
-- finds through the avatar's body.
local V = Engine.Vector3
local agents = require "fight.agents.agents"
local avatar = require "scene.avatar.avatar"
local entities = require "entities"

local Body, Head = agents.Body, agents.Head

avatar.files["glow.preset"] = [[{"children": [{"name": "Glow"}]}]]

local function sampleFile(path)
    local file <close> = assert(io.open(testFolder .. "/../../../sample/assets/" .. path, "rb"))
    return file:read("a")
end
-- The death dissolve's material, for the looks that an entity's reset takes off its body.
avatar.files["DissolveEffect.shader"] = sampleFile("shaders/DissolveEffect.shader")
avatar.files["Custom_DissolveEffect.mat"] = sampleFile("shaders/Custom_DissolveEffect.mat")

local function fifth()
    return Engine.Time.frameCount % 5 == 0
end

--- A live entity of that type in the fight, with the hero's skeleton and body loaded through it.
local function hero(eType)
    agents.install()
    entities.startFight()
    local entity = entities.make("hero", eType or 2)
    local done
    entity.avatarAgent:LoadPartAsyncLua(Body, "hero_skl.preset", "hero_body.preset", -1, nil,
        function() done = true end)
    waitUntil(function() return done end)
    return entity, entity.avatarAgent
end

test("the avatar, animation and effect agents are made when first asked for, and stepped by the entity", function()
    agents.install()
    entities.startFight()
    local entity = entities.make("hero", 2)
    local root = entity.transfrom
    assertEqual({ root:Find("AVATAR"), entity.aimAgent }, { nil, nil })

    local avatarAgent = entity.avatarAgent
    assertEqual(rawequal(entity.avatarAgent, avatarAgent), true)
    local node = root:Find("AVATAR")
    assertEqual({ node.localPosition, node.localScale, node.sceneNode.activeSelf }, { V(0, 0, 0), V(1, 1, 1), true })
    assertEqual({ avatarAgent.entityType, avatarAgent.entityName }, { 2, "hero" })
    entity:InitByLua("Hero", 3, "h1")
    assertEqual({ avatarAgent.entityType, avatarAgent.entityName, avatarAgent.m_combineID }, { 3, "Hero", "h1" })

    -- A part with its own controller loads through the entity's polls: none while it is dead.
    local parts = 0
    entity:Dead()
    avatarAgent:LoadAnimAndPartAsync("EntityCtrl.controller", "", "hero_idle", Body, "hero_skl.preset",
        "hero_body.preset", -1, nil, function() parts = parts + 1 end)
    step(20)
    assertEqual({ parts, avatarAgent:GetPart(Body) }, { 0, nil })
    entity:Live(true)
    waitUntil(function() return parts == 1 end)
    assertEqual(avatarAgent:GetPartAnimator(Body).runtimeAnimatorController:Get("idle").name, "hero_idle")

    -- The animation agent waits for the body's skeleton, then lives on it; it plays clips by name.
    local anim = entity.aimAgent
    assertEqual(rawequal(entity.aimAgent, anim), true)
    assertEqual(anim.animator.sceneNode, avatarAgent:GetPartSkeleteon(Body).sceneNode)
    local installed
    anim:SetControllerAsync("EntityCtrl.controller", function() installed = fifth() end,
        function() installed = "failed" end)
    waitUntil(function() return installed ~= nil end)
    assertEqual(installed, true)
    local loaded
    assertEqual(anim:AssembleAnimation("hero_run.anim", "run", function() loaded = fifth() end, nil), 3)
    waitUntil(function() return loaded ~= nil end)
    assertEqual(loaded, true)
    anim.animator:Play("run", 0)
    step(2)
    assert(avatarAgent:GetBone(Body, "Spine").localRotation.y > 0.01, "the run clip turns the spine")

    -- Effects are polled on every frame, and sit on the bone asked for.
    local hand = avatarAgent:GetBone(Body, "Hand.R")
    local effects = entity.effectAgent
    assertEqual(rawequal(entity.effectAgent, effects), true)
    local placed
    local key = effects:LoadEtfRes("glow.preset", hand, function() placed = true end, false, false)
    waitUntil(function() return placed end)
    assertEqual({ effects:GetEffect(key).transform.parent, effects:GetEffect(key).transform.localPosition },
        { hand, V(0, 0, 0) })

    -- Dispose parks the avatar's slot and the effect, and keeps the (emptied) effect agent.
    local effectPool = GopManager.Instance:TryGet(GopManager.Effect)
    entity:Dispose()
    assertEqual({ Test.Agents.Parked("avatarO"), effectPool:ContainsKey("glow.preset") }, { 1, true })
    assertEqual({ avatarAgent:GetPart(Body), anim.animator, effects:GetEffect(key) }, { nil, nil, nil })
    assertEqual(rawequal(entity.effectAgent, effects), true)
    assertRaises("the entity's effects have been cleaned", effects.LoadEtfRes, effects, "glow.preset", nil, nil,
        false, false)
    assertEqual(rawequal(entity.avatarAgent, avatarAgent), false)
    entity:CSClean()
    assertEqual(Test.Agents.Parked("avatarO"), 1)
end)

test("switching the model or the body drops the animation agent; the next read binds the new body", function()
    local entity, avatarAgent = hero()
    local anim = entity.aimAgent
    entity:ChangeBodyModel()
    assertEqual(anim.animator, nil)
    local again = entity.aimAgent
    assertEqual(rawequal(again, anim), false)
    assertEqual(again.animator.sceneNode, avatarAgent:GetPartSkeleteon(Body).sceneNode)

    -- Slot 2 is bare: no body, so no animation, looks or collider; slot 1 comes back empty.
    entity:SwitchAvatar(2)
    assertEqual(again.animator, nil)
    assertEqual({ entity.aimAgent, entity.diffuseAgent, entity:GetPartCollider(Body) }, { nil, nil, nil })
    assertEqual(avatarAgent:GetCurAvatarTransfrom().sceneNode.name, "avatar_2")
    entity:SwitchAvatar(1)
    assertEqual(entity.aimAgent, nil)
    -- A slot far beyond any model is refused rather than made, with every slot before it.
    assertRaises("model slot 100000 is beyond the 16 an avatar can have", entity.SwitchAvatar, entity, 100000)
    assertEqual(avatarAgent:GetCurAvatarTransfrom().sceneNode.name, "avatar_1")
end)

test("a reset entity keeps its agents, drops their loads and withholds completions from before", function()
    local entity, avatarAgent = hero()
    local anim = entity.aimAgent
    local installed
    anim:SetControllerAsync("EntityCtrl.controller", function() installed = true end, nil)
    local heads = 0
    avatarAgent:LoadPartAsyncLua(Head, nil, "hero_head.preset", Body, nil, function() heads = heads + 1 end)
    entity:LuaReset()
    step(20)
    assertEqual({ installed, heads }, { nil, 0 })
    assertEqual({ rawequal(entity.aimAgent, anim), rawequal(entity.avatarAgent, avatarAgent) }, { true, true })

    -- A batch of clips completes, unless AnimLoadClean drops it while it loads.
    anim:SetControllerAsync("EntityCtrl.controller", function() installed = true end, nil)
    waitUntil(function() return installed end)
    local batches = 0
    anim:PreLoadAnims("", "hero_win.anim;idle", function() batches = batches + 1 end)
    waitUntil(function() return batches == 1 end)
    anim:PreLoadAnims("", "hero_run.anim;run", function() batches = batches + 1 end)
    entity:AnimLoadClean()
    step(20)
    assertEqual(batches, 1)
end)

test("the body's skeleton carries the clip player, the collider, the controller and the texts' anchor", function()
    local entity, avatarAgent = hero()
    local skeleton = avatarAgent:GetPartSkeleteon(Body)
    assertEqual({ entity:GetPartAnimation(Body), entity:GetPartAnimation(Head) }, { nil, nil })
    local player = skeleton.sceneNode:AddComponent(Engine.Animation)
    assertEqual(entity:GetPartAnimation(Body), player)

    -- The floating texts move from the head anchor to a bone, and stay with a bone that is missing.
    entity:InitByLua("hero", 2, "h1")
    assertEqual(Test.HeadBones.GetBone("h1"), entity.HeadBarTransfrom)
    entity:UpdateHUDTextBone(Body, "Head")
    assertEqual(Test.HeadBones.GetBone("h1"), avatarAgent:GetBone(Body, "Head"))
    entity:UpdateHUDTextBone(Body, "Nowhere")
    assertEqual(Test.HeadBones.GetBone("h1"), avatarAgent:GetBone(Body, "Head"))

    -- A capsule hidden in the skeleton shapes the entity's own, scaled by the body size.
    local hips = skeleton:Find("Hips") or skeleton:GetChild(0)
    hips.sceneNode:SetActive(false)
    local capsule = hips.sceneNode:AddComponent(Engine.CapsuleCollider)
    capsule.center, capsule.radius, capsule.height = V(1, 2, 3), 0.25, 2
    assertEqual(entity:GetPartCollider(Body), capsule)
    assertEqual(entity:CorrectCollider(Body, 2), true)
    local own = entity.sceneNode:GetComponent(Engine.CapsuleCollider)
    assertEqual({ own.center, own.radius, own.height, capsule.enabled }, { V(1, 4, 3), 0.5, 4, false })
    assertEqual({ entity.boxRadius, entity.boxHeight }, { 0.5, 4 })

    -- A box in its place turns the entity's capsule into a box.
    Engine.Object.Destroy(capsule)
    step()
    local box = hips.sceneNode:AddComponent(Engine.BoxCollider)
    box.center, box.size = V(0, 1, 0), V(1, 2, 1)
    assertEqual(entity:CorrectCollider(Body, 2), true)
    step()
    local ownBox = entity.sceneNode:GetComponent(Engine.BoxCollider)
    assertEqual({ entity.sceneNode:GetComponent(Engine.CapsuleCollider), ownBox.size, ownBox.center, ownBox.enabled },
        { nil, V(2, 4, 2), V(0, 2, 0), true })

    -- The entity's own controller takes the skeleton's values; the skeleton is put back on request.
    local bodyCtrl = skeleton.sceneNode:AddComponent(Engine.CharacterController)
    bodyCtrl.radius, bodyCtrl.height = 0.25, 1.5
    entity:CreatBodyCharacterCtrl()
    assertEqual(entity.moveAgent.characterCtrl, nil)
    local moves = entity.moveAgent
    entity:CreatBodyCharacterCtrl()
    local ctrl = moves.characterCtrl
    assertEqual({ ctrl.sceneNode, ctrl.radius, ctrl.height, bodyCtrl.enabled }, { entity.sceneNode, 0.25, 1.5, false })
    skeleton.localPosition = V(1, 2, 3)
    skeleton.localRotation = Engine.Quaternion.Euler(0, 90, 0)
    entity:ResetBodyTrans()
    assertEqual({ skeleton.localPosition, skeleton.localRotation }, { V(0, 0, 0), Engine.Quaternion.identity })
end)

test("look agents wait for the body's skinned mesh, and visibility and state reach the avatar", function()
    agents.install()
    entities.startFight()
    local entity = entities.make("hero", 2)
    assertEqual(entity.diffuseAgent, nil)
    entity:SetVisiblely(false, true)
    local avatarAgent = entity.avatarAgent
    assertEqual(avatarAgent:GetCurAvatarTransfrom().sceneNode.activeSelf, false)
    entity.stateName = "run"
    assertEqual(avatarAgent.stateName, "run")

    local done
    avatarAgent:LoadPartAsyncLua(Body, "hero_skl.preset", "hero_body.preset", -1, nil, function() done = true end)
    waitUntil(function() return done end)
    local diffuse = entity.diffuseAgent
    assertEqual(rawequal(entity.diffuseAgent, diffuse), true)
    entity:SetVisiblely(true, false)
    assertEqual(avatarAgent:GetCurAvatarTransfrom().sceneNode.activeSelf, true)
end)

test("the hero dressed through its entity is drawn where the entity stands, turned by its clip", function()
    local screen = require "drawing.screen"
    agents.install()
    screen.start(320, 240)
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    camera.backgroundColor = Engine.Color(0.55, 0.74, 0.92, 1)
    camera.transform.position = V(0, 2.2, 5)
    camera.transform:LookAt(V(0, 1, 0))
    Engine.Lighting.ambientColor = Engine.Color(0.5, 0.5, 0.55, 1)
    local sun = Engine.SceneNode("Sun"):AddComponent(Engine.Light)
    sun.transform.eulerAngles = V(40, 210, 0)

    entities.startFight()
    local entity = entities.make("hero", 2, V(0.8, 0, 0))
    local avatarAgent = entity.avatarAgent
    avatarAgent.isCastShadow = false
    local parts = 0
    avatarAgent:LoadAnimAndPartAsync("EntityCtrl.controller", "", "hero_run", Body, "hero_skl.preset",
        "hero_body.preset", -1, nil, function() parts = parts + 1 end)
    avatarAgent:LoadPartAsyncLua(Head, nil, "hero_head.preset", Body, nil, function() parts = parts + 1 end)
    waitUntil(function() return parts == 2 end)
    avatarAgent:GetPartAnimator(Body):Play("run", 0)
    step(3)

    local picture = screen.capture()
    local function colorAt(world)
        local at = camera:WorldToScreenPoint(world)
        return picture:GetPixel(math.floor(at.x), math.floor(at.y))
    end
    local sky = colorAt(V(-1.5, 3, -3))
    local chest = colorAt(avatarAgent:GetBone(Body, "Chest").position)
    assert(math.abs(chest.r - sky.r) + math.abs(chest.b - sky.b) > 0.3, "the body is drawn")
    assert(avatarAgent:GetBone(Body, "Spine").localRotation.y > 0.01, "the run clip turns the spine")
end)

test("a reset or a dispose while the body dissolves gives the body its own material and back light", function()
    agents.install()
    entities.startFight()
    for _, release in ipairs({ "LuaReset", "Dispose" }) do
        local entity = entities.make(release, 2)
        local avatarAgent, done = entity.avatarAgent, false
        avatarAgent:LoadPartAsyncLua(Body, "hero_skl.preset", "hero_body.preset", -1, nil, function() done = true end)
        waitUntil(function() return done end)
        local body = avatarAgent:GetPart(Body).skinnedMeshRenderer
        local own = body.sharedMaterial
        local before = own:GetColor("_DiffuseScatteringColor")
        local profile = body.sceneNode:AddComponent(XGame.Scene.DiffuseData)
        profile.scene, profile.color = "field", Engine.Color(1, 0.5, 0, 1)
        assertEqual(entity.diffuseAgent:Appy("field"), true)
        local dissolve = entity.deadDissolveAgent
        dissolve:PlayDissovle(Engine.Color(0, 1, 0, 1))
        waitUntil(function() return dissolve.breflective end)
        assertEqual(body.sharedMaterial.name, "Custom_DissolveEffect")
        -- The dissolve goes first: the back light is then restored on the body's own material.
        entity[release](entity)
        step()
        assertEqual({ body.sharedMaterial, own:GetColor("_DiffuseScatteringColor") }, { own, before }, release)
        entity:CSClean()
    end
end)
