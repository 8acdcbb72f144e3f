local animated = require "animated"
local Vector3 = Engine.Vector3

local function legacy()
    local bundle = openFiles(animated.files)
    local root = Engine.SceneNode("Prop")
    Engine.SceneNode("Bone", Engine.SceneNode("Body", root.transform).transform)
    local animation = root:AddComponent(Engine.Animation)
    local clips = {}
    for _, name in ipairs({ "left", "up", "hit" }) do
        clips[name] = bundle:Load(name .. ".anim", Engine.AnimationClip)
        animation:AddClip(clips[name], name)
    end
    animation.clip = clips.left
    return animation, clips
end

test("plays clips by name, fades between them and stops", function()
    local animation = legacy()
    assertEqual({ animation.clipCount, animation.isPlaying }, { 3, false })
    assertEqual(animation:Play("up"), true)
    step()
    assertEqual({ animation:IsPlaying("up"), animation:IsPlaying("left"), animated.bone(animation) },
        { true, false, Vector3(0, 10, 0) })
    animation:CrossFade("left", 0.5)
    step(8)
    assertNear(animated.bone(animation), Vector3(5, 5, 0), 0.5)
    step(8)
    assertEqual({ animation:IsPlaying("up"), animated.bone(animation) }, { false, Vector3(10, 0, 0) })
    animation:Stop()
    assertEqual({ animation.isPlaying, animation:Play("nothing") }, { false, false })
end)

test("each clip has its own speed and wrap mode, and a clip played once ends", function()
    local animation = legacy()
    local listener = animation.sceneNode:AddComponent(Test.Listener)
    local hit = animation:GetState("hit")
    hit.speed, hit.wrapMode = 2, Engine.WrapMode.Once
    animation:Play("hit")
    step(10)
    assertEqual({ listener.heard, animation:IsPlaying("hit") }, { { "hit sword" }, true })
    assertNear(hit.normalizedTime, 20 / 30)
    step(6)
    assertEqual({ animation:IsPlaying("hit"), animated.bone(animation) }, { false, Vector3(-10, 0, 0) })
    hit.wrapMode = Engine.WrapMode.Loop
    animation:Play("hit")
    step(31)
    assertEqual({ #listener.heard, animation:IsPlaying("hit") }, { 3, true })
end)

test("activating it plays the default clip from the start again", function()
    local animation = legacy()
    animation:Play("up")
    step(5)
    animation.sceneNode:SetActive(false)
    assertEqual(animation.isPlaying, false)
    animation.sceneNode:SetActive(true)
    step()
    assertEqual({ animation:IsPlaying("left"), animation:IsPlaying("up") }, { true, false })
    assertNear(animation:GetState("left").time, 1 / 30)
    animation.playAutomatically = false
    animation.sceneNode:SetActive(false)
    animation.sceneNode:SetActive(true)
    assertEqual(animation.isPlaying, false)
end)
