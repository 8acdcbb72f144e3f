local screen = require "drawing.screen"
local stage = require "fight.texts.stage"

local Vector3, Color = Engine.Vector3, Engine.Color
local EntityHead, Manager = XGame.Scene.EntityHead, XGame.Scene.EntityHeadManager
local Bound = XGame.Scene.ETBoundAgent

local function image(name, color, extra)
    return ([[{"name": "%s", "rect": {"sizeDelta": [60, 8]}, "components": [{"type": "Image",
        "color": %s, "imageType": "Filled", "fillMethod": "Horizontal"%s}]}]]):format(name, color, extra or "")
end

--- A bar on a layer that covers the canvas, driven as the scripts drive it.
local function makeBar(scene, target)
    local layer = instantiate([[{"name": "Bars", "rect": {"sizeDelta": [200, 150]}}]], scene.canvas.transform)
    local node = instantiate(([[{"name": "Bar", "rect": {"sizeDelta": [60, 8]},
        "components": [{"type": "EntityHead", "progress_img": "./Fill", "progress_tween_img": "./Trail",
          "progress_hit_img": "./Hit", "autoSize": false}],
        "children": [%s, %s, {"name": "Hit", "rect": {"sizeDelta": [2, 12], "anchorMin": [0, 0.5],
          "anchorMax": [0, 0.5]}, "components": [{"type": "Image", "color": [1, 1, 1, 1]}]}]}]])
        :format(image("Trail", "[1, 0.9, 0.2, 1]"), image("Fill", "[0.9, 0.1, 0.1, 1]")), layer.transform)
    local bar = node:GetComponent(EntityHead)
    bar.UICamera, bar.SceneCamera = scene.ui, scene.camera
    Manager.instance:Start()
    bar:SetTarget(target.transform)
    return bar
end

local function fills(bar)
    return { bar.progress_img.fillAmount, bar.progress_tween_img.fillAmount, bar.progress_hit_img.enabled }
end

test("a head bar follows its target on screen and shows the fraction, its trail catching up", function()
    local scene = stage.start()
    local player, foe = stage.node("Player", 0, 0, 0), stage.node("Foe", 2, 1, 0)
    Bound.SetFouceTarget(player.transform)
    local bar = makeBar(scene, foe)
    -- x 2 and y 1 at a distance of 10 are 26 and 13 pixels from the centre.
    local unit = 75 / (10 * math.tan(math.rad(30)))
    assertNear(bar.transform.localPosition.x, 2 * unit, 0.1)
    assertNear(bar.transform.localPosition.y, 1 * unit, 0.1)
    bar:SetCurMax(50, 100, true, false)
    assertEqual(fills(bar), { 0.5, 1, true })
    assertNear(bar.progress_hit_img.transform.anchoredPosition.x, 30, 1e-4)
    step()
    -- With a speed of 10 at 30 frames a second, a third of the gap each frame.
    assertNear(bar.progress_tween_img.fillAmount, 1 - 0.5 / 3, 1e-3)
    local picture = screen.capture()
    local cx, cy = 100 + math.floor(2 * unit + 0.5), 75 + math.floor(unit + 0.5)
    -- The fill on the left, the trail after it, and the background past the trail's end.
    screen.assertShows({ { cx - 20, cy, Color(0.9, 0.1, 0.1) }, { cx + 10, cy, Color(1, 0.9, 0.2) },
        { cx + 26, cy, Color(0.1, 0.1, 0.15) } }, picture)
    step(30)
    assertNear(bar.progress_tween_img.fillAmount, 0.5, 1e-3)

    -- The same numbers again change nothing, even forced; a maximum of 0 gives an empty bar.
    bar.progress_img.fillAmount = 0.75
    bar:SetCurMax(50, 100, false, true)
    assertEqual(bar.progress_img.fillAmount, 0.75)
    bar:SetCurMax(100, 100, false, false)
    assertEqual(fills(bar), { 1, 1, false })
    bar:SetCurMax(10, 0, false, false)
    assertEqual(fills(bar), { 0, 0, false })

    foe.transform.position = Vector3(-1, -1, 0)
    step()
    assertNear(bar.transform.localPosition.x, -unit, 0.1)
    screen.capture()
end)

