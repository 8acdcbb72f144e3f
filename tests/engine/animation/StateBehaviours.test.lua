local animated = require "animated"

--- An animator on a controller with those states, and a function that returns what its states'
--- probes and its own notices have told since the last call, in the order told.
local function probed(states, transitions)
    local bundle = openFiles({
        ["still.anim"] = animated.pose(10, 0),
        ["probed.controller"] = ([[{"parameters": {"go": "bool", "back": "bool", "raised": "bool"},
            "defaultState": "idle", "states": %s, "transitions": %s}]]):format(states, transitions or "[]"),
    })
    local root = Engine.SceneNode("Skeleton")
    local animator = root:AddComponent(Engine.Animator)
    local told = {}
    local function collect()
        for _, line in ipairs(Test.StateProbe.Heard()) do told[#told + 1] = line end
    end
    animator.onStateEnter = function(state) collect(); told[#told + 1] = "script enter " .. state end
    animator.onStateExit = function(state) collect(); told[#told + 1] = "script exit " .. state end
    Test.StateProbe.Heard()
    animator.runtimeAnimatorController = bundle:Load("probed.controller", Engine.AnimatorController)
    return animator, function()
        collect()
        local lines = told
        told = {}
        return lines
    end
end

local function probe(label, extra)
    return ('{"type": "Test.StateProbe", "label": "%s"%s}'):format(label, extra or "")
end

test("a state's behaviours hear it entered and left, in order, before the animator's notices", function()
    local animator, told = probed(([[{
        "idle": {"clip": "still.anim", "behaviours": [%s, %s]},
        "run": {"clip": "still.anim", "behaviours": [%s]}}]]):format(probe("a"), probe("b"), probe("c")),
        [[ [{"from": "idle", "to": "run", "conditions": ["go"], "duration": 0.2},
            {"from": "run", "to": "idle", "conditions": ["back"]}] ]])
    step()
    assertEqual(told(), { "a enter idle", "b enter idle", "script enter idle" })
    animator:SetBool("go", true)
    step()
    -- A cross-fade enters the next state at its start and leaves the last at its end.
    assertEqual({ told(), animator.isInTransition }, { { "c enter run", "script enter run" }, true })
    step(7)
    assertEqual({ told(), animator.currentStateName }, { { "a exit idle", "b exit idle", "script exit idle" }, "run" })
    animator:SetBool("back", true)
    step()
    assertEqual(told(), { "c exit run", "script exit run", "a enter idle", "b enter idle", "script enter idle" })
end)

test("a behaviour may set parameters and change the state while it is told", function()
    local animator, told = probed(([[{
        "idle": {"clip": "still.anim", "behaviours": [%s]},
        "dash": {"clip": "still.anim", "behaviours": [%s, %s]},
        "rest": {"clip": "still.anim"}}]]):format(probe("idle", ', "raise": "raised"'),
        probe("dash", ', "play": "rest"'), probe("late")),
        [[ [{"from": "idle", "to": "dash", "conditions": ["raised"]}] ]])
    -- The bool raised on entering idle takes its transition at once. The first probe of dash plays
    -- rest, so neither dash's other probe nor the script hears dash entered, though all hear it left.
    step()
    assertEqual({ told(), animator.currentStateName, animator:GetBool("raised") }, { {
        "idle enter idle", "script enter idle", "idle exit idle", "script exit idle", "dash enter dash",
        "dash exit dash", "late exit dash", "script exit dash", "script enter rest" }, "rest", true })
end)

test("names each mistake in a state's behaviours", function()
    local bundle = openFiles({ ["bad.controller"] = [[{"states": {"idle": {"behaviours": [
        {"type": "Nothing"}, {"type": "Engine.AnimationClip"}, {"label": "none"},
        {"type": "Test.StateProbe", "label": 3}, {"type": "Test.StateProbe", "colour": 1}]}}}]] })
    for _, line in ipairs({
        'bad.controller: states: idle: behaviours: 0: there is no type "Nothing"',
        "behaviours: 1: Engine.AnimationClip is no StateMachineBehaviour that a file can make",
        'bad.controller: states: idle: behaviours: 2: expected an object with a "type"',
        "bad.controller: states: idle: behaviours: 3: label: expected",
        "bad.controller: states: idle: behaviours: 4: colour: Test.StateProbe has no such field",
    }) do
        expectLog(line)
    end
    assertEqual(bundle:Load("bad.controller", Engine.AnimatorController), nil)
end)
