-- Clips that hold a bone still at one place, and a controller of three states that plays them.
local animated = {}

--- A clip that keeps "Body/Bone" at (x, y, 0), looping, with the events given.
function animated.pose(x, y, events)
    return ([[{"wrapMode": "Loop", "length": 1, "events": %s, "curves": [{"path": "Body/Bone",
        "property": "translation", "interpolation": "step", "times": [0], "values": [%g, %g, 0]}]}]])
        :format(events or "[]", x, y)
end

animated.files = {
    ["left.anim"] = animated.pose(10, 0),
    ["up.anim"] = animated.pose(0, 10),
    ["hit.anim"] = animated.pose(-10, 0, '[{"time": 0.5, "function": "OnHit", "text": "sword"}]'),
    ["hero.controller"] = [[{
        "parameters": {"speed": "float", "attack": "trigger", "step": {"type": "int", "default": 1}},
        "defaultState": "idle",
        "states": {
            "idle": {"placeholder": "motion_1", "tag": "calm"},
            "run": {"placeholder": "motion_2", "speed": 2},
            "attack": {"clip": "hit.anim", "wrapMode": "Once"}},
        "transitions": [
            {"from": "idle", "to": "run", "conditions": ["speed > 0.5"], "duration": 0.5},
            {"from": "any", "to": "attack", "conditions": ["attack"]},
            {"from": "attack", "to": "idle", "exitTime": 1}]}]],
}

--- A skeleton root with an animator, running an override controller of the hero's states.
function animated.hero()
    local bundle = openFiles(animated.files)
    local root = Engine.SceneNode("Skeleton")
    Engine.SceneNode("Bone", Engine.SceneNode("Body", root.transform).transform)
    local overrides = Engine.AnimatorOverrideController(bundle:Load("hero.controller", Engine.AnimatorController))
    overrides.name = "hero"
    overrides:Set("motion_1", bundle:Load("left.anim", Engine.AnimationClip))
    overrides:Set("motion_2", bundle:Load("up.anim", Engine.AnimationClip))
    local animator = root:AddComponent(Engine.Animator)
    animator.runtimeAnimatorController = overrides
    return animator, bundle
end

function animated.bone(component)
    return component.transform:Find("Body/Bone").localPosition
end

return animated
