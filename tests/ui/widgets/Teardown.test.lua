-- Every widget, destroyed while it is busy: in the middle of its animation, its load or its callback.
-- A component goes alone, and then again with its node; nothing that it started may call back or
-- touch its objects afterwards.
local effects = require "ui.widgets.effects"

local Vector2, Vector3 = Engine.Vector2, Engine.Vector3

local current  -- The case under test.

local function never()
    error(("%s called back after it was destroyed"):format(current))
end

local function box(name, class)
    return makeBox(effects.canvas, name, 0, 0, 60, 40, class)
end

--- Each entry starts something on a new widget under `canvas` and returns what to destroy, a
--- component or a node, and optionally what must hold afterwards.
local busyWidgets = {
    XNormalButton = function()
        local button = box("Button"):AddComponent(XGUI.XNormalButton)
        button.onLongClickHandler = error
        pull(button, Vector2(0, 0), 1)
        return button.sceneNode, release
    end,
    XToggle = function()
        local toggle = box("Toggle"):AddComponent(XGUI.XToggle)
        toggle.onValueChanged = function() toggle.sceneNode:Destroy() end
        toggle.isOn = true
        return toggle.sceneNode
    end,
    XDropDown = function()
        local dropdown = box("Dropdown"):AddComponent(XGUI.XDropDown)
        dropdown.options = { "a", "b" }
        local helper = dropdown.sceneNode:AddComponent(DropDownHelper)
        helper.activeObjects = { box("Page") }
        dropdown.onValueChanged:Add(function() dropdown.sceneNode:Destroy() end)
        dropdown.value = 1
        return dropdown.sceneNode
    end,
    XInputField = function()
        local node = box("Input")
        local field = node:AddComponent(XGUI.XInputField)
        field.OnPointerClickCallBack = function() node:Destroy() end
        click(field)
        return node
    end,
    XVoiceToggle = function()
        local row = Engine.SceneNode("Row", effects.canvas.transform)
        local first = Engine.SceneNode("First", row.transform):AddComponent(XGUI.XVoiceToggle)
        Engine.SceneNode("Second", row.transform):AddComponent(XGUI.XVoiceToggle)
        first.OnValueChange = function() row:Destroy() end
        first:ChageValue()
        return row
    end,
    XVoiceToggleGroup = function()
        local row = Engine.SceneNode("Row", effects.canvas.transform)
        local first = Engine.SceneNode("First", row.transform):AddComponent(XGUI.XVoiceToggle)
        local second = Engine.SceneNode("Second", row.transform):AddComponent(XGUI.XVoiceToggle)
        local group = row:GetComponent(XGUI.XVoiceToggleGroup)
        first.OnValueChange = function() group:Destroy() end
        first:ChageValue()
        return group, function()
            if not EngineExtension.IsNull(second) then second:ChageValue() end
        end
    end,
    DropDownHelper = function()
        local dropdown = box("Dropdown"):AddComponent(Engine.Dropdown)
        dropdown.options = { "a", "b" }
        local pages = { box("First"), box("Second") }
        local helper = dropdown.sceneNode:AddComponent(DropDownHelper)
        helper.activeObjects = pages
        helper:RefreshView(0)
        return helper, function()
            if EngineExtension.IsNull(dropdown) then return end
            dropdown.value = 1
            assertEqual({ pages[1].activeSelf, pages[2].activeSelf }, { true, false })
        end
    end,
    XTreeNode = function()
        return instantiate([[{"components": [{"type": "Image"}, {"type": "XButton"},
            {"type": "XTreeNode", "m_XButton": "."}]}]], effects.canvas.transform)
    end,
    XMask = function()
        local node = box("Masked")
        local mask = node:AddComponent(XMask)
        mask.maskRotateSpeed = 90
        step()
        local image = node:GetComponent(Engine.Image)
        local material = image.material
        assertEqual(material.shader.name, "X_Shader/G_GUI/MaskRotate")
        return mask, function()
            assert(EngineExtension.IsNull(material), "the mask's material goes with it")
            if not EngineExtension.IsNull(image) then assertEqual(image.material.shader.name, "Engine/Canvas") end
        end
    end,
    XCloseButtonAdapt = function()
        local close = box("Close"):AddComponent(XCloseButtonAdapt)
        step()
        return close
    end,
    XMirrorImage = function()
        local image = box("Mirrored")
        image:AddComponent(XMirrorImage)
        step()
        return image
    end,
    XDissovle = function()
        local image = box("Dissolving")
        local dissolve = image:AddComponent(XGUI.XDissovle)
        step()
        dissolve.isOn = true
        wait(0.3)
        local material = image:GetComponent(Engine.Image).material
        return dissolve, function()
            assert(EngineExtension.IsNull(material), "the dissolve's material goes with it")
        end
    end,
    XFlowLight = function()
        local image = box("Lit")
        local light = image:AddComponent(XGUI.XFlowLight)
        local lit = image:GetComponent(Engine.Image)
        light.image = lit
        step()
        local material = lit.material
        assertEqual(material.shader.name, "X_Shader/G_GUI/FlowLight")
        return light, function()
            assert(EngineExtension.IsNull(material), "the light's material goes with it")
            if not EngineExtension.IsNull(lit) then assertEqual(lit.material.shader.name, "Engine/Canvas") end
        end
    end,
    XSimpleTween = function()
        return instantiate([[{"components": [{"type": "Image"},
            {"type": "XSimpleTween", "m_GroupName": "Torn", "m_SpeedMove": 2}]}]], effects.canvas.transform)
    end,
    XPageTurn = function()
        local page = Engine.SceneNode("Page"):AddComponent(Engine.MeshRenderer)
        page.sharedMaterial = Engine.Material(XShader.GetShader("X_Shader/G_GUI/PageTurn"))
        local turn = page.sceneNode:AddComponent(XGUI.XPageTurn)
        turn:Init()
        turn:DoRotate(error)
        wait(0.3)
        local material = page.sharedMaterial
        return turn, function() assert(material:GetFloat("_Angle") < 150, "the fold stops with its owner") end
    end,
    XPointMagic = function()
        local magic = box("Point"):AddComponent(XGUI.XPointMagic)
        magic:PlayMagicAnim(error)
        wait(0.5)
        return magic.sceneNode
    end,
    XScreenTouchEffect = function()
        allowLog("XCamera::guiCamera() is null")
        local touches = box("Touches"):AddComponent(XGUI.XScreenTouchEffect)
        touches.presetName = "spark.preset"
        step()
        return touches.sceneNode, function() assertEqual(Test.Game.CountReferences("spark.preset"), 0) end
    end,
    ["XScreenTouchEffect, sparkling"] = function()
        allowLog("XCamera::guiCamera() is null")
        local touches = box("Touches"):AddComponent(XGUI.XScreenTouchEffect)
        touches.presetName = "spark.preset"
        waitUntil(function() return Test.Game.CountReferences("spark.preset") == 1 end)
        click(touches)
        assertEqual(touches.transform.childCount, 1)
        return touches.sceneNode, function() assertEqual(Test.Game.CountReferences("spark.preset"), 0) end
    end,
    XTiledImage = function()
        local image = box("Tiles", XGUI.XTiledImage)
        image:GetComponent(XGUI.XTiledImage).Row = 0
        step()
        return image
    end,
    XImageFrameAnimator = function()
        local image = box("Frames")
        local animator = image:AddComponent(XImageFrameAnimator)
        animator.SpriteFrames = { effects.sprite(2, 2), effects.sprite(2, 2) }
        animator.Loop = true
        animator:Play()
        wait(0.5)
        return image
    end,
    XVerifyImageGroup = function()
        local group = box("Reviewed")
        box("Picture").transform:SetParent(group.transform)
        group:AddComponent(XGUI.XVerifyImageGroup)
        return group
    end,
    XNoDrawingView = function()
        local area = box("Area", XGUI.XNoDrawingView)
        click(area)
        return area
    end,
    XEffectTween = function(canvas)
        local effect = makeBox(canvas, "Effect", 0, 0, 50, 50):AddComponent(XGUI.XEffectTween)
        effect.effectType, effect.endVect = XGUI.XEffectTween.EffectType.shake, Vector3(20, 20, 0)
        effect:Play(never)
        effect.delay = 0.1
        effect:Play(never)
        return effect
    end,
    XScaleTween = function(canvas)
        local scale = makeBox(canvas, "Scale", 0, 0, 50, 50):AddComponent(XGUI.XScaleTween)
        scale.delay = 0.1
        scale:Play()
        return scale
    end,
    XSimpleMove = function(canvas)
        local move = makeBox(canvas, "Move", 0, 0, 50, 50):AddComponent(XGUI.XSimpleMove)
        move.startPos, move.endPos = makeBox(canvas, "From", 0, 0, 1, 1).transform, canvas.transform
        move:Play(never)
        move.delay = 0.1
        move:Play(never)
        return move
    end,
    XSizeDataTween = function(canvas)
        return makeBox(canvas, "Size", 0, 0, 50, 50):AddComponent(XGUI.XSizeDataTween)
    end,
    XAlphaFade = function(canvas)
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
    GlideXExtension = function(canvas)
        local text = makeBox(canvas, "Count", 0, 0, 100, 30, Engine.Text):GetComponent(Engine.Text)
        GlideXExtension.GlideFloatText(text, 0, 100, 0.5, never)
        return text
    end,
    XAvatarAutoRote = function(canvas)
        return Engine.SceneNode("Avatar", canvas.transform):AddComponent(XGUI.XAvatarAutoRote)
    end,
    XFlyTween = function(canvas)
        local node = instantiate([[{"name": "Flock", "components": [{"type": "XFlyTween", "point": "./A",
            "origin": "./B"}], "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]], canvas.transform)
        local fly = node:GetComponent(XGUI.XFlyTween)
        fly:PlayFlyAnim(never)
        return fly
    end,
    XAutoTween = function(canvas)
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
    XDice = function(canvas)
        local node = Engine.SceneNode("Board", canvas.transform)
        local dice = node:AddComponent(XGUI.XDice)
        dice.obj = Engine.SceneNode("Dice", node.transform)
        dice:StartRotate(Vector3(0, 90, 0), 0.3, never)
        return dice
    end,
}

for name, start in pairs(require "ui.widgets.busy.input") do
    busyWidgets[name] = function(canvas) return start(canvas, never) end
end

local function destroyWhileBusy(name, whole)
    current = name .. (whole and " with its node" or "")
    effects.canvas = makeCanvas()
    local target, check = busyWidgets[name](effects.canvas)
    step(2)
    local isComponent = not EngineExtension.IsNull(target) and target.sceneNode ~= nil
    if isComponent and whole then
        target.sceneNode:Destroy()
    elseif not EngineExtension.IsNull(target) then
        target:Destroy()
    end
    step()
    assert(EngineExtension.IsNull(target), current)
    wait(2)
    if check then check() end
    effects.canvas:Destroy()
    step()
    return isComponent
end

test("each widget can be destroyed while it is busy", function()
    allowLog("127.0.0.1")
    effects.install({ ["spark.preset"] = [[{"components": [{"type": "XImageSequence"}]}]],
        ["a.mp4"] = Test.Widgets.TinyVideo(storageFolder .. "/a.mp4") })
    local names = {}
    for name in pairs(busyWidgets) do names[#names + 1] = name end
    table.sort(names)
    for _, name in ipairs(names) do
        if destroyWhileBusy(name, false) then destroyWhileBusy(name, true) end
    end
end)

test("teardown of the controls may run twice", function()
    effects.canvas = makeCanvas()
    for _, class in ipairs({ XGUI.XNormalButton, XGUI.XToggle, XGUI.XDropDown, XGUI.XInputField }) do
        local control = box("Control"):AddComponent(class)
        control:ClearEvent()
        control:ClearEvent()
    end
end)

test("teardown of the services and carousels may run twice", function()
    for _, class in ipairs({ XGUI.XVideoHelper, XGUI.XDeviveSignal, ViewLoader, XSlideRotate, XGUI.XJoystick }) do
        local node = Engine.SceneNode("Twice")
        node:AddComponent(class)
        node:Destroy()
        node:SetActive(false)
    end
    step()
    local helper = Engine.SceneNode("Video"):AddComponent(XGUI.XVideoHelper)
    helper:Release()
    helper:Release()
    local signal = Engine.SceneNode("Signal"):AddComponent(XGUI.XDeviveSignal)
    signal:CleanPing()
    signal:CleanPing()
end)
