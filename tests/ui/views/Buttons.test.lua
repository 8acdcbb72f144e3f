local Vector2 = Engine.Vector2

local function makeButton(class, x, canvas)
    local node = makeBox(canvas or makeCanvas(), "Button", x or 0, 0, 60, 40)
    makeBox(node, "Text", 0, 0, 60, 40, Engine.Text)
    return node:AddComponent(class or XGUI.XButton)
end

local function record(object, ...)
    local heard = {}
    for _, name in ipairs({ ... }) do
        object[name]:Add(function() heard[#heard + 1] = name end)
    end
    return heard
end

test("a group keeps one button selected", function()
    local canvas = makeCanvas()
    local group = canvas:AddComponent(XGUI.XButtonGroup)
    local first, second = makeButton(nil, -50, canvas), makeButton(nil, 50, canvas)
    first.group, second.group, first.isSelected = group, group, true
    second.selectedSceneNode = Engine.SceneNode("Mark")
    local heard = record(second, "onPointDown", "onSelect", "onClick")
    click(second)
    click(second)
    assertEqual(heard, { "onPointDown", "onSelect", "onClick", "onPointDown", "onClick" })
    assertEqual(group:ActiveToggles(), { second })

    first.isSelected = true
    assert(not second.selectedSceneNode.activeSelf)
    first.enabled = false
    assertRaises("is not part of XButtonGroup", group.NotifyToggleOn, group, first)
    second.isSelected = true
    first.enabled = true
    assertEqual(group:ActiveToggles(), { second, first })
    group:SetAllTogglesOff()
    assert(not group:AnyTogglesOn())
end)

test("a cool-down swallows clicks", function()
    local button = instantiate([[{"rect": {"sizeDelta": [60, 40]}, "components": [{"type": "Image"},
        {"type": "XButton", "m_IsHasCD": true, "m_CDSecond": 0.5, "m_EnableSelect": false}]}]],
        makeCanvas().transform):GetComponent(XGUI.XButton)
    local heard = record(button, "onSelect")
    click(button)
    click(button)
    wait(0.6)
    click(button)
    assertEqual({ #heard, button.isSelected, button.label }, { 2, false })
end)

test("a countdown ends in one click", function()
    local button = makeButton(XGUI.XButtonTime)
    local heard = record(button, "onClick")
    button:SetTime("OK ({0})", 62)
    wait(1.1)
    assertEqual(button.label, "OK (61)")
    wait(64)
    assertEqual({ button.label, #heard }, { "OK (0)", 1 })
    button:SetTime("{0}", 1)
    button.enabled = false
    wait(2)
    assertEqual(#heard, 1)
end)

test("a held button shrinks until the pointer leaves it", function()
    local button = makeButton()
    local heard = record(button.sceneNode:AddComponent(XGUI.XButtonScaleTween), "onPointerUp", "onPointerExit")
    pull(button, Vector2(0, 0))
    assertNear(button.transform.localScale.x, 0.9)
    Engine.Input.InjectMouseMove(Vector2(1, 1))
    wait(0.3)
    release()
    assertNear(button.transform.localScale.x, 1)
    assertEqual(heard, { "onPointerExit" })
end)

test("a button switched off while it is held still comes back to its size", function()
    local button = makeButton()
    local scale = button.sceneNode:AddComponent(XGUI.XButtonScaleTween)
    scale.onPointerDown = function() button.enabled = false end
    pull(button, Vector2(0, 0))
    wait(0.3)
    assertNear(button.transform.localScale.x, 0.9)
    release()
    wait(0.3)
    assertNear(button.transform.localScale.x, 1)
end)

test("a press plays the sound for the button's state", function()
    dofile(testFolder .. "/../audio/sounds.lua").start()
    AudioManager.AddGroup("GUI", "Effects", XAudioGroup, true, false)
    local button = makeButton()
    local music = button.sceneNode:AddComponent(XGUI.XButtonMusic)
    music.normalMusicName, music.cancelMusicName, music.grayMusicName = "a.wav", "b.wav", "c.wav"
    for _, name in ipairs({ "a.wav", "b.wav", "c.wav" }) do
        button.enabled = name ~= "c.wav"
        assertEqual(Test.Game.CountReferences(name), 0)
        click(button)
        waitUntil(function() return Test.Game.CountReferences(name) > 0 end, 1e-5)
    end
end)
