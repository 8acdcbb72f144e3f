local screen = require "drawing.screen"
local stage = require "fight.texts.stage"

local Vector3 = Engine.Vector3
local Manager = Ft_HUDTextManager

local flat = [[[{"time": 0, "value": 1}, {"time": 3, "value": 1}] ]]

--- The manager with a damage channel that rises and a heal channel that turns by the cross value.
local function makeHud(canvas, damageFields)
    local hud = instantiate(([[{"name": "Hud", "rect": {"sizeDelta": [200, 150]},
        "components": [{"type": "Ft_HUDTextManager", "fontName": ""}],
        "children": [
          {"name": "Damage", "rect": {"sizeDelta": [200, 150]}, "components": [{"type": "Ft_HUDText",
            "nName": "damage", "fontPresetName": "Damage.preset", "AutoDirection": false, "m_direction": "Up",
            "speedCurve": %s, "scaleCurve": %s, "floatSpeed": 200, "yAcceleration": 1,
            "FadeDelayTime": 0.5, "FadeSpeed": 100, "fontSize": 20%s}]},
          {"name": "Heal", "rect": {"sizeDelta": [200, 150]}, "components": [{"type": "Ft_HUDText",
            "nName": "heal", "fontPresetName": "Heal.preset", "m_directionA": "RightUp", "m_directionB": "LeftUp",
            "speedCurve": %s, "scaleCurve": %s, "floatSpeed": 200, "yAcceleration": 1, "fontSize": 20}]}]}]])
        :format(flat, flat, damageFields or "", flat, flat), canvas.transform)
    step()
    local channels = {}
    for _, channel in ipairs(hud:GetComponentsInChildren(Ft_HUDText, true)) do channels[channel.nName] = channel end
    return hud:GetComponent(Manager), channels.damage, channels.heal
end

