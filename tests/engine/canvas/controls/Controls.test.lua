local Vector2, State = Engine.Vector2, Engine.Selectable.State

test("a button shows its state, and obeys its switch and its groups", function()
    local canvas, clicks = makeCanvas(), 0
    local button = makeBox(canvas, "Button", 0, 0, 200, 80):AddComponent(Engine.Button)
    button.onClick = function() clicks = clicks + 1 end
    pull(button, Vector2(0, 0))
    assertEqual(button.image.tint, button.colors.pressed)
    release()
    pressKey(Engine.KeyCode.Return)
    assertEqual({ clicks, Engine.EventSystem.selected }, { 2, button.sceneNode })

    pull(button, Vector2(0, 200))
    release()
    click(Vector2(1, 1))
    assertEqual({ clicks, button.state }, { 2, State.Normal })

    canvas:AddComponent(Engine.CanvasGroup).interactable = false
    click(button)
    assertEqual({ clicks, button.state }, { 2, State.Disabled })
end)

test("a group keeps one toggle on, in a clone too", function()
    local row, heard = makeBox(makeCanvas(), "Row", 0, 0, 400, 100), {}
    local group = row:AddComponent(Engine.ToggleGroup)
    for i = 1, 2 do
        local toggle = makeBox(row, "Tab", i * 100 - 150, 0, 80, 80):AddComponent(Engine.Toggle)
        toggle.graphic = makeBox(toggle, "Mark", 0, 0, 20, 20):GetComponent(Engine.Image)
        toggle.group, toggle.isOn = group, i == 1
    end
    local copy = row:Clone(row.transform.parent)
    local tabs = copy:GetComponentsInChildren(Engine.Toggle)
    for i, tab in pairs(tabs) do
        tab.onValueChanged = function(isOn) heard[#heard + 1] = i .. tostring(isOn) end
    end
    click(tabs[2])
    click(tabs[2])
    wait(0.2)
    assertEqual(heard, { "1false", "2true" })
    assertEqual({ tabs[1].graphic.tint.a, tabs[2].graphic.tint.a }, { 0, 1 })
    assertEqual(group.activeToggle.transform, row.transform:GetChild(0))
    tabs[2].group.allowSwitchOff = true
    click(tabs[2])
    assertEqual(tabs[2].group.activeToggle, nil)
end)

test("a slider jumps to a press, keeps a grabbed handle in hand, and clamps", function()
    local slider, heard = makeBox(makeCanvas(), "Slider", 0, 0, 200, 20):AddComponent(Engine.Slider), {}
    slider.fillRect = makeBox(slider, "Fill", 0, 0, 0, 0).transform
    slider.handleRect = makeBox(slider, "Handle", 0, 0, 40, 0).transform
    slider.maxValue, slider.wholeNumbers = 100, true
    slider.onValueChanged = function(value) heard[#heard + 1] = value end
    click(slider)
    drag(screenPointOf(slider) + Vector2(15, 0), Vector2(4, 0), 1)
    assertNear(slider.fillRect.rect.width, 104)
    slider.value = 0 / 0
    slider:SetValueWithoutNotify(900)
    assertEqual({ heard, slider.value }, { { 50, 52 }, 100 })
    slider.direction = Engine.Slider.Direction.RightToLeft
    assertEqual(slider.handleRect.anchorMax.x, 0)
end)

test("a drop-down opens upwards when it must, picks, and closes on a click elsewhere", function()
    local canvas, heard = makeCanvas(), {}
    local dropdown = makeBox(canvas, "Dropdown", 0, -320, 200, 40):AddComponent(Engine.Dropdown)
    local list = makeBox(dropdown, "Template", 0, 0, 200, 300)
    list.transform.anchorMin, list.transform.anchorMax = Vector2(0.5, 0), Vector2(0.5, 0)
    list.transform.pivot = Vector2(0.5, 1)
    local item = makeBox(list, "Item", 0, 0, 200, 40):AddComponent(Engine.Toggle)
    makeBox(item, "Label", 0, 0, 200, 40, Engine.Text)
    assertRaises("listTemplate", dropdown.Show, dropdown)
    list:SetActive(false)
    dropdown.listTemplate = list.transform
    dropdown.captionText = makeBox(dropdown, "Caption", 0, 0, 200, 40, Engine.Text):GetComponent(Engine.Text)
    dropdown.options = { "Low", "Middle", "High" }
    dropdown.onValueChanged = function(value) heard[#heard + 1] = value end
    makeBox(canvas, "Later", 0, -200, 400, 180)

    click(dropdown)
    click(screenPointOf(dropdown) + Vector2(0, 40))
    assertEqual({ heard, dropdown.captionText.text, dropdown.isExpanded }, { { 2 }, "High", false })
    click(dropdown)
    assert(dropdown.isExpanded)
    click(Vector2(5, 700))
    assertEqual({ heard, dropdown.isExpanded, canvas.transform.childCount }, { { 2 }, false, 2 })
end)
