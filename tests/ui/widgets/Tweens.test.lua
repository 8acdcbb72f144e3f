local Vector2, Vector3 = Engine.Vector2, Engine.Vector3

--- A component of `class` on a fresh 100 x 100 rectangle, set up from the table.
local function makeOn(class, settings, parent)
    local node = makeBox(parent or makeCanvas(), class.__name or "Rect", 0, 0, 100, 100)
    local component = node:AddComponent(class)
    for key, value in pairs(settings or {}) do component[key] = value end
    return component
end

local function counter()
    local calls = { count = 0 }
    return calls, function() calls.count = calls.count + 1 end
end

test("an effect tween rocks, slides and shakes its rectangle, and stops at the right place", function()
    local Effect = XGUI.XEffectTween.EffectType
    local function angle(t) return t.localEulerAngles.z end
    local function slid(t) return t.anchoredPosition.x end
    local cases = {
        { Effect.rock, Vector3(0, 0, 10), Vector3(0, 0, 50), angle, 30, 50 },
        { Effect.translate, Vector3(10, 0, 0), Vector3(110, 0, 0), slid, 60, 110 },
    }
    for _, case in ipairs(cases) do
        local effect = instantiate(([[{"rect": {}, "components": [{"type": "XEffectTween", "effectType": %d,
            "ease": "Linear", "startVect": [%g, %g, %g], "endVect": [%g, %g, %g]}]}]]):format(case[1],
            case[2].x, case[2].y, case[2].z, case[3].x, case[3].y, case[3].z), makeCanvas().transform)
            :GetComponent(XGUI.XEffectTween)
        local done, call = counter()
        effect:Play(call)
        wait(0.5)
        assertNear(case[4](effect.transform), case[5], 0.5)
        effect:Stop()
        assertNear(case[4](effect.transform), case[6])
        wait(1)
        assertEqual(done.count, 0)
    end

    local shake = makeOn(XGUI.XEffectTween, { effectType = Effect.shake, startVect = Vector3(5, 5, 0),
        endVect = Vector3(0, 0, 0), duration = 0.5 })
    local done, call = counter()
    shake:Play(call)
    for _ = 1, 10 do
        step()
        assertNear(shake.transform.anchoredPosition, Vector2(5, 5))
    end
    local moved = makeOn(XGUI.XEffectTween, { effectType = Effect.shake, endVect = Vector3(20, 20, 0) })
    moved:Play()
    wait(0.3)
    local place = moved.transform.anchoredPosition
    assert(place.length > 0.1, "a shake moves")
    moved:Stop()
    wait(0.2)
    assertEqual(moved.transform.anchoredPosition, place)
    wait(0.3)
    assertEqual(done.count, 1)
end)

test("a delayed effect started twice plays twice, the later one replacing the first", function()
    local effect = makeOn(XGUI.XEffectTween, { effectType = XGUI.XEffectTween.EffectType.translate,
        endVect = Vector3(100, 0, 0), delay = 0.5, loops = 2, loopType = Engine.LoopType.Yoyo })
    local first, callFirst = counter()
    local second, callSecond = counter()
    effect:Play(callFirst)
    wait(0.2)
    effect:Play(callSecond)
    wait(0.4)
    assert(effect.transform.anchoredPosition.x > 0, "the first has begun")
    wait(2.2)
    assertEqual({ first.count, second.count }, { 0, 1 })
    assertNear(effect.transform.anchoredPosition.x, 0)
end)

test("a scale tween restarts its delay, and ends at its end when disabled", function()
    local scale = makeOn(XGUI.XScaleTween, { startValue = Vector3(0.5, 0.5, 0.5), delay = 0.5,
        duration = 0.5 })
    local rect = scale.transform
    scale:Play()
    wait(0.3)
    scale:Play()
    wait(0.4)
    assertEqual(rect.localScale, Vector3(0.5, 0.5, 0.5))
    wait(0.3)
    assert(rect.localScale.x > 0.5 and rect.localScale.x < 1)
    scale.enabled = false
    assertEqual(rect.localScale, Vector3(1, 1, 1))
    wait(1)
    assertEqual(rect.localScale, Vector3(1, 1, 1))

    scale:SetPivot(4, 2)
    assertEqual(rect.pivot, Vector2(25, 50))
    scale:SetPivot(0, 2)
    assertEqual(rect.pivot, Vector2(25, 50))
end)

