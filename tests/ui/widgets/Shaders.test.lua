local effects, screen = require "ui.widgets.effects", require "drawing.screen"

local Color, Vector3 = Engine.Color, Engine.Vector3
local blue, red, white = Color(0, 0, 1, 1), Color(1, 0, 0, 1), Color(1, 1, 1, 1)

local function near(seen, wanted, tolerance)
    tolerance = tolerance or 0.05
    return math.abs(seen.r - wanted.r) <= tolerance and math.abs(seen.g - wanted.g) <= tolerance
        and math.abs(seen.b - wanted.b) <= tolerance
end

local function assertPixel(picture, x, y, wanted, tolerance)
    local seen = picture:GetPixel(x, y)
    if not near(seen, wanted, tolerance) then
        error(("at (%d, %d): expected %s, got %s"):format(x, y, wanted, seen), 2)
    end
end

--- A 400 by 200 screen with a blue backdrop, and the shaders registered.
local function start()
    screen.start(400, 200)
    effects.install()
    effects.canvas = makeCanvas()
    effects.image("Backdrop", 0, 0, 400, 200, blue)
end

-- Slot i of eight across the upper row, 40 pixels square; its centre on the screen is x = 25 + 50 i, y = 150.
local function slot(name, i, color)
    return effects.image(name, -175 + 50 * i, 50, 40, 40, color)
end

local function halves(width, height, left, right)
    return effects.sprite(width, height, function(x) return x < width / 2 and left or right end)
end

test("the still effects change their images' pixels as they should", function()
    start()
    VarnExtension.SetGray(slot("Gray", 0, red), true, 0)

    local masked = slot("Masked", 1, red)
    masked.sceneNode:AddComponent(XMask).sprite = halves(16, 16, Color(1, 1, 1, 0), white)

    local dimmed = slot("Dimmed", 2)
    dimmed.sprite = halves(16, 16, Color.black, white)
    VarnExtension.SetDim(dimmed, true)
    local sharp = slot("Sharp", 3)
    sharp.sprite = dimmed.sprite

    local fading = slot("Dissolving", 4)
    local dissolve = fading.sceneNode:AddComponent(XGUI.XDissovle)
    dissolve.pSprite = effects.sprite(16, 16, function(x) return Color(x / 15, 0, 0, 1) end)
    dissolve.pEdgeColor = Color(0, 1, 0, 1)
    dissolve.pDissolveFactor2 = 0.1
    step()
    dissolve.isOn = true
    wait(0.5)

    local picture = screen.capture()
    assertPixel(picture, 25, 150, Color(0.299, 0.299, 0.299))
    assertPixel(picture, 60, 150, blue)
    assertPixel(picture, 90, 150, red)
    -- Beside the edge the blur mixes black and white; the sharp copy does not.
    local blurred, plain = picture:GetPixel(123, 150), picture:GetPixel(173, 150)
    assert(blurred.r > 0.15 and blurred.r < 0.85, "blurred: " .. tostring(blurred))
    assert(plain.r < 0.02, "sharp: " .. tostring(plain))
    -- A quarter of the way into the dissolve (eased to 0.75), the left three quarters have gone.
    assertPixel(picture, 210, 150, blue)
    assertPixel(picture, 242, 150, white)
    local edge = picture:GetPixel(236, 150)
    assert(edge.g > edge.r, "the edge glows green: " .. tostring(edge))
end)

test("the moving effects move", function()
    start()
    local turning = slot("Turning", 0, red)
    local mask = turning.sceneNode:AddComponent(XMask)
    mask.maskRotateSpeed = 180
    mask.sprite = effects.sprite(16, 16, function(_, y) return y < 8 and Color(1, 1, 1, 0) or white end)
    turning.sprite = effects.sprite(16, 16, white)
    turning.color = red

    local lit = slot("Lit", 1, Color(0.3, 0.3, 0.3, 1))
    lit.sprite = effects.sprite(16, 16, white)
    lit.color = Color(0.3, 0.3, 0.3, 1)
    local flow = lit.sceneNode:AddComponent(XGUI.XFlowLight)
    flow.image, flow.color = lit, Color(0, 1, 0, 1)
    flow.sprite = effects.sprite(16, 4, function(x) return Color(1, 1, 1, (x >= 6 and x <= 9) and 1 or 0) end).texture

    local swaying = instantiate([[{"name": "Swaying", "rect": {"anchoredPosition": [0, -50], "sizeDelta": [40, 40]},
        "components": [{"type": "Image", "color": [1, 0, 0, 1]},
            {"type": "XSimpleTween", "m_GroupName": "Sway", "m_OffsetX": 50, "m_SpeedMove": 3}]}]],
        effects.canvas.transform)
    step()
    assert(swaying:GetComponent(XGUI.XSimpleTween).material, "the group has its material")

    local function leftEdge(picture)
        for x = 100, 300 do
            if near(picture:GetPixel(x, 50), red) then return x end
        end
    end
    local function litColumns(picture)
        local columns = 0
        for x = 56, 84 do
            if picture:GetPixel(x, 150).g > 0.6 then columns = columns + 1 end
        end
        return columns
    end
    local first = screen.capture()
    local seen = { top = { first:GetPixel(25, 165) }, edges = { leftEdge(first) }, lit = litColumns(first) }
    for _ = 1, 8 do
        wait(0.5)
        local picture = screen.capture()
        seen.top[#seen.top + 1] = picture:GetPixel(25, 165)
        seen.edges[#seen.edges + 1] = leftEdge(picture)
        seen.lit = math.max(seen.lit, litColumns(picture))
    end
    -- Half a turn apart, the masked half swaps.
    assert(near(seen.top[1], red) ~= near(seen.top[3], red), "the mask turns")
    assert(seen.lit > 0 and seen.lit < 20, "a narrow band of light passes: " .. seen.lit)
    table.sort(seen.edges)
    assert(seen.edges[#seen.edges] - seen.edges[1] > 40, "the group sways")
end)

test("a page folds over its left edge and fades out", function()
    screen.start(100, 100)
    effects.install()
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    camera.orthographic, camera.orthographicSize = true, 50
    camera.backgroundColor = Color.black
    camera.transform.position = Vector3(50, 50, -100)
    local page = Engine.SceneNode("Page"):AddComponent(Engine.MeshRenderer)
    page.mesh = Engine.Mesh.MakeGrid(Engine.Rect(0, 0, 40, 80), Engine.Rect(0, 0, 1, 1), 16, 1)
    page.sharedMaterial = Engine.Material(XShader.GetShader("X_Shader/G_GUI/PageTurn"))
    page.transform.position = Vector3(50, 10, 0)
    local turn = page.sceneNode:AddComponent(XGUI.XPageTurn)
    turn:Init()
    local material = page.sharedMaterial
    material.mainColor = red
    assertPixel(screen.capture(), 70, 50, red)
    turn.Angle = 90
    assertPixel(screen.capture(), 70, 50, Color.black)

    local folded = 0
    turn:DoRotate(function() folded = folded + 1 end)
    wait(1.1)
    local picture = screen.capture()
    assertEqual({ folded, material:GetFloat("_Angle") }, { 1, 180 })
    assertPixel(picture, 30, 50, white)
    assertPixel(picture, 70, 50, Color.black)
    turn:DoFade()
    wait(1.1)
    assertPixel(screen.capture(), 30, 50, Color.black)
end)
