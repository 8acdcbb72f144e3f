-- Every widget, destroyed while it is busy: in the middle of its animation, its load or its callback.
local effects = require "ui.widgets.effects"

local Vector2 = Engine.Vector2

local function box(name, class)
    return makeBox(effects.canvas, name, 0, 0, 60, 40, class)
end

--- Each entry starts something on a new widget and returns the node to destroy, and optionally what
--- must hold afterwards.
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
            assertEqual(image.material.shader.name, "Engine/Canvas")
        end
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
            assertEqual(lit.material.shader.name, "Engine/Canvas")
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
    XNoDrawingView = function()
        local area = box("Area", XGUI.XNoDrawingView)
        click(area)
        return area
    end,
}

test("each widget can be destroyed while it is busy", function()
    effects.install({ ["spark.preset"] = [[{"components": [{"type": "XImageSequence"}]}]] })
    local names = {}
    for name in pairs(busyWidgets) do names[#names + 1] = name end
    table.sort(names)
    for _, name in ipairs(names) do
        effects.canvas = makeCanvas()
        local target, check = busyWidgets[name]()
        if not EngineExtension.IsNull(target) then target:Destroy() end
        wait(2)
        if check then check() end
        effects.canvas:Destroy()
        step()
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
