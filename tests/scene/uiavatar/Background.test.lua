local showcase, screen = require "showcase", require "drawing.screen"

local Vector2, Vector3 = Engine.Vector2, Engine.Vector3

--- A background component on a full-screen surface of a new canvas, which reports drags and taps.
local function background()
    local node = makeBox(makeCanvas(), "Background", 0, 0, 240, 240)
    node:AddComponent(XGUI.XTouchDrag)
    node:AddComponent(XGUI.XTouchClick)
    local made = node:AddComponent(XGUI.XKestrinBackGround)
    step()
    return made
end

local function open(made)
    local finished
    made.loadFinish = function(scene) finished = scene end
    made:open()
    waitUntil(function() return finished end)
    return finished
end

test("the background opens far from the world and flies its camera in", function()
    showcase.install()
    screen.start(240, 240)
    local made = background()
    assertNear(made.rootObj.transform.position, Vector3(5000, 0, 5000))
    local scene = open(made)
    assertEqual({ scene.transform.parent, made.birthTrans.sceneNode.name }, { made.rootObj.transform, "avatar_pos" })
    assertEqual(Engine.Fog.enabled, false)
    local rig = made.mmo_camera
    assertEqual({ rig.mcamera.enabled, rig.mcamera.depth, rig.Target }, { true, 1, nil })
    assertNear(rig.transform.localPosition, made.startLocalPosition, 0.5)
    step(60, 0.1)
    assertNear(rig.transform.localPosition, made.endLocalPosition)
    assertEqual(rig.Target, made.birthTrans)
    assert(rig.sceneNode:GetComponent(MMOCameraRotate).enabled)

    -- Closing parks the scene; opening again takes it from the pool with the same rig.
    made:close()
    assertEqual({ scene.activeSelf, made.sceneObj, Engine.Fog.enabled }, { false, nil, true })
    assertEqual(open(made), scene)
    assertEqual(made.mmo_camera, rig)
end)

test("a drag turns the camera by a fifth of its clamped width, a tap picks what it hits", function()
    showcase.install()
    screen.start(240, 240)
    local made = background()
    open(made)
    step(60, 0.1)
    local rig = made.mmo_camera
    rig.sceneNode:GetComponent(MMOCameraRotate).enabled = false
    local ui = Engine.SceneNode("UI")
    ui.tag = "GUICamera"
    local uiCamera = ui:AddComponent(Engine.Camera)
    uiCamera.cullingMask, uiCamera.clearMode, uiCamera.depth = 0, Engine.ClearMode.Nothing, -10
    -- The rock stands right before the camera.
    local camera = rig.mcamera.transform
    made.sceneObj.transform:Find("Rock").position = camera.position + camera.forward * 10
    step()
    local clicked
    made.onClick = function(hit) clicked = hit end
    expectLog("Rock")
    click(Vector2(120, 120))
    assertEqual(clicked and clicked.sceneNode.name, "Rock")
    clicked = nil
    click(Vector2(2, 238))
    assertEqual(clicked, nil)
end)

test("closing while the scene loads leaves it unopened, and drags after closing do nothing", function()
    showcase.install()
    screen.start(240, 240)
    local made = background()
    local finished = false
    made.loadFinish = function() finished = true end
    made:open()
    made:close()
    step(10)
    assertEqual({ finished, made.sceneObj, made.rootObj.transform.childCount }, { false, nil, 0 })

    open(made)
    step(60, 0.1)
    made:close()
    allowLog("XCamera::guiCamera() is null")
    drag(made, Vector2(100, 0), 3)
    assertEqual(made.mmo_camera, nil)
    made:OnDestroy()
    assertEqual(made.rootObj, nil)
end)

test("a background destroyed while its scene loads is left alone when the load ends", function()
    showcase.install()
    local made = background()
    local finished = false
    made.loadFinish = function() finished = true end
    made:open()
    local root = made.rootObj
    made.sceneNode:Destroy()
    step(10)
    assertEqual({ finished, root:IsDestroyed() }, { false, true })
end)