test("a simple move slides to where its end marker is when it starts", function()
    local canvas = makeCanvas()
    local from, to = makeBox(canvas, "From", -50, 0, 1, 1), makeBox(canvas, "To", 50, 0, 1, 1)
    local move = makeOn(XGUI.XSimpleMove, { delay = 0.3, duration = 0.5 }, canvas)
    local rect = move.transform
    local done, call = counter()
    move:Play(call)
    assertEqual(rect.anchoredPosition, Vector2(0, 0), "no start marker, no move")
    move.startPos, move.endPos = from.transform, to.transform
    move:Play(call)
    assertEqual(rect.anchoredPosition, Vector2(-50, 0))
    to.transform.anchoredPosition = Vector2(80, 10)
    wait(1)
    assertEqual({ rect.anchoredPosition, done.count }, { Vector2(80, 10), 1 })

    move:Play(call)
    wait(0.5)
    move.sceneNode:SetActive(false)
    assertEqual(rect.anchoredPosition, Vector2(80, 10))
    move.sceneNode:SetActive(true)
    wait(1)
    assertEqual(done.count, 1)
end)

test("a move eased by its curve follows the curve over its duration", function()
    local move = instantiate([[{"children": [{"name": "From", "rect": {}},
        {"name": "To", "rect": {"anchoredPosition": [100, 0]}},
        {"name": "Mover", "rect": {}, "components": [{"type": "XSimpleMove", "startPos": "../From", "endPos": "../To",
         "m_easeType": "animCurve", "animCurve": [{"time": 0, "value": 0}, {"time": 2, "value": 0.2, "inTangent": 0.25,
          "outTangent": 0.25}, {"time": 4, "value": 1}]}]}]}]], makeCanvas().transform)
        .transform:Find("Mover"):GetComponent(XGUI.XSimpleMove)
    move:Play()
    wait(0.5)
    assertNear(move.transform.anchoredPosition.x, 20, 1)
    wait(0.6)
    assertEqual(move.transform.anchoredPosition.x, 100)
end)

test("a size tween from a template plays on its own, after the tween's delay", function()
    local node = instantiate([[{"rect": {"sizeDelta": [10, 10]}, "components": [{"type": "XSizeDataTween",
        "startValue": [0, 40], "endValue": [200, 40], "delay": 0.5, "m_ease": "Linear"}]}]], makeCanvas().transform)
    local size = node:GetComponent(XGUI.XSizeDataTween)
    assertEqual(node.transform.sizeDelta, Vector2(0, 40))
    wait(1)
    assertNear(node.transform.sizeDelta.x, 100, 4)
    size:Stop()
    assertEqual(node.transform.sizeDelta, Vector2(200, 40))
    size:ResetEx()
    wait(1)
    assertEqual(node.transform.sizeDelta, Vector2(0, 40))
end)

test("a fade halted by disabling keeps its alpha, and starts over when enabled", function()
    local node = instantiate([[{"rect": {}, "components": [{"type": "XAlphaFade", "playAutomatically": true,
        "alphaTween": [1, 0], "m_ease": "Linear", "blocksRaycasts": true}]}]], makeCanvas().transform)
    local group = node:GetComponent(Engine.CanvasGroup)
    assertEqual({ group.alpha, group.blocksRaycasts, group.interactable }, { 1, true, false })
    wait(0.5)
    assertNear(group.alpha, 0.5, 0.05)
    node:SetActive(false)
    local halted = group.alpha
    wait(0.5)
    assertEqual(group.alpha, halted)
    node:SetActive(true)
    assertEqual(group.alpha, 1)
    wait(1.1)
    assertEqual(group.alpha, 0)
end)

test("a delayed fade is called off by a reset", function()
    local fade = makeOn(XGUI.XAlphaFade, { alphaTween = Vector2(1, 0), delay = 0.5 })
    fade:Play()
    wait(0.3)
    fade:ResetEx()
    wait(1.5)
    assertEqual(fade.sceneNode:GetComponent(Engine.CanvasGroup).alpha, 1)
end)

