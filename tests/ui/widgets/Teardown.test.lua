-- Every widget is destroyed in the middle of what it animates or loads, first alone and then with
-- its node; nothing that it started may call back or touch its objects afterwards.
local Vector2, Vector3 = Engine.Vector2, Engine.Vector3

local current  -- The widget under test, and whether its node goes too.

local function never()
    error(("%s called back after it was destroyed"):format(current))
end

--- Each entry makes the widget under `canvas` and starts it; it returns the component.
local widgets = {
    ["XGUI.XEffectTween"] = function(canvas)
        local effect = makeBox(canvas, "Effect", 0, 0, 50, 50):AddComponent(XGUI.XEffectTween)
        effect.effectType, effect.endVect = XGUI.XEffectTween.EffectType.shake, Vector3(20, 20, 0)
        effect:Play(never)
        effect.delay = 0.1
        effect:Play(never)
        return effect
    end,
    ["XGUI.XScaleTween"] = function(canvas)
        local scale = makeBox(canvas, "Scale", 0, 0, 50, 50):AddComponent(XGUI.XScaleTween)
        scale.delay = 0.1
        scale:Play()
        return scale
    end,
    ["XGUI.XSimpleMove"] = function(canvas)
        local move = makeBox(canvas, "Move", 0, 0, 50, 50):AddComponent(XGUI.XSimpleMove)
        move.startPos, move.endPos = makeBox(canvas, "From", 0, 0, 1, 1).transform, canvas.transform
        move:Play(never)
        move.delay = 0.1
        move:Play(never)
        return move
    end,
    ["XGUI.XSizeDataTween"] = function(canvas)
        return makeBox(canvas, "Size", 0, 0, 50, 50):AddComponent(XGUI.XSizeDataTween)
    end,
    ["XGUI.XAlphaFade"] = function(canvas)
        local fade = makeBox(canvas, "Fade", 0, 0, 50, 50):AddComponent(XGUI.XAlphaFade)
        fade.alphaTween, fade.delay = Vector2(1, 0), 0.1
        fade:Play()
        return fade
    end,
    XAlphaBreath = function(canvas)
        return makeBox(canvas, "Breath", 0, 0, 50, 50):AddComponent(XAlphaBreath)
    end,
    AnimLoop = function(canvas)
        local loop = makeBox(canvas, "Loop", 0, 0, 50, 50):AddComponent(AnimLoop)
        loop:onStart()
        return loop
    end,
    AnimationActiveStart = function(canvas)
        return makeBox(canvas, "Restart", 0, 0, 50, 50):AddComponent(AnimationActiveStart)
    end,
    ["XGUI.XAvatarAutoRote"] = function(canvas)
        return Engine.SceneNode("Avatar", canvas.transform):AddComponent(XGUI.XAvatarAutoRote)
    end,
    ["XGUI.XFlyTween"] = function(canvas)
        local node = instantiate([[{"name": "Flock", "components": [{"type": "XFlyTween", "point": "./A",
            "origin": "./B"}], "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]], canvas.transform)
        local fly = node:GetComponent(XGUI.XFlyTween)
        fly:PlayFlyAnim(never)
        return fly
    end,
    ["XGUI.XAutoTween"] = function(canvas)
        local node = Engine.SceneNode("Wave", canvas.transform)
        for i = 1, 3 do Engine.SceneNode("Dot" .. i, node.transform) end
        local wave = node:AddComponent(XGUI.XAutoTween)
        wave.duration, wave.delayduration = 0.02, 0.02
        wave:PlayAutoAnim()
        return wave
    end,
    UIBezierMove = function(canvas)
        local mover = makeBox(canvas, "Mover", 0, 0, 10, 10):AddComponent(UIBezierMove)
        mover:Play({ Vector2(0, 0), Vector2(50, 50) }, 0.5, never)
        return mover
    end,
    SkillTopButtonHelper = function(canvas)
        local node = makeBox(canvas, "Fold", 0, 0, 60, 40)
        node:AddComponent(Engine.Button)
        local helper = node:AddComponent(SkillTopButtonHelper)
        helper.isTween, helper.tweenRect, helper.m_Arrow = true, node.transform, node.transform
        helper.hidePos = Vector2(0, -100)
        helper:OnClick()
        return helper
    end,
    ["XGUI.XDice"] = function(canvas)
        local node = Engine.SceneNode("Board", canvas.transform)
        local dice = node:AddComponent(XGUI.XDice)
        dice.obj = Engine.SceneNode("Dice", node.transform)
        dice:StartRotate(Vector3(0, 90, 0), 0.3, never)
        return dice
    end,
}

local function typeNamed(name)
    local found = _G
    for part in name:gmatch("[^.]+") do found = found[part] end
    return found
end

local names = {}
for name in pairs(widgets) do names[#names + 1] = name end
table.sort(names)

test("a widget destroyed in the middle of its animation lets go of it", function()
    for _, name in ipairs(names) do
        for _, whole in ipairs({ false, true }) do
            current = name .. (whole and " with its node" or " alone")
            local canvas = makeCanvas()
            local widget = widgets[name](canvas)
            assertEqual(getmetatable(widget), getmetatable(canvas:GetComponentInChildren(typeNamed(name), true)))
            step(2)
            if whole then widget.sceneNode:Destroy() else widget:Destroy() end
            step()
            assert(EngineExtension.IsNull(widget), name)
            wait(0.6)
            canvas:Destroy()
            step()
        end
    end
end)
