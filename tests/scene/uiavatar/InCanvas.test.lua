local showcase, screen = require "showcase", require "drawing.screen"

local Vector2, Vector3, Color = Engine.Vector2, Engine.Vector3, Engine.Color
local avatar = showcase.avatar

--- A camera canvas of sorting order 10, over an orange backdrop, with a green cover on the right
--- half in a nested canvas of order 20.
local function stagedCanvas()
    screen.start(240, 240)
    local camera = Engine.SceneNode("UICamera"):AddComponent(Engine.Camera)
    camera.transform.position = Vector3(0, 0, -100)
    camera.farPlane = 400
    local node = makeCanvas()
    local canvas = node:GetComponent(Engine.Canvas)
    canvas.mode = Engine.CanvasMode.Camera
    canvas.worldCamera = camera
    canvas.planeDistance = 100
    canvas.sortingOrder = 10
    local backdrop = makeBox(node, "Backdrop", 0, 0, 240, 240)
    backdrop:GetComponent(Engine.Image).color = Color(1, 0.5, 0, 1)
    local cover = makeBox(node, "Cover", 60, 0, 120, 240)
    cover:GetComponent(Engine.Image).color = Color(0, 1, 0, 1)
    local coverCanvas = cover:AddComponent(Engine.Canvas)
    coverCanvas.overrideSorting = true
    coverCanvas.sortingOrder = 20
    return node, canvas
end

local function dress(nodeAvatar)
    local done = {}
    nodeAvatar.onPartLoadDone = function(type) done[#done + 1] = type end
    local bodyDone = 0
    nodeAvatar.onBodyLoadDone = function() bodyDone = bodyDone + 1 end
    local info = XGUI.XGUIAvatar.AvatarPartInfo()
    info.partType, info.sklAssetName, info.meshAssetName = avatar.Body, "hero_skl.preset", "hero_body.preset"
    nodeAvatar:SetAvatarInfo(info)
    info = XGUI.XGUIAvatar.AvatarPartInfo()
    info.partType, info.meshAssetName, info.attachPartType = avatar.Head, "hero_head.preset", avatar.Body
    nodeAvatar:SetAvatarInfo(info)
    for _, type in ipairs({ avatar.Body, avatar.Head }) do avatar.await(nodeAvatar.xAvatar:GetPart(type)) end
    step()
    return done, bodyDone
end

test("the in-canvas avatar is drawn by the UI camera between the canvas's layers", function()
    showcase.install()
    local canvasNode, canvas = stagedCanvas()
    local node = Engine.SceneNode("Hero", canvasNode.transform)
    local nodeAvatar = node:AddComponent(XGUI.XGUINodeAvatar)
    nodeAvatar.sortingOrder = 2
    -- Behind the canvas's plane, so that the elements drawn after it are not hidden by its depth.
    nodeAvatar:SetAvatarTransform(Vector3(0, -110, -50), Vector3(0, 20, 0), Vector3(100, 100, 100))
    local done, bodyDone = dress(nodeAvatar)
    assert(#done >= 2 and bodyDone >= 1)
    assertEqual(nodeAvatar.canvas, canvas)

    local uiModel = Engine.Layers.Find("UIModel")
    -- Every renderer, the bone effects' trails too; those with materials draw them above the UI.
    local renderers = node:GetComponentsInChildren(Engine.Renderer, true)
    assert(#renderers > 2)
    for _, renderer in ipairs(renderers) do
        assertEqual({ renderer.sceneNode.name, renderer.sortingOrder, renderer.sceneNode.layer },
            { renderer.sceneNode.name, 12, uiModel })
    end
    for _, renderer in ipairs(node:GetComponentsInChildren(Engine.SkinnedMeshRenderer, true)) do
        assertEqual(renderer.sharedMaterial.renderQueue, 3001)
    end

    local picture = screen.capture()
    local chest = picture:GetPixel(112, 150)
    local covered = picture:GetPixel(128, 150)
    local orange, green = Color(1, 0.5, 0, 1), Color(0, 1, 0, 1)
    assert(not showcase.near(chest, orange), ("the avatar is hidden behind the backdrop: %s"):format(chest))
    assert(showcase.near(covered, green), ("the cover does not hide the avatar: %s"):format(covered))

    -- A new canvas order reaches the parts only when they are sorted again.
    canvas.sortingOrder = 30
    nodeAvatar:UpdatePartsOrder()
    assertEqual(nodeAvatar.xAvatar:GetPart(avatar.Body).skinnedMeshRenderer.sortingOrder, 32)
    picture = screen.capture()
    assert(not showcase.near(picture:GetPixel(128, 150), green))
end)

test("the in-canvas avatar's pivot follows its bone, and dragging turns it", function()
    showcase.install()
    screen.start(240, 240)
    local canvasNode = makeCanvas()
    local nodeAvatar = Engine.SceneNode("Hero", canvasNode.transform):AddComponent(XGUI.XGUINodeAvatar)
    dress(nodeAvatar)
    local pivot = nodeAvatar.pivot
    nodeAvatar.uiBoneName = "Hips"
    local hips = nodeAvatar.xAvatar:GetPart(avatar.Body):GetBone("Hips")
    assertNear(pivot.localPosition, hips.localPosition)
    pivot.localPosition = Vector3.zero
    nodeAvatar.uiBoneName = "Hips"
    assertNear(pivot.localPosition, Vector3.zero)
    nodeAvatar.uiBoneName = "Nowhere"
    assertNear(pivot.localPosition, Vector3.zero)

    local surface = makeBox(canvasNode, "Surface", 0, 0, 200, 200)
    nodeAvatar:SetDragTarget(surface.transform)
    assertEqual(nodeAvatar.xTouchRotTarget.target, pivot)
    drag(surface, Vector2(30, 0), 3)
    step(40)
    assert(math.abs(pivot.localEulerAngles.y) > 10, tostring(pivot.localEulerAngles))

    -- Extra avatars are not the in-canvas avatar's business.
    nodeAvatar:SetOtherAvatarInfo(XGUI.XGUIAvatar.AvatarPartInfo())
    local fired = 0
    nodeAvatar.onDestroy = function() fired = fired + 1 end
    nodeAvatar:OnDestroy()
    assertEqual(fired, 1)
end)