test("breathing swings the alpha between its bounds at its speed", function()
    local node = instantiate([[{"rect": {}, "components": [{"type": "XAlphaBreath", "alphaTween": [0.2, 1],
        "speed": 0.8}]}]], makeCanvas().transform)
    local group = node:GetComponent(Engine.CanvasGroup)
    assertEqual({ group.alpha, group.ignoreParentGroups }, { 1, true })
    wait(0.5)
    assertNear(group.alpha, 0.6, 0.03)
    wait(0.5)
    assertNear(group.alpha, 0.2, 0.03)
    wait(1)
    -- The frames that turn at a bound lose what passes it.
    assertNear(group.alpha, 1, 0.06)
end)

test("a loop swings back and forth, and a scale loop stops at the start scale", function()
    local Type = AnimLoop.AnimLoopType
    local canvas = makeCanvas()
    local pulse = instantiate([[{"rect": {}, "components": [{"type": "AnimLoop", "m_AnimLoopType": "Scale",
        "offset": 1.2, "time": 0.5}]}]], canvas.transform):GetComponent(AnimLoop)
    local slide = instantiate([[{"rect": {}, "components": [{"type": "Image"}, {"type": "AnimLoop",
        "automatic": false, "time": 0.5}]}]], canvas.transform):GetComponent(AnimLoop)
    slide:onStart()
    local fade = instantiate([[{"rect": {}, "components": [{"type": "Image"}, {"type": "AnimLoop",
        "m_AnimLoopType": "Fade", "end_color": [1, 0, 0, 1], "time": 0.5}]}]], canvas.transform)
        :GetComponent(AnimLoop)
    assertEqual(fade.m_AnimLoopType, Type.Fade)
    wait(0.5)
    assertNear(pulse.transform.localScale, Vector3(1.2, 1.2, 1.2))
    assertNear(slide.transform.localPosition.x, -6)
    assertNear(fade.AnimImage.color.g, 0)
    wait(0.5)
    assertNear(pulse.transform.localScale, Vector3(1, 1, 1))
    assertNear(slide.transform.localPosition.x, 0)
    wait(0.25)
    pulse:onStop()
    slide:onStop()
    assertEqual(pulse.transform.localScale, Vector3(1, 1, 1))
    local paused = slide.transform.localPosition.x
    assert(paused < -1 and paused > -5)
    wait(0.5)
    assertEqual(slide.transform.localPosition.x, paused)
    slide:onStart()
    step()
    assert(slide.transform.localPosition.x ~= paused)
    assertEqual(slide.AnimGo, slide.transform)
end)

