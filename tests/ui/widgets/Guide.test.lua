local Vector2 = Engine.Vector2

-- Controls stacked at the centre, the first listed topmost, under a full-screen guide overlay.
local function makeGuide(kinds)
    local canvas = makeCanvas()
    local heard, controls = {}, {}
    for index = #kinds, 1, -1 do
        local node = makeBox(canvas, kinds[index] .. index, 0, 0, 80, 40)
        local control
        if kinds[index] == "toggle" then
            control = node:AddComponent(Engine.Toggle)
            control.onValueChanged:Add(function() heard[#heard + 1] = node.name end)
        else
            control = node:AddComponent(XGUI.XButton)
            control.onClick:Add(function() heard[#heard + 1] = node.name end)
            control.enabled = kinds[index] ~= "disabled"
            if kinds[index] == "guide" then node:AddComponent(XGuidePass) end
        end
        controls[index] = control
    end
    local overlay = makeBox(canvas, "Overlay", 0, 0, 400, 300)
    overlay:GetComponent(Engine.Image).color = Engine.Color(0, 0, 0, 0.5)
    return overlay:AddComponent(XGuidePass), controls, heard
end

test("the guide passes a click to the first live control beneath, or as many as it asks", function()
    for _, case in ipairs({
        { kinds = { "button", "button" }, count = 1, heard = { "button1" } },
        { kinds = { "disabled", "button", "button" }, count = 1, heard = { "button2" } },
        { kinds = { "button", "toggle", "button" }, count = 2, heard = { "button1", "toggle2" } },
        { kinds = { "button", "button" }, count = 0, heard = {} },
    }) do
        local guide, _, heard = makeGuide(case.kinds)
        guide.passCount = case.count
        click(guide)
        assertEqual(heard, case.heard)
        guide.sceneNode.transform.parent.sceneNode:Destroy()
        step()
    end
end)

test("a guide inside a button takes one more control, and never finds itself again", function()
    local guide, controls, heard = makeGuide({ "guide", "button", "button" })
    -- The nested guide hands the click to the button beneath it, and so does the outer one.
    click(guide)
    assertEqual(heard, { "guide1", "button2", "button2" })
    -- Blocking the nested one hands its place to the next beneath.
    guide:SetBlockInstanceID(controls[1].sceneNode:GetInstanceID())
    click(guide)
    assertEqual(heard, { "guide1", "button2", "button2", "button2" })
end)

test("a press beneath shows, and the guide's targets last from the press to the click", function()
    local guide, controls, heard = makeGuide({ "button", "button" })
    controls[1].sceneNode:AddComponent(XGUI.XButtonScaleTween)
    pull(guide, Vector2(0, 0), 1)
    wait(0.2)
    assertNear(controls[1].transform.localScale.x, 0.9)
    -- What lies beneath changes, but the press already chose its target.
    controls[1].transform:SetAsFirstSibling()
    release()
    wait(0.2)
    assertEqual(heard, { "button1" })
    assertNear(controls[1].transform.localScale.x, 1)
end)

test("a guide over a stick hands it the press and the release", function()
    local canvas = makeCanvas()
    local stick = instantiate([[{"rect": {"sizeDelta": [200, 200]}, "components": [{"type": "Image"},
        {"type": "XJoystick"}], "children": [{"name": "Background", "rect": {"sizeDelta": [200, 200]}}]}]],
        canvas.transform):GetComponent(XGUI.XJoystick)
    local overlay = makeBox(canvas, "Overlay", 0, 0, 400, 300)
    overlay:AddComponent(XGuidePass)
    pull(overlay, Vector2(0, 0), 1)
    assert(stick.isDown)
    release()
    assert(not stick.isDown)
end)
