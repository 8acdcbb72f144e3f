local agents = require "fight.agents.agents"

local Body = agents.Body

--- An entity whose body has its skeleton, and the animation agent on that skeleton.
local function animated()
    agents.install()
    local avatarAgent = agents.entity()
    local done = false
    avatarAgent:LoadPartAsyncLua(Body, "hero_skl.preset", "hero_body.preset", -1, nil, function() done = true end)
    agents.waitUntil(function() return done end)
    local anim = Test.Agents.AnimAgent()
    local skeleton = avatarAgent:GetPartSkeleteon(Body)
    anim:InitAnimator(skeleton.sceneNode)
    return anim, avatarAgent
end

--- Installs the controller and waits for it.
local function install(anim)
    local result
    anim:SetControllerAsync("EntityCtrl.controller", function() result = "done" end,
        function() result = "failed" end)
    agents.waitUntil(function() return result ~= nil end, { anim })
    return result
end

local function playing(anim, name)
    return anim.overrideController:Get(name).name
end

test("clips named by scripts replace the controller's, and play by state name", function()
    local anim, avatarAgent = animated()
    assert(anim:CanNotUse())
    assertEqual(install(anim), "done")
    assertEqual({ anim.animator.runtimeAnimatorController, anim:HasController(), anim.overrideController.name },
        { anim.overrideController, true, "EntityCtrl" })

    local batches = 0
    anim:PreLoadAnims("", "hero_idle.anim;idle+hero_run.anim;run;extra+nowhere.anim;skill+hero_win.anim",
        function() batches = batches + 1 end)
    agents.waitUntil(function() return batches == 1 end, { anim })
    assertEqual({ playing(anim, "idle"), playing(anim, "run"), playing(anim, "skill") },
        { "hero_idle", "hero_run", "skill" })
    anim.animator:Play("run", 0)
    step(2)
    assert(avatarAgent:GetBone(Body, "Spine").localRotation.y > 0.01, "the run clip turns the spine")

    -- The batch used up the working pairs: a second one changes nothing until a controller comes again.
    anim:PreLoadAnims("", "hero_win.anim;idle", function() batches = batches + 1 end)
    agents.waitUntil(function() return batches == 2 end, { anim })
    assertEqual(playing(anim, "idle"), "hero_idle")
    -- Neither is a list without usable entries, whose completion comes at once.
    anim:PreLoadAnims("", "hero_win.anim+", function() batches = batches + 1 end)
    assertEqual(batches, 3)
    -- The controller already running completes at once, and keeps the clips.
    assertEqual(install(anim), "done")
    assertEqual(playing(anim, "run"), "hero_run")
end)