test("a counted text shows whole numbers without a negative zero", function()
    local text = makeBox(makeCanvas(), "Count", 0, 0, 100, 30, Engine.Text):GetComponent(Engine.Text)
    local done, call = counter()
    GlideXExtension.GlideFloatText(text, 0, 100, 1, call)
    local shown = {}
    for _ = 1, 31 do
        step()
        assert(text.text:match("^%d+$"), text.text)
        shown[#shown + 1] = tonumber(text.text)
    end
    assertEqual({ text.text, done.count }, { "100", 1 })
    for i = 2, #shown do assert(shown[i] >= shown[i - 1]) end

    GlideXExtension.GlideFloatText(text, 10, -10, 1, call)
    local sawZero = false
    for _ = 1, 31 do
        step()
        assert(text.text ~= "-0")
        sawZero = sawZero or text.text == "0"
    end
    assert(sawZero)
    assertEqual(text.text, "-10")
    GlideXExtension.GlideFloatText(nil, 0, 1, 1)
end)

test("a new count on a text replaces the one under way", function()
    local text = makeBox(makeCanvas(), "Count", 0, 0, 100, 30, Engine.Text):GetComponent(Engine.Text)
    local first, callFirst = counter()
    GlideXExtension.GlideFloatText(text, 0, 1000, 1, callFirst)
    wait(0.5)
    GlideXExtension.GlideFloatText(text, 0, 5, 0.5)
    wait(1)
    assertEqual({ text.text, first.count }, { "5", 0 })
end)

test("tweens of no time end at once, also when they loop for ever", function()
    local Effect = XGUI.XEffectTween.EffectType
    local rock = makeOn(XGUI.XEffectTween, { endVect = Vector3(0, 0, 40), duration = 0, loops = -1 })
    local shake = makeOn(XGUI.XEffectTween, { effectType = Effect.shake, endVect = Vector3(5, 5, 0),
        duration = 0 })
    local scale = makeOn(XGUI.XScaleTween, { duration = 0, loops = -1 })
    local loop = makeOn(AnimLoop, { automatic = false, time = 0 })
    local fade = makeOn(XGUI.XAlphaFade, { alphaTween = Vector2(1, 0), duration = 0 })
    local text = makeBox(makeCanvas(), "Count", 0, 0, 100, 30, Engine.Text):GetComponent(Engine.Text)
    local breath = makeOn(XAlphaBreath, { speed = 0 })
    rock:Play()
    shake:Play()
    scale:Play()
    loop:onStart()
    fade:Play()
    GlideXExtension.GlideFloatText(text, 0, 5, 0)
    step(3)
    assertEqual({ shake.transform.anchoredPosition, text.text, breath.coutAlpha }, { Vector2(0, 0), "5", 1 })
    assertEqual(fade.sceneNode:GetComponent(Engine.CanvasGroup).alpha, 0)
    for _, v in ipairs({ rock.transform.localEulerAngles.z, scale.transform.localScale.x,
        loop.transform.localPosition.x }) do
        assert(v == v, "a number")
    end
end)

test("single-axis rotations leave the other angles alone", function()
    local parent = Engine.SceneNode("Parent")
    parent.transform.localEulerAngles = Vector3(0, 0, 45)
    local child = Engine.SceneNode("Child", parent.transform)
    child.transform.localEulerAngles = Vector3(10, 20, 30)
    GlideXExtension.GlideLocalRotateZ(child.transform, 90, 0.5)
    local other = Engine.SceneNode("Other", parent.transform)
    GlideXExtension.GlideRotateY(other.transform, 60, 0.5, Engine.RotateMode.Fast)
    wait(0.6)
    assertNear(child.transform.localEulerAngles, Vector3(10, 20, 90))
    assertNear(other.transform.eulerAngles, Vector3(0, 60, 45))
end)

test("a delayed activation belongs to its node, which can kill it", function()
    local node, other = Engine.SceneNode("Late"), Engine.SceneNode("Killed")
    node:SetActive(false)
    GlideXExtension.GlideSetActive(node, true, 0.5)
    GlideXExtension.GlideSetActive(other, false, 0.5)
    assertEqual(GlideXExtension.GlideKill(other), 1)
    wait(0.3)
    assert(not node.activeSelf)
    wait(0.3)
    assert(node.activeSelf and other.activeSelf)
    assertEqual(GlideXExtension.GlideKill(other, true), 0)
    local gone = Engine.SceneNode("Gone")
    GlideXExtension.GlideSetActive(gone, false, 0.2)
    gone:Destroy()
    wait(0.5)
end)

test("a node restarted at start enables its components again", function()
    local node = makeBox(makeCanvas(), "Restarted", 0, 0, 10, 10)
    local scale = node:AddComponent(XGUI.XScaleTween)
    scale.startValue, scale.duration, scale.playAutomatically = Vector3(0.5, 0.5, 0.5), 10, true
    node:AddComponent(AnimationActiveStart)
    step()
    assert(node.activeSelf)
    assertNear(node.transform.localScale.x, 0.5, 0.01)
end)

test("an avatar spins about its own vertical axis", function()
    local spin = Engine.SceneNode("Avatar"):AddComponent(XGUI.XAvatarAutoRote)
    spin.transform.localEulerAngles = Vector3(0, 0, 90)
    spin.speed = 30
    wait(1)
    local turned = Engine.Quaternion.Euler(0, 0, 90) * Engine.Quaternion.Euler(0, 30, 0)
    assertNear(spin.transform.forward, turned * Vector3(0, 0, 1))
end)
