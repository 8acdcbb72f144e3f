local effects = require "ui.widgets.effects"

local Color, Vector3 = Engine.Color, Engine.Vector3

test("the gray look shares one material, whose latest saturation shows on all", function()
    effects.install()
    local first, second = effects.image("First", -50, 0, 40, 40), effects.image("Second", 50, 0, 40, 40)
    VarnExtension.SetGray(first, true, 0.3)
    VarnExtension.SetGray(second, true, 0.8)
    assertEqual(first.material, second.material)
    assertEqual(first.material, VarnExtension.s_GrayMaterial)
    assertNear(first.material:GetFloat("_Saturation"), 0.8)
    VarnExtension.SetGray(first, false, 0)
    assertEqual(first.material.shader.name, "Engine/Canvas")

    -- A masked graphic keeps its mask, and grays through it.
    local masked = effects.image("Masked", 0, 0, 40, 40)
    masked.sceneNode:AddComponent(XMask)
    step()
    local mask = masked.material
    assertEqual(mask.shader.name, "X_Shader/G_GUI/MaskGray")
    VarnExtension.SetGray(masked, true, 0.5)
    assertEqual({ masked.material, mask:GetFloat("_Saturation") }, { mask, 0 })
    VarnExtension.SetGray(masked, false, 0.5)
    assertEqual({ masked.material, mask:GetFloat("_Saturation") }, { mask, 1 })

    -- A gray graphic that gets a mask stays gray.
    VarnExtension.SetGray(second, true, 0.8)
    second.sceneNode:AddComponent(XMask)
    step()
    assertEqual({ second.material.shader.name, second.material:GetFloat("_Saturation") },
        { "X_Shader/G_GUI/MaskGray", 0 })
end)

test("graying a control reaches its texts only when asked", function()
    effects.install()
    local button = effects.image("Button", 0, 0, 100, 40).sceneNode:AddComponent(XGUI.XButton)
    local label = makeBox(button, "Label", 0, 0, 100, 40, XGUI.XText):GetComponent(XGUI.XText)
    label.color = Color.red
    local plain = makeBox(button, "Plain", 0, 0, 100, 40, Engine.Text):GetComponent(Engine.Text)
    local hidden = effects.image("Hidden", 0, 0, 10, 10)
    hidden.transform:SetParent(button.transform)
    hidden.sceneNode:SetActive(false)
    VarnExtension.SetGray(button, true, false)
    assertEqual({ label.color, button.image.material, hidden.material },
        { Color.red, VarnExtension.s_GrayMaterial, VarnExtension.s_GrayMaterial })
    VarnExtension.SetGray(button, true, true)
    assert(label.color ~= Color.red, "an XText shows its gray colour")
    assertEqual(plain.material.shader.name, "Engine/Canvas")
    VarnExtension.SetGray(button, false, true)
    assertEqual({ label.color, button.image.material.shader.name }, { Color.red, "Engine/Canvas" })
end)

test("points move between rectangles and the screen, with or without the interface camera", function()
    local image = effects.image("Box", 0, 0, 100, 50)
    allowLog("XCamera::guiCamera() is null")
    local corners = image.transform:GetWorldCorners()
    assertEqual(VarnExtension.GetScreenPointCorner(image.transform, 7), corners[4])
    assertEqual(VarnExtension.GetScreenPointCorner(image.transform, -1), corners[1])
    assertEqual(VarnExtension.GetScreenToLocalPoint(image.transform, Vector3(3, 4, 5)), Vector3(3, 4, 0))

    local camera = Engine.SceneNode("GuiCamera"):AddComponent(Engine.Camera)
    camera.sceneNode.tag = "GUICamera"
    camera.transform.position = Vector3(0, 0, -10)
    camera.orthographic, camera.orthographicSize = true, 150
    local canvas = image.transform.parent:GetComponent(Engine.Canvas)
    canvas.mode, canvas.worldCamera = Engine.CanvasMode.Camera, camera
    step()
    local screen = VarnExtension.GetLocalToScreenPoint(image.transform, Vector3(10, 20, 0))
    assertNear(VarnExtension.GetScreenToLocalPoint(image.transform, screen), Vector3(10, 20, 0))
end)

test("anchored sizing", function()
    local rect = effects.image("Box", 0, 0, 10, 10).transform
    rect.anchorMin, rect.anchorMax = Engine.Vector2(0, 0), Engine.Vector2(1, 1)
    VarnExtension.SetSize(rect, 30, 40)
    assertEqual(rect.rect.size, Engine.Vector2(30, 40))
    VarnExtension.SetAnchorCenterSize(rect, 5, 6, 70, 80)
    assertEqual({ rect.anchorMin, rect.anchoredPosition, rect.sizeDelta },
        { Engine.Vector2(0.5, 0.5), Engine.Vector2(5, 6), Engine.Vector2(70, 80) })
end)

