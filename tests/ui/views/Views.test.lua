local Vector2, XHotSpot = Engine.Vector2, XGUI.XHotSpot

test("a view publishes its bindings, and its teardown strips them once", function()
    local node = instantiate([[{"components": [{"type": "XView", "m_Objects": {"m_EngineObjects": [
        {"m_Name": "ok", "m_Component": "./Ok:XButton"}, {"m_Name": "ok", "m_Component": "./Ok"}]}}],
        "children": [{"name": "Ok", "components": [{"type": "Image"}, {"type": "XButton"}]}]}]],
        makeCanvas().transform)
    local view, script, calls = node:GetComponent(XGUI.XView), {}, 0
    view:InitInject(script)
    local button = view:Get("ok")
    assertEqual(script.ok, button.sceneNode)
    button.onClick:Add(error)
    view.onDestroy:Add(function()
        calls = calls + 1
        view:ClearEvent()
    end)
    view:OnDestroy()
    view:OnDestroy()
    click(button)
    assertEqual({ calls, view:Get("ok") }, { 1 })
end)

test("a scroll rect glides within bounds, with its arrows and slider, until dragged", function()
    local node = instantiate([[{"rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"},
        {"type": "XScrollRect", "content": "./Content", "viewport": ".", "m_UpArrow": "./Up",
         "m_VerticalSlider": "./Slider"}],
        "children": [{"name": "Up"}, {"name": "Slider", "components": [{"type": "XSlider"}]}, {"name": "Content",
            "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [100, 500]}}]}]],
        makeCanvas().transform)
    local scroll, slider = node:GetComponent(XGUI.XScrollRect), node:GetComponentInChildren(XGUI.XSlider)
    local up = node.transform:Find("Up").sceneNode
    local function assertRestsAt(y)
        wait(1)
        assertNear(scroll.content.anchoredPosition, Vector2(0, y), 0.2)
    end
    step()
    assert(not up.activeSelf)
    scroll:ScrollToPosition(Vector2(50, 9000), 0.1)
    assertRestsAt(400)
    scroll:ScrollToPrevPage()
    assertRestsAt(300)
    assertNear(slider.value, 0.25)
    assert(up.activeSelf)
    slider.Value2 = 0.9
    assertRestsAt(300)
    slider.value = 0.5
    assertRestsAt(200)
    scroll.inertia = false
    scroll:ScrollToTop(1)
    drag(scroll, Vector2(0, 40))
    assertRestsAt(scroll.content.anchoredPosition.y)

    -- Scripts that forward drags from elsewhere reach the same handlers.
    local heard, event = {}, Engine.PointerEvent()
    scroll.onBeginDrag = function() heard[#heard + 1] = "begin" end
    scroll.onEndDrag = function() heard[#heard + 1] = "end" end
    scroll:ScrollToBottom(1)
    step(5)
    local y = scroll.content.anchoredPosition.y
    assert(y > 0 and y < 400, y)
    scroll:OnBeginDrag(event)
    scroll:OnDrag(event)
    scroll:OnEndDrag(event)
    assertEqual(heard, { "begin", "end" })
    assertRestsAt(y)
end)

test("red dots follow their leaves", function()
    local function makeDot()
        return instantiate([[{"components": [{"type": "XImage"},
            {"type": "XHotSpot", "m_HotName": "bag", "m_TargetImage": ".", "m_TargetText": "./Count"}],
            "children": [{"name": "Count", "components": [{"type": "Text"}]}]}]]):GetComponent(XHotSpot)
    end
    XHotSpot.SetHotSpotActive("bag/gems", true)
    local first, second = makeDot(), makeDot()
    first.OnStateChange = function() first.enabled = false end
    XHotSpot.SetHotSpotActive("bag/keys", true)
    assertEqual({ first.targetImage.visible, second.targetImage.visible }, { false, true })
    assertEqual(second.targetText.text, "2")
    second:SetHotActive(false)
    assert(XHotSpot.IsShowing("bag") and not XHotSpot.GetNodeByHotName("bag/gems"))
    assert(XHotSpot.ToStringInfo():find("target:[1]  child:[2]  √\n        |_ hotName[bag/gems]", 1, true))
    XHotSpot.DefaultHotSpotMap()
    assert(not second.targetImage.visible and not second.targetText.enabled)
end)

test("an image holds one reference to the sprite that it shows", function()
    local picture = Engine.Texture2D(8, 4):EncodePng()
    Test.Game.Install({ ["a.png"] = picture, ["b.png"] = picture })
    local image = makeBox(makeCanvas(), "Icon", 0, 0, 1, 1, XGUI.XImage):GetComponent(XGUI.XImage)
    local count = Test.Game.CountReferences
    image.onComplete = function() image.spriteAssetName = "b.png" end
    image.spriteAssetName = "a.png"
    assertEqual(image.color.a, 0)
    waitUntil(function() return count("b.png") == 1 end)
    assertEqual({ count("a.png"), image.color.a, image.transform.sizeDelta.x }, { 0, 1, 8 })
    image.spriteAssetName = "a.png"
    image.spriteAssetName = nil
    step(10)
    assertEqual({ count("a.png"), count("b.png"), image.sprite }, { 0, 0 })

    local path = storageFolder .. "/face.png"
    assert(io.open(path, "wb")):write(picture):close()
    image.onComplete, image.imageUrl = nil, path
    waitUntil(function() return image.sprite end)

    -- A picture past the download limit is dropped. The image would have read it whole by the
    -- time that two probes have read it one after the other.
    local huge, shown = storageFolder .. "/huge.png", image.sprite
    assert(io.open(huge, "wb")):write(picture, string.rep("\0", 17 << 20)):close()
    image.imageUrl = huge
    for _ = 1, 2 do
        local probe = Engine.WebRequest.Get(huge)
        probe:Send()
        probe:Wait()
    end
    step(3)
    assert(image.sprite == shown)
end)

test("a red dot that is renamed or ends leaves the others of its name in place", function()
    local function makeDot()
        return instantiate([[{"components": [{"type": "XImage"},
            {"type": "XHotSpot", "m_HotName": "mail", "m_TargetImage": "."}]}]]):GetComponent(XHotSpot)
    end
    local first, second, third = makeDot(), makeDot(), makeDot()
    first.hotName = "other"
    third.sceneNode:Destroy()
    step()
    assertEqual(XHotSpot.GetNodeByHotName("mail").target, second)
    XHotSpot.SetHotSpotActive("mail/new", true)
    assertEqual({ first.targetImage.visible, second.targetImage.visible }, { false, true })
    XHotSpot.SetHotSpotActive("mail/new", false)
    assertEqual(second.targetImage.visible, false)
end)