test("a head bar parks off screen and beyond the distance, and measures nothing without a player", function()
    local scene = stage.start()
    local player, foe = stage.node("Player", 0, 0, 0), stage.node("Foe", 1, 0, 0)
    Bound.SetFouceTarget(player.transform)
    local bar = makeBar(scene, foe)
    local parked = Vector3(0, 1000, 0)
    foe.transform.position = Vector3(0, 0, 41)
    step()
    assertEqual(bar.transform.localPosition, parked)
    foe.transform.position = Vector3(0, 0, 40)
    step()
    assert(bar.transform.localPosition.y < 100, "back within 40 the bar shows")
    foe.transform.position = Vector3(0, 0, -15)
    step()
    assertEqual(bar.transform.localPosition, parked)

    Bound.SetFouceTarget(nil)
    foe.transform.position = Vector3(0, 0, 100)
    step()
    assertNear(bar.transform.localPosition.y, 0, 1e-3)

    bar:Hide()
    step()
    assertEqual({ bar.transform.localPosition, bar.bshow }, { Vector3(-1000, 0, 0), false })
    bar:Show()
    assertEqual(bar.transform.localPosition, Vector3.zero)
    bar:SetTarget(nil)
    foe.transform.position = Vector3(0, 1, 0)
    step()
    assertEqual(bar.transform.localPosition, Vector3.zero)
end)

test("a head bar goes with its entity when the entity dies or is parked, and comes back with it", function()
    local scene = stage.start()
    XGame.Mapfting.MapFtingPro.instance:AwakeEntity()
    local player = stage.node("Player", 0, 0, 0)
    Bound.SetFouceTarget(player.transform)
    local boar = XGame.Scene.GameEntity("Boar")
    boar:InitByLua("Boar", 2, "boar-1")
    boar:Live(true)
    boar:SetPosition(1, -2, 0, false)
    local bar = makeBar(scene, { transform = boar.HeadBarTransfrom })
    local parked = Vector3(0, 1000, 0)
    assert(bar.transform.localPosition ~= parked, "a live boar's bar shows")
    bar:SetCurMax(0, 100, false, false)

    -- Dead, the boar's node sits inactive under "DeadEty", whose origin is in the camera's view.
    boar:Dead()
    step()
    assertEqual(bar.transform.localPosition, parked)
    boar:Live(true)
    boar:SetPosition(1, -2, 0, false)
    step()
    assert(bar.transform.localPosition ~= parked, "back alive, the bar shows again")
    boar:CSClean()
    step()
    assertEqual(bar.transform.localPosition, parked)
end)

test("with automatic size the bar fixes its reference distance at once and shrinks farther away", function()
    local scene = stage.start()
    local player, foe = stage.node("Player", 0, 0, 0), stage.node("Foe", 0, 0, 0)
    Bound.SetFouceTarget(player.transform)
    local bar = makeBar(scene, foe)
    bar.autoSize = true
    step()
    assertEqual({ bar.defualtSizeDis, bar.transform.localScale }, { 10, Vector3.one })
    foe.transform.position = Vector3(0, 0, 10)
    step()
    assertNear(bar.transform.localScale.x, 0.5, 1e-4)
    foe.transform.position = Vector3(0, 0, 30)
    step()
    assertNear(bar.auSize.x, 0.3, 1e-4)
end)

test("removing all bars keeps those of category 0, and a destroyed bar leaves the manager", function()
    local scene = stage.start()
    local foe = stage.node("Foe", 0, 0, 0)
    local own, other, plain = makeBar(scene, foe), makeBar(scene, foe), makeBar(scene, foe)
    own.belongType, other.belongType = 0, 2
    Manager.instance:RemoveAll()
    foe.transform.position = Vector3(1, 0, 0)
    step()
    assert(own.transform.localPosition.x > 1, "the bar of category 0 still moves")
    assertEqual({ other.transform.localPosition.x, plain.transform.localPosition.x }, { 0, 0 })
    own.sceneNode:Destroy()
    step()
    foe.transform.position = Vector3(2, 0, 0)
    step()
    Manager.instance:Stop()
    other:SetTarget(foe.transform)
    foe.transform.position = Vector3(-2, 0, 0)
    step()
    assert(other.transform.localPosition.x > 1, "a stopped manager moves no bar")
end)
