local animated = require "animated"
local Vector3 = Engine.Vector3

test("an override controller changes only the pairs it is given, and none restores the original", function()
    local animator, bundle = animated.hero()
    local overrides = animator.runtimeAnimatorController
    local left, up = bundle:Load("left.anim", Engine.AnimationClip), bundle:Load("up.anim", Engine.AnimationClip)
    local hit = bundle:Load("hit.anim", Engine.AnimationClip)
    assertEqual(overrides.overridesCount, 3)

    local pairs = overrides:GetOverrides()
    assertEqual({ pairs[1].originalClip.name, pairs[1].overrideClip, pairs[3].overrideClip }, { "motion_1", left, nil })
    overrides:ApplyOverrides({ Engine.AnimationClipPair(pairs[2].originalClip, left) })
    assertEqual({ overrides:Get("motion_1"), overrides:Get("motion_2"), overrides:Get("hit") }, { left, left, hit })

    overrides:Set("motion_1", nil)
    assertEqual({ overrides:Get("motion_1").name, overrides:Get("motion_2") }, { "motion_1", left })
    overrides:Set("hit", up)
    assertEqual({ overrides:Get("hit"), overrides:Get("nothing"), #overrides.animationClips }, { up, nil, 3 })
    assertEqual(animator.runtimeAnimatorController.name, "hero")
end)

test("swapping clips keeps the state, its time and the parameters", function()
    local animator, bundle = animated.hero()
    step()
    assertEqual(animated.bone(animator), Vector3(10, 0, 0))
    animator:SetInteger("step", 4)
    step(14)
    local time = animator.normalizedTime
    animator.runtimeAnimatorController:Set("motion_1", bundle:Load("hit.anim", Engine.AnimationClip))
    animator:Rebind()
    step()
    assertEqual({ animator.currentStateName, animator:GetInteger("step") }, { "idle", 4 })
    assertNear(animator.normalizedTime, time + 1 / 30)
    assertEqual(animated.bone(animator), Vector3(-10, 0, 0))
end)

test("a transition cross-fades, and an exit time brings a state back", function()
    local animator = animated.hero()
    local notices = {}
    animator.onStateEnter = function(state, tag) notices[#notices + 1] = "enter " .. state .. " " .. tag end
    animator.onStateExit = function(state) notices[#notices + 1] = "exit " .. state end
    step()
    animator:SetFloat("speed", 1)
    step()
    assertEqual({ animator.isInTransition, animator.nextStateName }, { true, "run" })
    step(7)
    assertNear(animated.bone(animator), Vector3(5, 5, 0), 0.5)
    step(8)
    assertEqual({ animator.currentStateName, animator.isInTransition }, { "run", false })
    assertEqual(animated.bone(animator), Vector3(0, 10, 0))

    animator:SetTrigger("attack")
    step()
    assertEqual({ animator.currentStateName, animated.bone(animator) }, { "attack", Vector3(-10, 0, 0) })
    step(28)
    assertEqual(animator.currentStateName, "attack")
    step(3)
    assertEqual(animator.currentStateName, "idle")
    -- The speed still holds, so idle leads on to run again.
    assertEqual(notices, { "enter idle calm", "enter run ", "exit idle", "exit run", "enter attack ",
        "exit attack", "enter idle calm", "enter run " })
end)

test("a clip's events call the methods of that name on the animator's node", function()
    local animator = animated.hero()
    local listener = animator.sceneNode:AddComponent(Test.Listener)
    step()
    animator:SetTrigger("attack")
    step(13)
    assertEqual(#listener.heard, 0)
    step(3)
    assertEqual(listener.heard, { "hit sword" })
    step(20)
    assertEqual({ #listener.heard, animator.currentStateName }, { 1, "idle" })
end)

test("deactivating and activating starts again from the default state with fresh parameters", function()
    local animator = animated.hero()
    step()
    animator:SetFloat("speed", 1)
    animator:SetInteger("step", 7)
    step(30)
    assertEqual(animator.currentStateName, "run")
    animator.sceneNode:SetActive(false)
    animator.sceneNode:SetActive(true)
    assertEqual({ animator:GetFloat("speed"), animator:GetInteger("step") }, { 0, 1 })
    step()
    assertEqual({ animator.currentStateName, animated.bone(animator) }, { "idle", Vector3(10, 0, 0) })
    assertNear(animator.normalizedTime, 1 / 30)
end)

test("an animator never moves its own node", function()
    local files = { ["lift.anim"] = [[{"curves": [
        {"path": "", "property": "translation", "times": [0, 1], "values": [0, 0, 0, 0, 9, 0]},
        {"path": "Body", "property": "scale", "times": [0, 1], "values": [1, 1, 1, 3, 3, 3]}]}]],
        ["lift.controller"] = '{"states": {"lift": {"clip": "lift.anim"}}}' }
    local bundle = openFiles(files)
    local root = Engine.SceneNode("Skeleton")
    local body = Engine.SceneNode("Body", root.transform)
    root.transform.localPosition = Vector3(0, -5000, 0)
    local animator = root:AddComponent(Engine.Animator)
    animator.runtimeAnimatorController = bundle:Load("lift.controller", Engine.AnimatorController)
    step(15)
    assertEqual(root.transform.localPosition, Vector3(0, -5000, 0))
    assertNear(body.transform.localScale, Vector3(2, 2, 2), 0.1)
end)

test("playing a state by name, and what is not there", function()
    local animator = animated.hero()
    step()
    animator:Play("attack")
    assertEqual(animator.currentStateName, "attack")
    animator:SetBool("speed", true)
    animator:SetFloat("nothing", 1)
    assertEqual({ animator:GetBool("speed"), animator:GetFloat("nothing") }, { false, 0 })
    expectLog("the animator has no state 'fly'")
    animator:Play("fly")
    assertEqual(animator.currentStateName, "attack")
    animator.speed = 0 / 0
    step()
    assertEqual(animator.speed, 0)
end)

test("names the file and field of each mistake in a controller", function()
    local bundle = openFiles({ ["bad.controller"] = [[{"parameters": {"jump": "trigger", "speed": "float"},
        "states": {"idle": {"placeholder": "motion_1", "speed": "fast"}, "run": {"clip": "gone.anim"}},
        "defaultState": "walk",
        "transitions": [{"from": "idle", "to": "idle", "conditions": ["jump"]},
            {"from": "run", "to": "fly", "conditions": ["speed == 1"]}, {"from": "idle", "to": "run"},
            {"from": "idle", "to": "run", "conditions": ["speed > x"], "duration": -1}], "colour": 1}]] })
    for _, line in ipairs({
        "bad.controller: states: idle: speed: expected a number",
        'bad.controller: states: run: clip: there is no asset "gone.anim"',
        "bad.controller: defaultState: no state is named 'walk'",
        "bad.controller: transitions: 0: to: a state cannot have a transition to itself",
        "bad.controller: transitions: 1: to: no state is named 'fly'",
        "bad.controller: transitions: 1: conditions: 0: 'speed == 1' does not suit the float parameter",
        "bad.controller: transitions: 2: a transition needs conditions or an exit time",
        "bad.controller: transitions: 3: conditions: 0: 'x' is not a number",
        "bad.controller: transitions: 3: duration: expected a time",
        "bad.controller: colour: unknown field",
    }) do
        expectLog(line)
    end
    assertEqual(bundle:Load("bad.controller", Engine.AnimatorController), nil)
end)
