local Vector2, Vector3 = Engine.Vector2, Engine.Vector3

local function counter()
    local calls = { count = 0 }
    return calls, function() calls.count = calls.count + 1 end
end

local function children(node)
    local found = {}
    for i = 0, node.transform.childCount - 1 do found[#found + 1] = node.transform:GetChild(i) end
    return found
end

local FLOCK = [=[{"name": "Sky", "children": [
  {"name": "Flock", "components": [{"type": "XFlyTween", "point": "../Point", "origin": "../Origin",
    "offsetList": [[0, 0, 0], [0, 10, 0]]}], "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]},
  {"name": "Point", "position": [200, 0, 0]}, {"name": "Origin", "position": [-100, 0, 0]}]}]=]

test("children fly one after another, rocking, and each one calls back as it lands", function()
    local flock = instantiate(FLOCK, makeCanvas().transform).transform:Find("Flock").sceneNode
    local fly = flock:GetComponent(XGUI.XFlyTween)
    local a, b, c = table.unpack(children(flock))
    local landed, land = counter()
    c.sceneNode:SetActive(false)
    fly:PlayFlyAnim(land)
    -- A child beyond the offsets starts at the origin.
    assertEqual({ a.localPosition, b.localPosition, c.localPosition },
        { Vector3(-100, 0, 0), Vector3(-100, 10, 0), Vector3(-100, 0, 0) })
    assert(c.sceneNode.activeSelf)
    wait(0.1)
    assert(a.localEulerAngles.z > 1, "rocking")
    assertEqual(a.localPosition, Vector3(-100, 0, 0))
    wait(0.15)
    assert(a.localPosition.x > -100 and b.localPosition.x == -100)
    wait(0.15)
    assertEqual({ a.sceneNode.activeSelf, b.sceneNode.activeSelf, landed.count }, { false, true, 1 })
    wait(0.3)
    assertEqual({ c.sceneNode.activeSelf, landed.count }, { false, 3 })
    assertEqual(c.localPosition, Vector3(200, 0, 0))
    local rest = c.localEulerAngles
    wait(0.2)
    assertEqual(c.localEulerAngles, rest, "the rocking ends on landing")
end)

test("a pulse wave grows and shrinks each child in turn, then repeats after a pause in real time", function()
    local node = Engine.SceneNode("Wave")
    local wave = node:AddComponent(XGUI.XAutoTween)
    for i = 1, 4 do Engine.SceneNode("Dot" .. i, node.transform) end
    local dots = children(node)
    Engine.Time.scale = 2
    wave:PlayAutoAnim()
    assertEqual(dots[4].localScale, Vector3(0.5, 0.5, 0.5))
    -- At scale 2, child i starts growing at i x 0.11 s of real time and is back 0.24 s later.
    wait(0.12)
    assert(dots[1].localScale.x > 0.6 and dots[2].localScale.x > 0.5)
    assertEqual(dots[3].localScale, Vector3(0.5, 0.5, 0.5))
    wait(0.7)
    for _, dot in ipairs(dots) do assertEqual(dot.localScale, Vector3(0.5, 0.5, 0.5)) end
    -- The last one is back at 0.33 + 0.24 s; the pause of 4 x 0.22 s ignores the time scale.
    wait(0.5)
    assertEqual(dots[1].localScale, Vector3(0.5, 0.5, 0.5))
    wait(0.2)
    assert(dots[1].localScale.x > 0.5, "the wave repeats")
    wave:StopPlay()
    local held = dots[1].localScale
    wait(2)
    assertEqual(dots[1].localScale, held)
end)

local ARCH = { Vector2(0, 0), Vector2(100, 200), Vector2(200, 0) }

local function bezierAt(t)
    return XGame.Fight.Util.BezierUtil2D.Bezier2D(t, 1, ARCH)
end

test("a Bezier move follows the curve in game time and calls back once at the end", function()
    local mover = makeBox(makeCanvas(), "Mover", 50, 50, 10, 10):AddComponent(UIBezierMove)
    local done, call = counter()
    mover:Play(ARCH, 1, call)
    local start = Engine.Time.now
    assertEqual(mover.transform.anchoredPosition, Vector2(0, 0))
    wait(0.5)
    assertNear(mover.transform.anchoredPosition, Vector2(100, 100), 1)
    mover.enabled = false
    wait(0.2)
    assertNear(mover.transform.anchoredPosition, Vector2(100, 100), 1)
    mover.enabled = true
    step()
    assertNear(mover.transform.anchoredPosition, bezierAt(Engine.Time.now - start), 1)
    wait(0.5)
    -- Disabling dropped the callback.
    assertEqual({ mover.transform.anchoredPosition, done.count }, { Vector2(200, 0), 0 })

    mover:Play(ARCH, 1, call)
    wait(1.1)
    assertEqual({ mover.transform.anchoredPosition, done.count }, { Vector2(200, 0), 1 })
end)

test("stopping a Bezier move puts it at the end and calls back once", function()
    local mover = makeBox(makeCanvas(), "Mover", 0, 0, 10, 10):AddComponent(UIBezierMove)
    local done, call = counter()
    mover:Play(ARCH, 1, call)
    wait(0.3)
    mover:Stop()
    assertEqual({ mover.transform.anchoredPosition, done.count }, { Vector2(200, 0), 1 })
    mover:Stop()
    wait(1)
    assertEqual(done.count, 1)

    mover.transform.anchoredPosition = Vector2(7, 7)
    for _, time in ipairs({ 0, -1 }) do
        mover:Play(ARCH, time, call)
        step()
        assertEqual(mover.transform.anchoredPosition, Vector2(200, 0))
    end
    mover.transform.anchoredPosition = Vector2(7, 7)
    mover:Play({}, 0.2, call)
    wait(0.3)
    assertEqual({ mover.transform.anchoredPosition, done.count }, { Vector2(7, 7), 4 })

    -- Scripts may run the teardown steps themselves, as often as they like.
    mover:Play(ARCH, 0.2, call)
    mover:OnDisable()
    mover:OnDestroy()
    mover:OnDestroy()
    wait(0.3)
    assertEqual({ mover.transform.anchoredPosition, done.count }, { Vector2(200, 0), 4 })
end)

test("a Bezier move that plays again from its callback keeps the new callback", function()
    local mover = makeBox(makeCanvas(), "Mover", 0, 0, 10, 10):AddComponent(UIBezierMove)
    local laps = 0
    local function lap()
        laps = laps + 1
        if laps < 3 then mover:Play(ARCH, 0.2, lap) end
    end
    mover:Play(ARCH, 0.2, lap)
    wait(1)
    assertEqual(laps, 3)
end)

local PANEL = [[{"name": "Bar", "rect": {"sizeDelta": [400, 400]}, "children": [
  {"name": "Toggle", "rect": {"sizeDelta": [60, 40], "anchoredPosition": [0, 150]},
   "components": [{"type": "Image"}, {"type": "Button"},
    {"type": "SkillTopButtonHelper", "isTween": %s, "tweenRect": "../Panel", "hidePos": [0, -100],
     "showPos": [0, 0], "arrowHideAngle": [0, 0, 180], "m_Arrow": "./Arrow", "m_ActiveObject": "../Panel"}],
   "children": [{"name": "Arrow", "rect": {}}]},
  {"name": "Panel", "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"}]}]}]]

