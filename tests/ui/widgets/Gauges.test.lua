local Vector2, Vector3 = Engine.Vector2, Engine.Vector3

test("a sector is rebuilt only when its shape changes beyond the test, and frees what it replaces", function()
    local node = Engine.SceneNode("Fan")
    local renderer = node:AddComponent(Engine.MeshRenderer)
    local sector = node:AddComponent(SectorProgressBar)
    step()
    local first = renderer.mesh
    assertEqual(first.vertexCount, 12)
    -- Ten steps from 145 degrees down to 45: the nearest to +z are at 85 and 95.
    assertNear(first.bounds.max.z, 5 * math.sin(math.rad(85)), 1e-4)
    assertNear(first.bounds.min.x, 5 * math.cos(math.rad(145)), 1e-4)
    sector.startAngleDegree = 45.5
    step()
    assertEqual(renderer.mesh, first)
    sector.startAngleDegree = 46
    step()
    assert(renderer.mesh ~= first, "no new mesh")
    assertEqual(EngineExtension.IsNull(first), true)
    local second = renderer.mesh
    sector.angleDegree = 100.002
    sector.segments = 0
    step()
    assertEqual(renderer.mesh.vertexCount, 3)
    assertEqual(EngineExtension.IsNull(second), true)
    local last = renderer.mesh
    node:Destroy()
    step()
    assertEqual(EngineExtension.IsNull(last), true)
end)

test("a circle fill places its marker at the end of the fill, clamped", function()
    local node = instantiate([[{"rect": {"sizeDelta": [100, 100]},
        "components": [{"type": "Image"}, {"type": "XCircleFillAmount", "image": ".", "effect": "./Marker",
            "m_radius": 40, "m_fillAmount": 0.25}],
        "children": [{"name": "Marker", "components": [{"type": "XCircleEffect"}]}]}]], makeCanvas().transform)
    local fill = node:GetComponent(XGUI.XCircleFillAmount)
    local marker = node.transform:Find("Marker")
    local image = node:GetComponent(Engine.Image)
    assertEqual({ image.imageType, image.fillMethod, image.fillOrigin, image.fillAmount },
        { Engine.ImageType.Filled, Engine.FillMethod.Radial360, 2, 0.25 })
    assertNear(Vector3.Distance(marker.localPosition, Vector3(40, 0, 0)), 0, 1e-3)
    assertNear(marker.localEulerAngles.z, 270, 1e-3)
    fill.fillAmount = 1.5
    assertEqual(image.fillAmount, 1)
    assertNear(Vector3.Distance(marker.localPosition, Vector3(0, 40, 0)), 0, 1e-3)
    marker.sceneNode:GetComponent(XGUI.XCircleEffect).isClockwise = true
    fill.fillAmount = 0.25
    fill.radius = 10
    assertNear(Vector3.Distance(marker.localPosition, Vector3(-10, 0, 0)), 0, 1e-3)
    assertNear(marker.localEulerAngles.z, 90, 1e-3)
end)

test("a slider helper labels its slider's value and maximum", function()
    local node = instantiate([[{"rect": {"sizeDelta": [100, 20]},
        "components": [{"type": "Slider", "maxValue": 4}, {"type": "SliderHelper", "targetText": "./Value",
            "targetText2": "./Max"}],
        "children": [{"name": "Value", "components": [{"type": "Text"}]},
            {"name": "Max", "components": [{"type": "Text"}]}]}]], makeCanvas().transform)
    local value = node.transform:Find("Value").sceneNode:GetComponent(Engine.Text)
    local max = node.transform:Find("Max").sceneNode:GetComponent(Engine.Text)
    step()
    assertEqual({ value.text, max.text }, { "0.00", "4.00" })
    node:GetComponent(Engine.Slider).value = 1.5
    assertEqual(value.text, "1.50")
end)

test("a time line follows the pointer inside it and ignores it outside", function()
    local node = instantiate([[{"rect": {"sizeDelta": [200, 20], "pivot": [0, 0.5]},
        "components": [{"type": "Image"}, {"type": "TimeLineHelper", "target": "./Marker", "text": "./Label"}],
        "children": [{"name": "Marker", "rect": {"anchoredPosition": [0, 7]}},
            {"name": "Label", "components": [{"type": "Text"}]}]}]], makeCanvas().transform)
    local line = node:GetComponent(TimeLineHelper)
    local marker = node.transform:Find("Marker")
    local label = node.transform:Find("Label").sceneNode:GetComponent(Engine.Text)
    local left = screenPointOf(node) - Vector2(100, 0)
    click(left + Vector2(50, 0))
    assertEqual({ marker.anchoredPosition, label.text }, { Vector2(50, 7), "0.25" })
    -- Dragged out to the left, it stays where it was.
    drag(left + Vector2(20, 0), Vector2(-60, 0), 1)
    assertEqual(marker.anchoredPosition, Vector2(20, 7))
    line.slider = Engine.SceneNode("Range", node.transform):AddComponent(Engine.Slider)
    line.slider.maxValue = 10
    click(left + Vector2(150, 0))
    assertEqual({ marker.anchoredPosition, label.text }, { Vector2(150, 7), "7.50" })
end)

test("a star group lays out each count from its own layout and reuses its stars", function()
    local node = instantiate([[{"rect": {"sizeDelta": [300, 50]},
        "components": [{"type": "XStarsGroup", "template": "./Star", "emptyBg": "./Empty", "m_StarNum": 3,
            "points": [{"Array": ["./A"]}, {"Array": ["./A", "./C"]}, {"Array": ["./A", "./B", "./C"]}]}],
        "children": [{"name": "Star"}, {"name": "Empty"},
            {"name": "A", "rect": {"anchoredPosition": [-100, 0]}},
            {"name": "B", "rect": {"anchoredPosition": [0, 10]}},
            {"name": "C", "rotation": [0, 0, 30], "rect": {"anchoredPosition": [100, 0]}}]}]], makeCanvas().transform)
    local group = node:GetComponent(XGUI.XStarsGroup)
    local function stars()
        local shown = {}
        for i = 0, node.transform.childCount - 1 do
            local child = node.transform:GetChild(i)
            if child.sceneNode.name == "Star(Clone)" and child.sceneNode.activeSelf then
                shown[#shown + 1] = child.anchoredPosition
            end
        end
        return shown
    end
    step()
    local empty = node.transform:Find("Empty").sceneNode
    assertEqual({ stars(), empty.activeSelf }, { { Vector2(-100, 0), Vector2(0, 10), Vector2(100, 0) }, false })
    local count = node.transform.childCount
    group.starNum = 2
    assertEqual({ stars(), node.transform.childCount }, { { Vector2(-100, 0), Vector2(100, 0) }, count })
    assertNear(node.transform:GetChild(count - 2).localEulerAngles.z, 30, 1e-3)
    for _, number in ipairs({ 0, 4, -1 }) do
        group.starNum = number
        assertEqual({ stars(), empty.activeSelf, group.starNum }, { {}, true, number })
    end
end)
