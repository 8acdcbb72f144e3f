local Vector2 = Engine.Vector2

local function makeButton(class)
    return makeBox(makeCanvas(), "Button", 0, 0, 60, 40):AddComponent(class or XGUI.XNormalButton)
end

local function count(callback)
    local heard = { n = 0 }
    callback:Add(function() heard.n = heard.n + 1 end)
    return heard
end

local function press(button, seconds)
    pull(button, Vector2(0, 0), 1)
    wait(seconds)
    release()
    step()
end

test("a long press fires once and swallows the click that ends it", function()
    local button = makeButton()
    local long, clicks = count(button.onLongClickHandler), count(button.onClick)
    local downs, ups = count(button.onPointerDown), count(button.onPointerUp)
    press(button, 0.6)
    assertEqual({ long.n, clicks.n, button.longCalled }, { 1, 0, true })
    press(button, 0.2)
    assertEqual({ long.n, clicks.n, downs.n, ups.n }, { 1, 1, 2, 2 })
    -- Leaving the button before the time is up cancels the long press.
    pull(button, Vector2(0, 0), 1)
    Engine.Input.InjectMouseMove(Vector2(500, 500))
    wait(0.6)
    release()
    assertEqual(long.n, 1)
end)

test("without a long-press handler every left click counts, and other buttons none", function()
    local button = makeButton()
    local clicks = count(button.onClick)
    press(button, 1)
    click(button)
    local point = screenPointOf(button)
    Engine.Input.InjectMouseMove(point)
    Engine.Input.InjectMouseButton(1, true)
    step()
    Engine.Input.InjectMouseButton(1, false)
    step(2)
    assertEqual(clicks.n, 2)
    button.interactable = false
    click(button)
    assertEqual(clicks.n, 2)
end)

test("a submit clicks and shows the pressed look for the fade time", function()
    local button = makeButton()
    local clicks = count(button.onClick)
    local image, colors = button.sceneNode:GetComponent(Engine.Image), button.colors
    Engine.EventSystem.selected = button.sceneNode
    wait(0.5)
    local function darkestAfterReturn()
        pressKey(Engine.KeyCode.Return)
        local darkest = image.tint.r
        for _ = 1, 30 do
            step()
            darkest = math.min(darkest, image.tint.r)
        end
        return darkest
    end
    assertNear(darkestAfterReturn(), colors.pressed.r, 0.02)
    assertEqual(clicks.n, 1)
    assertNear(image.tint.r, colors.selected.r, 0.01)
    button.interactable = false
    wait(0.5)
    assertEqual({ darkestAfterReturn(), clicks.n }, { image.tint.r, 1 })
end)

test("clearing a normal button drops all its listeners", function()
    local button = makeButton()
    button.onLongClickHandler = error
    button.onPointerDown = error
    button.onClick:Add(error)
    button:ClearEvent()
    press(button, 0.6)
    assertEqual(button.longCalled, false)
end)

test("the engine controls can drop their listeners", function()
    local canvas = makeCanvas()
    local toggle = makeBox(canvas, "Toggle", 0, 0, 10, 10):AddComponent(XGUI.XToggle)
    local dropdown = makeBox(canvas, "Dropdown", 0, 0, 10, 10):AddComponent(XGUI.XDropDown)
    local field = makeBox(canvas, "Input", 0, 0, 10, 10):AddComponent(XGUI.XInputField)
    dropdown.options = { "a", "b" }
    for _, control in ipairs({ toggle, dropdown, field }) do
        control.onValueChanged:Add(error)
        control:ClearEvent()
    end
    field.onEndEdit, field.OnPointerClickCallBack = error, error
    field:ClearEvent()
    toggle.isOn, dropdown.value, field.text = true, 1, "typed"
    click(field)
    field:Unfocus()
end)

test("an input field reports clicks after taking the focus", function()
    local field = makeBox(makeCanvas(), "Input", 0, 0, 100, 30):AddComponent(XGUI.XInputField)
    local focused
    field.OnPointerClickCallBack = function() focused = field.isFocused end
    click(field)
    assertEqual(focused, true)
end)

local function makeVoiceToggles(n)
    local row = Engine.SceneNode("Row")
    local toggles = {}
    for i = 1, n do
        toggles[i] = Engine.SceneNode("Toggle" .. i, row.transform):AddComponent(XGUI.XVoiceToggle)
    end
    return toggles, row:GetComponent(XGUI.XVoiceToggleGroup)
end

local function states(toggles)
    local on = {}
    for i, toggle in ipairs(toggles) do on[i] = toggle.isOn end
    return on
end

