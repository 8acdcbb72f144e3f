local Vector2 = Engine.Vector2

-- A canvas with two buttons side by side and a see-through layer over the whole of it.
local function makeScene(layerFields)
    local canvas = makeCanvas()
    local buttons, heard = {}, {}
    for index, x in ipairs({ -60, 60 }) do
        local button = makeBox(canvas, "Button" .. index, x, 0, 80, 40):AddComponent(XGUI.XButton)
        button.onClick:Add(function() heard[#heard + 1] = button.name end)
        buttons[index] = button
    end
    local layer = makeBox(canvas, "Layer", 0, 0, 400, 300)
    layer:GetComponent(Engine.Image).color = Engine.Color(0, 0, 0, 0.01)
    local pass = layer:AddComponent(XPassEvent)
    pass.isAdpat = false
    for name, value in pairs(layerFields or {}) do pass[name] = value end
    pass.onClick:Add(function() heard[#heard + 1] = "layer" end)
    return pass, buttons, heard, canvas
end

test("a click on the layer reaches the button beneath at the end of the frame", function()
    local pass, buttons, heard = makeScene()
    click(buttons[1])
    assertEqual(heard, { "layer", "Button1" })
    -- Pressed on one button and released over the other, the click reaches nobody.
    pull(buttons[1], screenPointOf(buttons[2]) - screenPointOf(buttons[1]), 2)
    release()
    assertEqual(#heard, 2)
    click(buttons[2])
    assertEqual(heard, { "layer", "Button1", "layer", "Button2" })
    assertEqual(pass:GetHitObjet(Engine.PointerEvent()), nil)
end)

test("a blocked node is looked through, or stops the click", function()
    for _, case in ipairs({
        { penetrate = true, prevent = false, heard = { "layer", "Under" } },
        { penetrate = false, prevent = false, heard = { "layer" } },
        { penetrate = false, prevent = true, heard = {} },
    }) do
        local pass, buttons, heard, canvas = makeScene({ isPreventClick = case.prevent })
        local under = makeBox(canvas, "Under", -60, 0, 100, 60):AddComponent(XGUI.XButton)
        under.transform:SetAsFirstSibling()
        under.onClick:Add(function() heard[#heard + 1] = "Under" end)
        pass.penetrate = case.penetrate
        pass:SetBlockInstanceID(buttons[1].sceneNode:GetInstanceID())
        click(buttons[1])
        assertEqual(heard, case.heard)
        canvas:Destroy()
        step()
    end
end)

test("markers keep the layer quiet, and touch clicks keep their own counsel", function()
    local _, buttons, heard = makeScene({ isPreventClick = true })
    buttons[1].sceneNode:AddComponent(XPreventClick)
    local touched = buttons[2].sceneNode:AddComponent(XGUI.XTouchClick)
    touched.onClick = function() heard[#heard + 1] = "touched" end
    click(buttons[1])
    click(buttons[2])
    assertEqual(heard, { "Button1", "layer" })
end)

test("a press beneath shows on a scale tween, and drags reach scroll rects with isAll", function()
    local pass, buttons = makeScene({ isAll = true })
    buttons[1].sceneNode:AddComponent(XGUI.XButtonScaleTween)
    pull(buttons[1], Vector2(0, 0), 1)
    wait(0.2)
    assertNear(buttons[1].transform.localScale.x, 0.9)
    release()
    wait(0.2)
    assertNear(buttons[1].transform.localScale.x, 1)

    local scrolled = {}
    local rect = buttons[2].sceneNode:AddComponent(XGUI.XScrollRect)
    rect.onBeginDrag:Add(function() scrolled[#scrolled + 1] = "begin" end)
    rect.onEndDrag:Add(function() scrolled[#scrolled + 1] = "end" end)
    drag(buttons[2], Vector2(25, 0))
    assertEqual({ scrolled, pass.isDraging }, { { "begin", "end" }, false })
end)

test("a layer beneath another passes the click on once, not to itself for ever", function()
    local _, buttons, heard, canvas = makeScene()
    local lower = makeBox(canvas, "Lower", 0, 0, 400, 300)
    lower:GetComponent(Engine.Image).color = Engine.Color(0, 0, 0, 0.01)
    lower.transform:SetSiblingIndex(2)
    local pass = lower:AddComponent(XPassEvent)
    pass.isAdpat = false
    pass.onClick:Add(function() heard[#heard + 1] = "lower" end)
    click(buttons[1])
    step(5)
    assertEqual(heard, { "layer", "lower", "Button1" })
end)

test("a layer destroyed by its own listener still passes the click, and is undone by scale", function()
    local pass, buttons, heard = makeScene()
    pass.onClick:Add(function() pass.sceneNode:Destroy() end)
    click(buttons[2])
    assertEqual(heard, { "layer", "Button2" })
end)