local function makePanel(isTween)
    local bar = instantiate(PANEL:format(isTween), makeCanvas().transform).transform
    step()
    return bar:Find("Toggle").sceneNode, bar:Find("Panel").sceneNode, bar:Find("Toggle/Arrow")
end

test("a fold button hides its panel and turns its arrow at each click", function()
    local button, panel, arrow = makePanel("false")
    click(button)
    assertEqual({ panel.activeSelf, arrow.localEulerAngles }, { false, Vector3(0, 0, 90) })
    click(button)
    assertEqual({ panel.activeSelf, arrow.localEulerAngles }, { true, Vector3(0, 0, 0) })
end)

test("a sliding fold button moves its panel and turns its arrow in a tenth of a second", function()
    local button, panel, arrow = makePanel("true")
    click(button)
    wait(0.1)
    assertEqual({ panel.transform.anchoredPosition, panel.activeSelf }, { Vector2(0, -100), true })
    assertNear(arrow.localEulerAngles, Vector3(0, 0, 180))
    button:GetComponent(SkillTopButtonHelper):OnClick()
    wait(0.1)
    assertEqual(panel.transform.anchoredPosition, Vector2(0, 0))
end)

test("a fold button that goes mid-slide stops its slide and leaves the panel's own tweens", function()
    local button, panel = makePanel("true")
    local pulse = panel:AddComponent(XGUI.XScaleTween)
    pulse.duration = 1
    pulse:Play()
    local helper = button:GetComponent(SkillTopButtonHelper)
    helper:OnClick()
    step()
    helper:Destroy()
    step()
    local left = panel.transform.anchoredPosition
    assert(left.y < 0 and left.y > -100, "caught mid-slide")
    local scale = panel.transform.localScale.x
    wait(0.2)
    assertEqual(panel.transform.anchoredPosition, left)
    assert(panel.transform.localScale.x ~= scale, "the panel's own tween goes on")
end)