--- Creates until the channel's template has loaded and a text is live.
local function float(manager, channel, name, text, cross, id)
    local before = #channel.texts
    waitUntil(function()
        manager:Create(name, text, id or "1_100", 1, cross or 0, "owner")
        return #channel.texts > before
    end)
    return channel.texts[#channel.texts]
end

test("damage and healing numbers float from the head anchor, fade, and go back to their pool", function()
    local scene = stage.start()
    local hero = stage.node("Hero", 0, 1, 0)
    Test.TextGame.SetHeadAnchor("1_100", hero.transform)
    local manager, damage, heal = makeHud(scene.canvas)
    assertEqual({ Manager.instance, manager:autoDirection("heal"), manager:autoDirection("damage"),
        manager:autoDirection("none") }, { manager, true, false, false })

    -- Unknown channels and entities are dropped without a word.
    manager:Create("none", "1", "1_100", 1, 0, "")
    manager:Create("damage", "1", "9_999", 1, 0, "")
    local hit = float(manager, damage, "damage", "-128")
    assertEqual({ hit.ftname, hit.belongKey, #heal.texts }, { "ft___1", "owner", 0 })
    local label = hit.sceneNode:GetComponentInChildren(Engine.Text)
    assertEqual({ label.text, label.fontSize }, { "-128", 20 })
    step()
    -- The anchor's point at y 1 is 13 pixels above the centre of the 150-pixel screen.
    local x, y = stage.litCentre(screen.capture())
    assertNear(x, 100, 4)
    assertNear(y, 88, 4)

    local started = hit.transform.localPosition
    step(15)
    local risen = hit.transform.localPosition
    assertNear(risen.x, started.x, 1e-3)
    assertNear(risen.y - started.y, 15 / 30 * 200 * 0.25, 0.5)
    local _, higher = stage.litCentre(screen.capture())
    assert(higher > y + 20, "the number rises on screen")

    -- Fading starts half a second after the start and takes 0.9 s to reach 0.1.
    step(6)
    assertNear(hit.sceneNode:GetComponent(Engine.CanvasGroup).alpha, 0.75, 0.03)
    wait(1)
    assertEqual(#damage.texts, 0)
    assert(hit.transform.position.y > 10000, "a pooled text waits out of sight")
    assertEqual(stage.litCentre(screen.capture()), nil)

    -- A heal turns by the sign of the cross value, 0 counting as negative; the damage object is reused.
    local right = float(manager, heal, "heal", "+40", 1)
    local left = float(manager, heal, "heal", "+41", 0)
    step(10)
    assert(right.transform.localPosition.x > left.transform.localPosition.x + 20, "the heals spread apart")
    assertEqual(float(manager, damage, "damage", "-7"), hit)
    step()
    screen.capture()
end)

test("a text follows its anchor, ends with it, and stays in the pool until the channel is idle", function()
    local scene = stage.start()
    local hero = stage.node("Hero", 0, 1, 0)
    Test.TextGame.SetHeadAnchor("1_100", hero.transform)
    local manager, damage = makeHud(scene.canvas, [[, "FadeSpeed": 0, "destroyTime": 1]])
    local first = float(manager, damage, "damage", "-1")
    step()
    local before = first.transform.localPosition.x
    hero.transform.position = Vector3(2, 1, 0)
    step()
    assertNear(first.transform.localPosition.x - before, 2 / (10 * math.tan(math.rad(30))) * 75, 1)

    -- Behind the camera the text is pushed behind the interface camera too.
    hero.transform.position = Vector3(0, 1, -20)
    step()
    assertEqual(first.transform.localPosition.z, -5000)

    -- With no fading it lives until its anchor goes; the pool then keeps it while texts are live.
    local second = float(manager, damage, "damage", "-2")
    hero:Destroy()
    step(2)
    assertEqual(#damage.texts, 0)
    local villain = stage.node("Villain", 0, 0, 0)
    Test.TextGame.SetHeadAnchor("1_200", villain.transform)
    assertEqual(float(manager, damage, "damage", "-3", 0, "1_200"), first)
    wait(2)
    assertEqual({ EngineExtension.IsNull(second), #damage.texts }, { false, 1 })
    villain:Destroy()
    -- Once idle, one pooled object per template goes every fifth frame after its second: within
    -- ten frames (the node goes at the end of its frame, and the text a step later) the one pooled
    -- long ago, while the one pooled just now stays its second.
    step(10)
    assertEqual({ EngineExtension.IsNull(first), EngineExtension.IsNull(second) }, { false, true })
    wait(1.2)
    step(10)
    assertEqual({ EngineExtension.IsNull(first), EngineExtension.IsNull(second) }, { true, true })
end)

test("hiding clears the live texts and drops new ones until shown, also after a disabled channel", function()
    local scene = stage.start()
    local hero = stage.node("Hero", 0, 1, 0)
    Test.TextGame.SetHeadAnchor("1_100", hero.transform)
    local manager, damage, heal = makeHud(scene.canvas)
    local hit = float(manager, damage, "damage", "-5")
    manager:Hide()
    assertEqual({ #damage.texts, damage.isHide, hit.sceneNode.activeSelf }, { 0, true, false })
    manager:Create("damage", "-6", "1_100", 1, 0, "")
    assertEqual(#damage.texts, 0)
    manager:Show()
    assertEqual(float(manager, damage, "damage", "-7"), hit)
    step()
    assertEqual(hit.sceneNode.activeSelf, true)

    heal.enabled = false
    heal.enabled = true
    manager:Create("heal", "+1", "1_100", 1, 0, "")
    step(3)
    assertEqual({ heal.isHide, #heal.texts }, { true, 0 })
end)

test("font sizes follow the ratio, rounded to even", function()
    local scene = stage.start()
    Test.TextGame.SetHeadAnchor("1_100", stage.node("Hero", 0, 1, 0).transform)
    local manager, damage = makeHud(scene.canvas, [[, "fontSize": 50]])
    local sizes = {}
    for _, ratio in ipairs({ 1.25, 1.3, 0.5 }) do
        local before = #damage.texts
        waitUntil(function()
            manager:Create("damage", "9", "1_100", ratio, 0, "")
            return #damage.texts > before
        end)
        sizes[#sizes + 1] = damage.texts[#damage.texts].sceneNode:GetComponentInChildren(Engine.Text).fontSize
    end
    assertEqual(sizes, { 62, 65, 25 })
end)