test("voice toggles switch like radio buttons that can all be off", function()
    local toggles, group = makeVoiceToggles(3)
    assert(group, "the toggles make their parent a group")
    toggles[1]:ChageValue()
    assertEqual(states(toggles), { true, false, false })
    local reports = { count(toggles[1].OnValueChange), count(toggles[2].OnValueChange) }
    toggles[1]:ChageValue()
    assertEqual(states(toggles), { false, false, false })
    toggles[2]:ChageValue()
    assertEqual(states(toggles), { false, true, false })
    -- The chosen toggle reports twice each time, the others once.
    assertEqual({ reports[1].n, reports[2].n }, { 3, 3 })

    toggles[3].sceneNode:SetActive(false)
    toggles[3].sceneNode:SetActive(true)
    -- A disabled group forgets its toggles until they are enabled again.
    group.enabled = false
    group.enabled = true
    toggles[1]:ChageValue()
    assertEqual(states(toggles), { false, true, false })
    toggles[3].sceneNode:SetActive(false)
    toggles[3].sceneNode:SetActive(true)
    toggles[3]:ChageValue()
    assertEqual(states(toggles), { false, true, true })
end)

test("a voice toggle survives its group's listeners destroying toggles", function()
    local toggles, group = makeVoiceToggles(3)
    toggles[1].OnValueChange = function()
        toggles[1].OnValueChange = nil
        toggles[2].sceneNode:Destroy()
        toggles[3]:Destroy()
    end
    group:NotifyToggleOn(toggles[1])
    step()
    toggles[1]:ChageValue()
    assertEqual(toggles[1].isOn, false)
    local lonely = Engine.SceneNode("Alone"):AddComponent(XGUI.XVoiceToggle)
    lonely:ChageValue()
    assertEqual(lonely.isOn, false)
end)

test("a dropdown helper shows the node of the chosen option", function()
    local canvas = makeCanvas()
    local pages = {}
    for i = 1, 3 do pages[i] = Engine.SceneNode("Page" .. i, canvas.transform) end
    local node = makeBox(canvas, "Dropdown", 0, 0, 100, 30)
    node:SetActive(false)
    local dropdown = node:AddComponent(Engine.Dropdown)
    dropdown.options = { "a", "b", "c" }
    dropdown.value = 1
    local helper = node:AddComponent(DropDownHelper)
    helper.activeObjects = pages
    node:SetActive(true)
    local function shown()
        return { pages[1].activeSelf, pages[2].activeSelf, pages[3].activeSelf }
    end
    assertEqual(shown(), { false, true, false })
    dropdown.value = 2
    assertEqual(shown(), { false, false, true })
    helper:RefreshView(5)
    helper:RefreshView(-1)
    assertEqual(shown(), { false, false, true })
    pages[1]:Destroy()
    step()
    helper:RefreshView(1)
    assertEqual({ pages[2].activeSelf, pages[3].activeSelf }, { true, false })
end)

test("a tree row takes the parent look or the child look", function()
    local row = instantiate([[{"name": "Row", "rect": {"sizeDelta": [200, 40]}, "components": [
            {"type": "Image"}, {"type": "XButton"},
            {"type": "XTreeNode", "m_XButton": ".", "m_Normal": "./Normal", "m_NormalSelect": "./NormalSelect",
             "m_NormalLabel": "./NormalLabel", "m_ChildNormal": "./Child", "m_ChildNormalSelect": "./ChildSelect",
             "m_ChildLabel": "./ChildLabel"}],
        "children": [{"name": "Normal", "components": [{"type": "XImage"}]},
            {"name": "NormalSelect", "components": [{"type": "XImage"}]},
            {"name": "NormalLabel", "components": [{"type": "XText", "text": "parent"}]},
            {"name": "Child", "components": [{"type": "XImage"}]},
            {"name": "ChildSelect", "components": [{"type": "XImage"}]},
            {"name": "ChildLabel", "components": [{"type": "XText", "text": "child"}]}]}]],
        makeCanvas().transform)
    local node, button = row:GetComponent(XGUI.XTreeNode), row:GetComponent(XGUI.XButton)
    local function part(name, class) return row.transform:Find(name):GetComponent(class or XGUI.XImage) end
    local function looks()
        return { part("Normal").visible, part("NormalSelect").visible, part("Child").visible,
            part("ChildSelect").visible }
    end
    assertEqual(looks(), { false, false, true, true })
    assertEqual({ part("NormalLabel", Engine.Text).text, button.selectedGraphic }, { "", part("ChildSelect") })
    node:ChangeState(true)
    assertEqual(looks(), { true, true, false, false })
    assertEqual(button.labelText, part("NormalLabel", Engine.Text))
    button.label = "第一章"
    assertEqual({ part("NormalLabel", Engine.Text).text, part("ChildLabel", Engine.Text).text }, { "第一章", "" })
end)