test("single clips swap in, from the caches at once or loaded", function()
    local anim = animated()
    install(anim)
    local calls = {}
    local function finish() calls[#calls + 1] = "finish" end
    local function failed() calls[#calls + 1] = "failed" end
    assertEqual(anim:AssembleAnimation("hero_skill.anim", "skill", finish, failed), 3)
    assertEqual(playing(anim, "skill"), "skill")
    agents.waitUntil(function() return #calls == 1 end, { anim })
    assertEqual({ calls, playing(anim, "skill") }, { { "finish" }, "hero_skill" })
    assertEqual(anim:AssembleAnimation("hero_skill.anim", "skill", finish, failed), 1)
    assertEqual({ anim:NeedLodAnim("hero_skill.anim"), anim:NeedLodAnim("hero_win.anim") }, { false, true })
    -- A clip the agent holds already comes back at once.
    assertEqual(anim:AssembleAnimation("hero_skill.anim", "idle", finish, failed), 2)
    assertEqual(playing(anim, "idle"), "hero_skill")

    expectLog("动画控制器无jump原始动画\n  attempt get hero_win.anim")
    assertEqual(anim:AssembleAnimation("hero_win.anim", "jump", finish, failed), 0)
    assertEqual(anim:AssembleAnimation("nowhere.anim", "run", finish, failed), 3)
    agents.waitUntil(function() return #calls == 3 end, { anim })
    assertEqual(calls, { "finish", "failed", "failed" })

    anim:LuaSetAnimtion(anim.overrideController:Get("skill"), "run")
    assertEqual(playing(anim, "run"), "hero_skill")
    anim:SetSpeed(0.5)
    assertEqual(anim.animator.speed, 0.5)
end)

test("a pack of clips serves a batch, and a pack of one is passed over", function()
    local anim = animated()
    install(anim)
    local done = 0
    anim:PreLoadAnims("hero_pack.asset", "hero_idle.anim;idle+anims/hero_run.x.anim;run",
        function() done = done + 1 end)
    agents.waitUntil(function() return done == 1 end, { anim })
    assertEqual({ anim.animPrepack:Count(), playing(anim, "idle"), playing(anim, "run") }, { 2, "hero_idle", "run" })

    anim:SetControllerAsync("AvatarCtrl.controller", nil, nil)
    agents.waitUntil(function() return anim.overrideController.name == "AvatarCtrl" end, { anim })
    anim:PreLoadAnims("hero_single.asset", "hero_skill.anim;action", function() done = done + 1 end)
    agents.waitUntil(function() return done == 2 end, { anim })
    assertEqual({ anim.animPrepack:Count(), playing(anim, "action") }, { 1, "hero_skill" })
end)

test("a reset agent drops its batch, and a cleaned one lets its animator go", function()
    local anim, avatarAgent = animated()
    install(anim)
    local done = false
    anim:PreLoadAnims("", "hero_idle.anim;idle+hero_run.anim;run", function() done = true end)
    anim:Reset()
    step(30)
    anim:Update()
    assertEqual({ done, anim.clipOverrides }, { false, nil })
    -- No working pairs: batches wait for a controller.
    anim:PreLoadAnims("", "hero_idle.anim;idle", function() done = true end)
    assertEqual({ done, anim:AssembleAnimation("hero_idle.anim", "idle", nil, nil) }, { false, 3 })

    -- A completion may queue loads or drop them all, while the list is being polled.
    local calls = {}
    anim:AssembleAnimation("hero_run.anim", "run", function()
        calls[#calls + 1] = "run"
        anim:AssembleAnimation("hero_win.anim", "skill", function() calls[#calls + 1] = "win" end, nil)
    end, nil)
    agents.waitUntil(function() return #calls == 2 end, { anim })
    anim:AssembleAnimation("hero_skill.anim", "run", function()
        calls[#calls + 1] = "skill"
        anim:Reset()
    end, nil)
    anim:AssembleAnimation("heroine_idle.anim", "idle", function() calls[#calls + 1] = "dropped" end, nil)
    agents.waitUntil(function() return #calls == 3 end, { anim })
    step(30)
    anim:Update()
    assertEqual({ calls, playing(anim, "idle") }, { { "run", "win", "skill" }, "idle" })

    local animator = anim.animator
    anim:Clean()
    assertEqual({ anim:CanNotUse(), animator.runtimeAnimatorController, anim.animator }, { true, nil, nil })
    local failed = false
    anim:SetControllerAsync("EntityCtrl.controller", nil, function() failed = true end)
    assertEqual({ failed, anim:AssembleAnimation("hero_idle.anim", "idle", nil, nil) }, { true, 0 })
    anim:InitAnimator(avatarAgent:GetPartSkeleteon(Body).sceneNode)
    assertEqual(install(anim), "done")
end)

test("the component variant polls itself, and cleans up with its node", function()
    agents.install()
    local avatar = require("scene.avatar.avatar").make()
    local body = avatar:AddPart(Body, "hero_skl.preset")
    waitUntil(function() return body.transformSkeleton ~= nil end)
    local holder = Engine.SceneNode("Holder")
    local once = holder:AddComponent(XGame.Scene.EtAnimAgentAtOnce)
    once:InitAnimator(body.transformSkeleton.sceneNode)
    assertEqual(once.animator.cullingMode, Engine.AnimatorCullingMode.AlwaysAnimate)
    local steps = {}
    once:PreLoadAnims("hero_idle.anim;idle", function() steps[#steps + 1] = "early" end)
    once:LoadController("EntityCtrl.controller", function() steps[#steps + 1] = "controller" end)
    waitUntil(function() return #steps == 1 end)
    once:PreLoadAnims("hero_idle.anim;idle+hero_run.anim", function() steps[#steps + 1] = "clips" end)
    waitUntil(function() return #steps == 2 end)
    local controller = once.animator.runtimeAnimatorController
    assertEqual({ steps, controller:Get("idle").name }, { { "controller", "clips" }, "hero_idle" })

    local animator = once.animator
    Engine.Object.Destroy(holder)
    step()
    assertEqual(animator.runtimeAnimatorController, nil)
end)
