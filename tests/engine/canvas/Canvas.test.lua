local add = require("elements").add
local Vector2 = Engine.Vector2

test("the scaler blends logarithms, and the root covers the screen", function()
    local canvas = add(nil, Engine.Canvas)
    local scaler = canvas.sceneNode:AddComponent(Engine.CanvasScaler)
    local width, height = Engine.Screen.width, Engine.Screen.height
    scaler.scaleMode = Engine.ScaleMode.ScaleWithScreenSize
    scaler.referenceResolution = Vector2(width / 2, height * 2)
    for match, scale in pairs({ [0] = 2, [0.5] = 1, [1] = 0.5 }) do
        scaler.matchWidthOrHeight = match
        step()
        assertNear(canvas.scaleFactor, scale, 1e-4)
        assertNear(canvas.transform.sizeDelta, Vector2(width, height) / scale, 0.01)
    end
    assertNear(Engine.ScreenSpace.ToLocalPoint(canvas.transform, Vector2(0, 0)), Vector2(-width, -height), 0.01)
end)

test("a view keeps its rectangle when it is cloned to the top and then parented", function()
    local root = add(nil, Engine.Canvas)
    local view = add(root, Engine.Canvas, nil, 30, 40)
    local copy = view.sceneNode:Clone().transform
    copy:SetParent(root.transform, false)
    assertEqual({ copy.sizeDelta, copy.anchoredPosition }, { Vector2(30, 40), Vector2(0, 0) })
end)

test("the generator measures as a text does, at any scale", function()
    local text = add(add(nil, Engine.Canvas, { scaleFactor = 1.7 }), Engine.Text,
        { text = "<color=red>你好</color> world \xff<size=", fontSize = 20 }, 60)
    local settings = text:GetSettings()
    assertEqual(Engine.TextGenerator.GetPreferredWidth(text.text, settings), text.preferredWidth)
    assertEqual(Engine.TextGenerator.GetPreferredHeight(text.text, settings), text.preferredHeight)

    settings = Engine.TextSettings()
    settings.fontSize = 30
    assertEqual(Engine.TextGenerator.GetPreferredWidth("你好", settings), 60)
    step()
end)

test("a cull listener may destroy the canvas", function()
    local canvas = add(nil, Engine.Canvas)
    local image = add(add(canvas, Engine.RectMask), Engine.Image)
    image.onCullStateChanged = function()
        canvas.sceneNode:SetActive(false)
        canvas.sceneNode:Destroy()
    end
    image.transform.anchoredPosition = Vector2(500, 0)
    step(2)
    assertEqual(image:IsDestroyed(), true)
end)