test("click listeners come and go by function", function()
    local button = effects.image("Button", 0, 0, 60, 40).sceneNode:AddComponent(Engine.Button)
    local heard = {}
    local function first() heard[#heard + 1] = 1 end
    VarnExtension.AddClickEvent(button, first)
    VarnExtension.AddClickEvent(button, function() heard[#heard + 1] = 2 end)
    click(button)
    VarnExtension.RemoveClickEvent(button, first)
    click(button)
    VarnExtension.ClearClickEvent(button)
    click(button)
    assertEqual(heard, { 1, 2, 2 })
end)

test("a dissolve starts again from whole at each switch on", function()
    effects.install()
    local image = effects.image("Fading", 0, 0, 40, 40)
    local dissolve = image.sceneNode:AddComponent(XGUI.XDissovle)
    dissolve.saturation = 0.25
    step()
    assertEqual(image.material.shader.name, "Engine/Canvas")
    dissolve.isOn = true
    local material = image.material
    assertEqual({ material.shader.name, material:GetFloat("_Saturation") }, { "X_Shader/G_GUI/Dissovle", 0.25 })
    wait(0.5)
    local halfway = material:GetFloat("_DissolvePower")
    assert(halfway > 0.5, "the dissolve eases out")
    dissolve.isOn = true
    step()
    assert(material:GetFloat("_DissolvePower") < 0.1, "it restarts")
    wait(1)
    assertEqual(material:GetFloat("_DissolvePower"), 1)
    dissolve.isOn = false
    assertEqual(image.material.shader.name, "Engine/Canvas")
end)

test("simple tweens of one group share a material and its speeds", function()
    effects.install()
    local canvas = makeCanvas()
    local function make(name, group)
        return instantiate(([[{"name": "%s", "components": [{"type": "Image"},
                {"type": "XSimpleTween", "m_GroupName": "%s"}],
            "children": [{"name": "Child", "components": [{"type": "Image"}]}]}]]):format(name, group),
            canvas.transform):GetComponent(XGUI.XSimpleTween)
    end
    local first, second = make("First", "Stars"), make("Second", "Stars")
    step()
    assertEqual(first.material, second.material)
    assertEqual(first.sceneNode.transform:Find("Child"):GetComponent(Engine.Image).material, first.material)
    first.speedMove, second.speedFade = 2, 3
    assertEqual({ first.material:GetFloat("_SpeedMove"), first.material:GetFloat("_SpeedFade") }, { 2, 3 })
    second.speedMove = 4
    second.tweenType = XGUI.XSimpleTween.TweenType.Fade
    assertEqual({ second.speedMove, second.speedFade, first.material:GetFloat("_SpeedMove") }, { 0, 3, 0 })

    expectLog("has no group name")
    local lonely = make("Lonely", "")
    step()
    assertEqual(lonely.material, nil)
end)

test("without its shader a simple tween leaves the graphics as they were", function()
    effects.install({}, { "Default-Texture", "Gray" })
    local node = instantiate([[{"components": [{"type": "Image"}, {"type": "XSimpleTween", "m_GroupName": "Stars"}],
        "children": [{"name": "Child", "components": [{"type": "Image"}]}]}]], makeCanvas().transform)
    local images = { node:GetComponent(Engine.Image), node.transform:Find("Child"):GetComponent(Engine.Image) }
    VarnExtension.SetGray(images[1], true, 0.5)
    step()
    local tween = node:GetComponent(XGUI.XSimpleTween)
    tween.speedMove = 2
    assertEqual({ tween.material, images[1].material.shader.name, images[2].material.shader.name },
        { nil, "X_Shader/G_GUI/Gray", "Engine/Canvas" })
end)

test("a point pops in, holds, pops out and then calls back on real time", function()
    local node = effects.image("Point", 0, 0, 40, 40).sceneNode
    node:SetActive(false)
    local magic = node:AddComponent(XGUI.XPointMagic)
    local called = 0
    magic:PlayMagicAnim(function() called = called + 1 end)
    assert(node.activeSelf)
    local function scale() return node.transform.localScale.x end
    wait(0.2)
    assertNear(scale(), 1.3, 0.05)
    wait(0.1)
    assertNear(scale(), 1, 0.05)
    wait(0.55)
    assertNear(scale(), 1, 1e-3)
    wait(0.25)
    assert(not node.activeSelf and called == 0, "gone, and the callback waits")
    Engine.Time.scale = 0.1
    wait(0.05)
    assertEqual(called, 0)
    wait(0.15)
    assertEqual(called, 1)
end)

test("a frame animator steps through its frames forwards, backwards and round", function()
    local image = effects.image("Frames", 0, 0, 40, 40)
    local frames = {}
    for i = 1, 5 do frames[i] = effects.sprite(2, 2) end
    image.sceneNode:SetActive(false)
    local animator = image.sceneNode:AddComponent(XImageFrameAnimator)
    animator.SpriteFrames = frames
    image.sceneNode:SetActive(true)
    local function play(seconds)
        local seen = {}
        for _ = 1, math.floor(seconds * 60) do
            step()
            for i, frame in ipairs(frames) do
                if image.sprite == frame and seen[#seen] ~= i - 1 then seen[#seen + 1] = i - 1 end
            end
        end
        return seen
    end
    assertEqual(animator.FrameCount, 5)
    animator:Play()
    assertEqual(play(2), { 1, 2, 3, 4 })
    assertEqual(animator.IsPlaying, false)
    animator:PlayReverse()
    assertEqual(play(2), { 4, 3, 2, 1, 0 })
    animator.Loop = true
    animator:Rewind()
    local looped = play(1.3)
    assertEqual({ looped[1], looped[5], looped[6], looped[7] }, { 0, 4, 0, 1 })
    animator:Stop()
    assertEqual({ image.sprite, animator.IsPlaying }, { frames[1], false })
    animator.SpriteFrames = {}
    animator:Play()
    step(30)
end)

local sparklePreset = [[{"rect": {"sizeDelta": [20, 20]}, "components": [{"type": "XImageSequence"}]}]]

local function makeTouchEffect(preset)
    -- Without the interface camera a sparkle takes the screen point as its local position.
    allowLog("XCamera::guiCamera() is null")
    Test.Game.Install({ ["spark.preset"] = preset or sparklePreset })
    local canvas = makeCanvas()
    effects.canvas = canvas
    effects.image("Backdrop", -100, 0, 200, 200)
    effects.image("TouchLayer [4500-6000]", 100, 0, 100, 100)
    local node = instantiate([[{"name": "Touches", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
        "components": [{"type": "XScreenTouchEffect", "presetName": "spark.preset"}]}]], canvas.transform)
    local touches = node:GetComponent(XGUI.XScreenTouchEffect)
    waitUntil(function() return Test.Game.CountReferences("spark.preset") == 1 end)
    return touches, node.transform
end

local function sparkles(parent)
    local shown, total = 0, parent.childCount
    for i = 0, total - 1 do
        if parent:GetChild(i).sceneNode.activeSelf then shown = shown + 1 end
    end
    return shown, total
end

test("a tap on the interface sparkles there, once per interval, from a pool of copies", function()
    local touches, parent = makeTouchEffect()
    local spot = screenPointOf(effects.canvas.transform:Find("Backdrop")) - Engine.Vector2(50, 0)
    click(spot)
    assertEqual({ sparkles(parent) }, { 1, 1 })
    local sparkle = parent:GetChild(0)
    local sequence = sparkle:GetComponent(XGUI.XImageSequence)
    assertEqual({ sequence.raycastTarget, sequence.groupName }, { false, "ScreenEff-" .. sequence:GetInstanceID() })
    assertEqual(touches:GetCurrentSelect().name, "Backdrop")
    click(spot)
    assertEqual({ sparkles(parent) }, { 1, 1 })

    -- Nothing comes of a tap on the tutorial's layer, or beside the interface.
    wait(0.2)
    click(screenPointOf(effects.canvas.transform:Find("TouchLayer [4500-6000]")))
    click(Engine.Vector2(5, 5))
    assertEqual({ sparkles(parent) }, { 1, 1 })

    wait(0.8)
    assertEqual({ sparkles(parent) }, { 0, 1 })
    -- A click takes two frames: a tap about every 0.15 s.
    for _ = 1, 20 do
        click(spot)
        wait(0.12)
    end
    local shown, total = sparkles(parent)
    assert(total >= 5 and total <= 7 and shown <= total, ("%d of %d copies"):format(shown, total))
end)

test("a touch effect without its template makes no sparkles, and gives the template back", function()
    local touches, parent = makeTouchEffect()
    click(screenPointOf(effects.canvas.transform:Find("Backdrop")))
    assertEqual({ sparkles(parent) }, { 1, 1 })
    touches.presetName = "absent.preset"
    assertEqual(Test.Game.CountReferences("spark.preset"), 1)
    touches.enabled = false
    local shown = sparkles(parent)
    assertEqual({ Test.Game.CountReferences("spark.preset"), shown }, { 0, 0 })
    touches.enabled = true
    wait(1)
    click(screenPointOf(effects.canvas.transform:Find("Backdrop")))
    assertEqual({ sparkles(parent) }, { 0, 1 })
end)

test("on a phone the first two fingers that touch down in a frame each sparkle", function()
    local _, parent = makeTouchEffect()
    Engine.Device.platform = Engine.Platform.Android
    local spot = screenPointOf(effects.canvas.transform:Find("Backdrop"))
    Engine.Input.InjectMouseMove(spot)
    for finger = 0, 2 do
        Engine.Input.InjectTouch(finger, Engine.TouchPhase.Began, spot + Engine.Vector2(10 * finger, 0))
    end
    step()
    for finger = 0, 2 do Engine.Input.InjectTouch(finger, Engine.TouchPhase.Ended, spot) end
    step()
    local shown = sparkles(parent)
    assertEqual(shown, 2)
    assertNear(parent:GetChild(1).localPosition.x - parent:GetChild(0).localPosition.x, 10)
end)
