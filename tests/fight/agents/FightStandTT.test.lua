-- A fighter that swings until told to stand.
local files = {
    ["swing.anim"] = [[{"wrapMode": "Loop", "length": 1, "curves": []}]],
    ["fighter.controller"] = [[{
        "parameters": {"cross": {"type": "bool", "default": true}, "next": {"type": "bool", "default": true},
            "continue": {"type": "bool", "default": true}, "isRevive": {"type": "bool", "default": true},
            "guard": {"type": "bool", "default": true}, "stand": "trigger"},
        "states": {"attack": {"clip": "swing.anim"},
                   "stand": {"clip": "swing.anim", "behaviours": [{"type": "FightStandTT"}]}},
        "transitions": [{"from": "attack", "to": "stand", "conditions": ["stand"], "duration": 0.1}]}]],
}

local switches = { "cross", "next", "continue", "isRevive", "guard" }

local function read(animator)
    local values = {}
    for i, name in ipairs(switches) do values[i] = animator:GetBool(name) end
    return values
end

test("standing clears the fight's follow-up switches before scripts hear of it", function()
    local bundle = openFiles(files)
    local animator = Engine.SceneNode("Fighter"):AddComponent(Engine.Animator)
    animator.runtimeAnimatorController = bundle:Load("fighter.controller", Engine.AnimatorController)
    local seen
    animator.onStateEnter = function(state) if state == "stand" then seen = read(animator) end end
    step()
    assertEqual({ animator.currentStateName, read(animator) }, { "attack", { true, true, true, true, true } })

    -- By a transition: the switches clear as the cross-fade into the stand begins.
    animator:SetTrigger("stand")
    step()
    assertEqual({ animator.nextStateName, seen, read(animator) },
        { "stand", { false, false, false, false, true }, { false, false, false, false, true } })

    -- By playing the state: again, whatever the fight set meanwhile.
    for _, name in ipairs(switches) do animator:SetBool(name, true) end
    animator:Play("attack", 0)
    assertEqual(read(animator), { true, true, true, true, true })
    animator:Play("stand", 0)
    assertEqual(read(animator), { false, false, false, false, true })
end)
