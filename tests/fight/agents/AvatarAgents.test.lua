local agents = require "fight.agents.agents"

local Body, Head, Wings = agents.Body, agents.Head, agents.Wings

local function assertAt(actual, expected)
    assertNear(Engine.Vector3.Distance(actual, expected), 0)
end

test("parts requested from scripts complete, and each mesh reports", function()
    agents.install()
    local agent = agents.entity()
    local slot = agent:GetCurAvatarTransfrom()
    assertEqual({ slot.sceneNode.name, slot.parent.sceneNode.name }, { "avatar_1", "AVATAR" })

    local events = {}
    agent.onMeshChanged = function(type) events[#events + 1] = "mesh " .. type end
    agent:LoadPartAsyncLua(Body, "hero_skl.preset", "hero_body.preset", -1, nil,
        function() events[#events + 1] = "body" end)
    agent:LoadPartAsyncLua(Head, nil, "hero_head.preset", Body, nil,
        function() events[#events + 1] = "head" end)
    agents.waitUntil(function() return #events == 4 end)
    table.sort(events)
    assertEqual(events, { "body", "head", "mesh 1", "mesh 2" })
    assert(agent:HadPart(Body, "hero_skl.preset") and agent:DonePart(Head))
    assertEqual(agent:GetPart(Head).skinnedMeshRenderer.bones[5], agent:GetBone(Body, "Head"))

    -- What is in place completes at once, and loads nothing.
    local again = 0
    agent:LoadPartAsyncLua(Body, "hero_skl.preset", "hero_body.preset", -1, nil, function() again = again + 1 end)
    assertEqual(again, 1)

    -- A name the asset service does not know starts nothing.
    expectLog("[Entity] 实体 mesh 不存在 nowhere.preset  ==>> hero")
    agent.entityName = "hero"
    agent:LoadPartAsyncLua(Wings, nil, "nowhere.preset", Body, nil, function() again = again + 1 end)
    agents.waitUntil(function() return Engine.Time.frameCount % 5 == 1 end)
    assertEqual({ again, agent:GetPart(Wings) }, { 1, nil })

    -- The scale holds against the entity root, whatever the entity's own.
    agent:SetLocalScale(2, 2, 2)
    agent:SetPartScale(Head, 1, 1, 1)
    assertEqual({ agent:GetPartScale(Head) }, { 0.5, 0.5, 0.5 })
    assertEqual({ agent:GetPartScale(7) }, { 0, 0, 0 })
end)

test("a part asked for anew while the first loads ends with the second and both callbacks", function()
    agents.install()
    local agent = agents.entity()
    local calls = {}
    agent:LoadPartAsyncLua(Body, "hero_skl.preset", nil, -1, nil, function() calls[#calls + 1] = "hero" end)
    agent:LoadPartAsyncLua(Body, "heroine_skl.preset", nil, -1, nil, function() calls[#calls + 1] = "heroine" end)
    agents.waitUntil(function() return #calls > 0 end)
    step(10)
    assertEqual({ calls, agent:GetPart(Body).doneSkeletonPath }, { { "hero", "heroine" }, "heroine_skl.preset" })

    -- The first skeleton is not taken for one still loading.
    agent:LoadPartAsyncLua(Body, "hero_skl.preset", nil, -1, nil, function() calls[#calls + 1] = "back" end)
    agents.waitUntil(function() return #calls == 3 end)
    assertEqual(agent:GetPart(Body).doneSkeletonPath, "hero_skl.preset")

    -- The same request twice before it completes: the second one is dropped.
    local twice = 0
    agent:LoadPartAsyncLua(Head, nil, "hero_head.preset", Body, nil, function() twice = twice + 1 end)
    agent:LoadPartAsyncLua(Head, nil, "hero_head.preset", Body, nil, function() twice = twice + 10 end)
    agents.waitUntil(function() return twice > 0 end)
    step(10)
    assertEqual(twice, 1)
end)

test("a reset entity keeps its completions from scripts, and parks each slot once", function()
    agents.install()
    local agent = agents.entity()
    local done, meshes = false, {}
    agent.onMeshChanged = function(type) meshes[#meshes + 1] = type end
    agent:LoadPartAsyncLua(Body, "hero_skl.preset", "hero_body.preset", -1, nil, function() done = true end)
    agent:ResetEx()
    agents.waitUntil(function() return #meshes == 1 end)
    step(10)
    assertEqual({ done, meshes }, { false, { Body } })

    -- A second slot clears the first, which stays below the avatar node, hidden.
    assertEqual(agent:ShowModel(3), true)
    assertEqual(agent:ShowModel(3), false)
    local first = agent:GetPartSkeleteon(Body)
    assertEqual({ first, agent:GetCurAvatarTransfrom().sceneNode.name }, { nil, "avatar_3" })

    agent:Reset()
    agent:Clean()
    assertEqual(Test.Agents.Parked("avatarO"), 3)
    -- Every agent made later has an avatar of its own.
    local seen = {}
    for i = 1, 4 do
        local other = agents.entity(i)
        local avatar = other:GetCurAvatar()
        assert(not seen[avatar], "two entities share an avatar")
        seen[avatar] = true
    end
    assertEqual(Test.Agents.Parked("avatarO"), 0)

    -- A script that kept the cleaned agent finds it inert.
    agent:SetLocalScale(1, 2, 3)
    agent:SetVisible(false)
    agent:LoadPartAsyncLua(Body, "hero_skl.preset", nil, -1, nil, function() done = true end)
    step(10)
    assertEqual({ agent:GetCurAvatar(), agent:GetPart(Body), agent:ShowModel(1), done }, { nil, nil, true, false })
end)

test("a part with its own controller plays its clips, from a pack or one by one", function()
    agents.install()
    local agent = agents.entity()
    local done = 0
    agent:LoadAnimAndPartAsync("EntityCtrl.controller", "", "hero_idle+hero_run", Body, "hero_skl.preset",
        "hero_body.preset", -1, nil, function() done = done + 1 end)
    agents.waitUntil(function() return done == 1 end)
    local animator = agent:GetPartAnimator(Body)
    local controller = animator.runtimeAnimatorController
    assertEqual({ controller:Get("idle").name, controller:Get("run").name, controller:Get("skill").name },
        { "hero_idle", "hero_run", "skill" })
    animator:Play("run", 0)
    step(2)
    assert(agent:GetBone(Body, "Spine").localRotation.y > 0.01, "the run clip turns the spine")

    -- A pack of a single clip serves a part; the rest of the set falls back to their base clips.
    agent:LoadAnimAndPartAsync("EntityCtrl.controller", "hero_single.asset", "hero_skill+hero_idle", Head, nil,
        "hero_head.preset", Body, nil, function() done = done + 1 end)
    agents.waitUntil(function() return done == 2 end)
    local pack = agent.animAspack
    assertEqual({ pack:Count(), pack:GetClip("hero_skill").name }, { 1, "hero_skill" })
    local head = agent:GetPartAnimator(Head).runtimeAnimatorController
    assertEqual({ head:Get("skill").name, head:Get("idle").name }, { "hero_skill", "idle" })

    -- Removing the part drops its loads still pending.
    agent:LoadAnimAndPartAsync("EntityCtrl.controller", "", "hero_win", Wings, nil, "hero_wings.preset", Body,
        nil, function() done = done + 1 end)
    agent:RemovePart(Wings)
    step(30)
    agent:Update()
    assertEqual({ done, agent:GetPart(Wings) }, { 2, nil })
end)

--- An entity dressed in a body and wings that follow its head at radius 2, with both loaded.
local function wingedEntity()
    agents.install()
    local agent, root = agents.entity(3)
    local done = false
    agent:LoadPartAsyncLua(Body, "hero_skl.preset", "hero_body.preset", -1, nil, function() done = true end)
    agents.waitUntil(function() return done end)
    done = false
    agent:LoadAnimAndPartAsync("EntityCtrl.controller", "", "", Wings, "heroine_skl.preset", "hero_wings.preset",
        -1, nil, function() done = true end)
    agents.waitUntil(function() return done end)
    agent:FllowBone(Wings, Body, "Head", 90, 2)
    return agent, root, agent:GetPartSkeleteon(Wings), agent:GetBone(Body, "Head").position.y
end

test("a follow part circles the entity at the height of a bone", function()
    local agent, root, wings, height = wingedEntity()
    assertEqual(wings.parent, XGame.Mapfting.MapFtingPro.instance.entityFllowPart)
    assert(agent.laterFrameid ~= 0)

    Test.Agents.LateFrame(0, 1)
    assertAt(wings.position, Engine.Vector3(5, height, 0))
    Test.Agents.LateFrame(0.5, 1.5)
    assertAt(wings.position, Engine.Vector3(3 + 2 * math.cos(math.rad(45)), height, 2 * math.sin(math.rad(45))))

    -- The centre drifts after the entity; a jump to it is at once.
    root.transform.position = Engine.Vector3(13, 0, 0)
    Test.Agents.LateFrame(0.5, 2)
    local drifted = wings.position
    assert(drifted.x > 3 and drifted.x < 13, "the centre eases toward the entity")
    agent:ImmediFllow()
    Test.Agents.LateFrame(0, 2)
    local flat = Engine.Vector3(wings.position.x, 0, wings.position.z)
    assertNear(Engine.Vector3.Distance(flat, Engine.Vector3(13, 0, 0)), 2)

    -- Suspended, hidden, or its bone gone: it stays where it is.
    local function stays(action)
        action()
        local before = wings.position
        Test.Agents.LateFrame(0.5, 3)
        assertAt(wings.position, before)
    end
    agent:SuspendFllow(Wings, true, 2)
    stays(function() end)
    wait(2.1)
    Test.Agents.LateFrame(0.5, 5)
    stays(function() agent:SuspendFllow(Wings, false, 0) agent:SetVisible(false) end)
    assertEqual(wings.sceneNode.activeSelf, false)
    agent:SetVisible(true)
    stays(function() agent:FllowBone(Wings, Body, "Nowhere", 90, 2) end)

    -- Removing the last follower leaves the late frame calls.
    agent:RemovePart(Wings)
    assertEqual(agent.laterFrameid, 0)
end)

test("a running follower drifts fast and stops circling on its step; a jump takes it along at once", function()
    local agent, root, wings, height = wingedEntity()
    local function flat(x) return Engine.Vector3(x, height, 0) end

    -- At angle 0 every drawn step divides the angle: running, it does not circle.
    agent.stateName = "Run"
    Test.Agents.LateFrame(0.5, 1)
    assertAt(wings.position, flat(5))
    -- It eases five times faster than walking after the entity.
    root.transform.position = Engine.Vector3(13, 0, 0)
    Test.Agents.LateFrame(0.1, 1.1)
    assertAt(wings.position, flat(3 + 10 * 0.5 + 2))
    agent.stateName = "stand"
    Test.Agents.LateFrame(0.1, 1.2)
    local walked = 8 + 5 * 0.1
    local angle = math.rad(90 * 0.1)
    local position = wings.position
    -- Walking again, it circles at its own speed, one way or the other as the run drew it.
    assertNear(position.x, walked + 2 * math.cos(angle), 1e-3)
    assertNear(math.abs(position.z), 2 * math.sin(angle), 1e-3)
    -- Jumping, the centre is at the entity at once.
    agent.stateName = "Jump"
    root.transform.position = Engine.Vector3(-7, 0, 0)
    Test.Agents.LateFrame(0, 1.3)
    assertNear(Engine.Vector3.Distance(wings.position, Engine.Vector3(-7, height, 0)), 2, 1e-3)
end)

test("a follower is drawn on its circle beside the hero", function()
    local screen = require "drawing.screen"
    agents.install()
    screen.start(320, 240)
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    camera.backgroundColor = Engine.Color(0.55, 0.74, 0.92, 1)
    camera.transform.position = Engine.Vector3(0, 2.2, 5)
    camera.transform:LookAt(Engine.Vector3(0, 1, 0))
    Engine.Lighting.ambientColor = Engine.Color(0.5, 0.5, 0.55, 1)
    local sun = Engine.SceneNode("Sun"):AddComponent(Engine.Light)
    sun.transform.eulerAngles = Engine.Vector3(40, 210, 0)

    local agent = agents.entity(0)
    agent.isCastShadow = false
    local count = 0
    agent:LoadPartAsyncLua(Body, "hero_skl.preset", "hero_body.preset", -1, nil, function() count = count + 1 end)
    agent:LoadAnimAndPartAsync("EntityCtrl.controller", "", "", Wings, "heroine_skl.preset", "hero_wings.preset",
        -1, nil, function() count = count + 1 end)
    agents.waitUntil(function() return count == 2 end)
    agent:FllowBone(Wings, Body, "Chest", 90, 1.5)
    Test.Agents.LateFrame(0, 1)
    step(2)

    local picture = screen.capture()
    local function colorAt(world)
        local at = camera:WorldToScreenPoint(world)
        return picture:GetPixel(math.floor(at.x), math.floor(at.y))
    end
    local sky = colorAt(Engine.Vector3(-1.5, 3, -3))
    local wing = colorAt(agent:GetPartSkeleteon(Wings):Find("Hips/Spine/Chest/Wing.R").position)
    assert(math.abs(wing.r - sky.r) + math.abs(wing.b - sky.b) > 0.3, "the follower is drawn")
end)

test("a script that resets the agent while a hidden slot lets its parts go shows no parked slot", function()
    agents.install()
    local agent = agents.entity()
    local done = false
    agent:LoadPartAsyncLua(Body, "hero_skl.preset", nil, -1, nil, function() done = true end)
    agents.waitUntil(function() return done end)
    agent.onPreSkeletonChange = function() agent:Reset() end
    assertEqual(agent:ShowModel(2), true)
    assertEqual({ agent:GetCurAvatar(), Test.Agents.Parked("avatarO") }, { nil, 2 })
end)