test("a dice spins, and settles after its time in real seconds", function()
    local node = instantiate([[{"name": "Board", "components": [{"type": "XDice", "obj": "./Dice"}],
        "children": [{"name": "Dice"}]}]])
    local dice, cube = node:GetComponent(XGUI.XDice), node.transform:Find("Dice")
    step()
    Engine.Time.scale = 0.5
    local settled, settle = counter()
    dice:StartRotate(Vector3(90, 0, 0), 1.5, settle)
    wait(0.2)
    assert(cube.localEulerAngles.y > 10, "spinning")
    wait(1.35)
    assertEqual(settled.count, 1)
    assertNear(cube.localEulerAngles, Vector3(90, 0, 0))
    wait(0.5)
    assertEqual(settled.count, 1)
    assertNear(cube.localEulerAngles, Vector3(90, 0, 0))
    dice:RotateFast(Vector3(0, 0, 270))
    assertNear(cube.localEulerAngles, Vector3(0, 0, 270))
end)

test("group animations with no time and no children end at once, without harm", function()
    local canvas = makeCanvas()
    local flock = instantiate([[{"name": "Flock", "components": [{"type": "XFlyTween", "point": "./A",
        "origin": "./B", "moveduration": 0, "delayinterval": 0, "rotateduration": 0}],
        "children": [{"name": "A"}, {"name": "B"}]}]], canvas.transform)
    local landed, land = counter()
    flock:GetComponent(XGUI.XFlyTween):PlayFlyAnim(land)

    local wave = Engine.SceneNode("Wave", canvas.transform):AddComponent(XGUI.XAutoTween)
    wave:PlayAutoAnim()
    for i = 1, 3 do Engine.SceneNode("Dot" .. i, wave.transform) end
    wave.duration, wave.delayduration = 0, 0
    wave:getTweenTrans()
    wave:PlayAutoAnim()

    local board = Engine.SceneNode("Board", canvas.transform)
    local dice = board:AddComponent(XGUI.XDice)
    dice.obj = Engine.SceneNode("Dice", board.transform)
    local settled, settle = counter()
    dice:StartRotate(Vector3(0, 90, 0), 0, settle)
    step(3)
    assertEqual({ landed.count, settled.count }, { 2, 1 })
    assertEqual(wave.transform:GetChild(0).localScale, Vector3(0.5, 0.5, 0.5))
    assertNear(dice.obj.transform.localEulerAngles, Vector3(0, 90, 0))
end)


test("a widget may be destroyed by its own callback", function()
    local canvas = makeCanvas()
    local flock = instantiate([[{"name": "Flock", "components": [{"type": "XFlyTween", "point": "./A",
        "origin": "./B"}], "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]], canvas.transform)
    local calls = 0
    local function ending(node)
        return function()
            calls = calls + 1
            node:Destroy()
        end
    end
    flock:GetComponent(XGUI.XFlyTween):PlayFlyAnim(ending(flock))
    local mover = makeBox(canvas, "Mover", 0, 0, 10, 10):AddComponent(UIBezierMove)
    mover:Play(ARCH, 0.2, ending(mover.sceneNode))
    local board = Engine.SceneNode("Board", canvas.transform)
    local dice = board:AddComponent(XGUI.XDice)
    dice.obj = Engine.SceneNode("Dice", board.transform)
    dice:StartRotate(Vector3(0, 90, 0), 0.2, ending(board))
    local effect = makeBox(canvas, "Effect", 0, 0, 50, 50):AddComponent(XGUI.XEffectTween)
    effect.duration = 0.2
    effect:Play(ending(effect.sceneNode))
    local from = makeBox(canvas, "From", 0, 0, 1, 1)
    local move = makeBox(canvas, "Move", 0, 0, 50, 50):AddComponent(XGUI.XSimpleMove)
    move.startPos, move.endPos, move.duration = from.transform, canvas.transform, 0.2
    move:Play(ending(move.sceneNode))
    local text = makeBox(canvas, "Count", 0, 0, 100, 30, Engine.Text)
    GlideXExtension.GlideFloatText(text:GetComponent(Engine.Text), 0, 5, 0.2, ending(text))
    wait(1)
    -- The first of the three fliers to land takes the others with it.
    assertEqual(calls, 6)
end)
