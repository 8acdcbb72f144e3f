local showcase, screen = require "showcase", require "drawing.screen"

local Vector2, Vector3, Color = Engine.Vector2, Engine.Vector3, Engine.Color
local XGUIAvatar = XGUI.XGUIAvatar
local blue, red = Color(0, 0, 1, 1), Color(1, 0, 0, 1)

local function stageOf(shown)
    return shown.sceneRoot.childCount > 0 and shown.sceneRoot:GetChild(0).sceneNode or nil
end

local function pivotOf(shown) return shown.avatarTs:Find("Pivot") end

test("a showcase from the pool shows its avatar in the raw image, far from the world", function()
    showcase.install()
    screen.start(480, 240)
    local image = showcase.image(-110)
    local shown = showcase.get("stage_blue.preset", image)
    showcase.dress(shown)
    assertEqual({ shown.sceneNode.name, shown.transform.parent.sceneNode.name },
        { "UIAvatar-" .. shown.sceneNode:GetInstanceID(), "XGUIAvatar" })
    assertNear(shown.transform.position, Vector3(-5000, 0, 0))
    assertEqual({ shown.renderTexture.width, shown.renderTexture.height }, { 200, 200 })
    assertEqual({ image.texture, image.color.a, shown.uiCamera.target },
        { shown.renderTexture, 1, shown.renderTexture })
    -- The avatar stands where the stage's anchor says, facing the camera.
    assertNear(shown.avatarTs.position, stageOf(shown).transform:Find("Avatar").position)

    local picture = screen.capture()
    local centre, corner = showcase.spots(image, picture)
    assert(showcase.near(corner, blue), ("corner %s"):format(corner))
    assert(not showcase.near(centre, blue), ("centre %s"):format(centre))
    -- Outside the raw image, nothing of the stage shows.
    assert(not showcase.near(picture:GetPixel(470, 10), blue))

    -- A size that is not whole is cut down; nothing to show gives the texture back.
    image.transform.sizeDelta = Vector2(150.7, 120.2)
    shown.rawImage = nil
    shown.rawImage = image
    assertEqual({ shown.renderTexture.width, shown.renderTexture.height }, { 150, 120 })
    assertEqual(shown:GetRenderTexture(0, 0), nil)
    assertEqual({ shown.renderTexture, shown.uiCamera.target }, { nil, nil })
end)

test("dragging on the raw image turns the avatar about its own vertical axis", function()
    showcase.install()
    screen.start(480, 240)
    local image = showcase.image()
    local shown = showcase.get("stage_blue.preset", image)
    showcase.dress(shown)
    assertEqual(shown.xTouchRotTarget.target, pivotOf(shown))
    local before = pivotOf(shown).localEulerAngles.y
    drag(image, Vector2(-40, 0), 4)
    step(40)
    local turned = pivotOf(shown).localEulerAngles
    assert(math.abs(turned.y - before) > 30, ("turned to %s"):format(turned))
    assertNear(Vector3(turned.x, 0, turned.z), Vector3.zero)

    -- Dressing an extra avatar stops the turn that a drag started, as dressing the main one does.
    drag(image, Vector2(-40, 0), 4)
    step(2)
    local info = XGUIAvatar.AvatarPartInfo()
    info.partType, info.sklAssetName = 3, "monster_skl.preset"
    shown:SetOtherAvatarInfo(info)
    local stopped = pivotOf(shown).localEulerAngles
    step(40)
    assertNear(pivotOf(shown).localEulerAngles, stopped)

    -- A touch delay makes the image ignore the pointer for a while after it is bound again.
    shown.DelayRotateSecond = 1
    shown.rawImage = image
    assertEqual(image.raycastTarget, false)
    step(20, 0.1)
    assertEqual(image.raycastTarget, true)
    -- Given back during the wait, the showcase leaves the image taking touches.
    shown.rawImage = image
    assertEqual(image.raycastTarget, false)
    XGUIAvatar.Release(shown)
    assertEqual(image.raycastTarget, true)
end)

test("showcases stack above one another, and no stage camera sees another stage", function()
    showcase.install()
    screen.start(480, 240)
    local left, right = showcase.image(-120), showcase.image(120)
    local first = showcase.get("stage_blue.preset", left)
    -- The second one's script never says what texture it wants: it gets one with depth.
    local second = showcase.get("stage_red.preset", right, true)
    showcase.dress(first)
    showcase.dress(second)
    -- The first stage's box is 2 high, and 100 more keep it out of the second camera's sight.
    assertNear(first.transform.position, Vector3(-5000, 0, 0))
    assertNear(second.transform.position, Vector3(-5000, 102, 0))

    local picture = screen.capture()
    local _, leftCorner = showcase.spots(left, picture)
    local _, rightCorner = showcase.spots(right, picture)
    assert(showcase.near(leftCorner, blue), tostring(leftCorner))
    assert(showcase.near(rightCorner, red), tostring(rightCorner))

    -- Releasing the first moves the second down into its place.
    XGUIAvatar.Release(first)
    assertNear(second.transform.position, Vector3(-5000, 0, 0))
    assertEqual({ #XGUIAvatar.s_XGUIAvatars, first.sceneNode.activeSelf, stageOf(first) }, { 1, false, nil })
    assertEqual(left.texture, nil)
end)

test("a showcase given back twice is parked once, so two views never share one", function()
    showcase.install()
    local shown = XGUIAvatar.Get()
    XGUIAvatar.Release(shown)
    XGUIAvatar.Release(shown)
    local a, b = XGUIAvatar.Get(), XGUIAvatar.Get()
    assert(a ~= b)
    assertEqual({ a, #XGUIAvatar.s_XGUIAvatars }, { shown, 2 })
    -- Nor is a showcase that was never handed out parked.
    XGUIAvatar.Release(nil)
    assertEqual(#XGUIAvatar.s_XGUIAvatars, 2)
end)

test("only the newest stage request is placed, and stages come back from their pool", function()
    showcase.install()
    screen.start(240, 240)
    local shown = XGUIAvatar.Get()
    local finished = 0
    shown.onSceneLoadFinish = function() finished = finished + 1 end
    shown.sceneAssetName = "stage_blue.preset"
    shown.sceneAssetName = "stage_red.preset"
    shown.sceneAssetName = "stage_blue.preset"
    waitUntil(function() return shown.isSceneLoadComplete end)
    step(5)
    assertEqual({ shown.sceneRoot.childCount, finished }, { 1, 1 })
    assertEqual(stageOf(shown).name, "stage_blue(Clone)")

    -- The same name again sets the stage up again without loading it.
    local stage = stageOf(shown)
    shown.sceneAssetName = "stage_blue.preset"
    assertEqual({ finished, stageOf(shown) }, { 2, stage })

    -- Another stage parks this one, and asking for it again takes it back from the pool.
    shown.sceneAssetName = "stage_red.preset"
    waitUntil(function() return shown.isSceneLoadComplete end)
    assertEqual({ stage.activeSelf, shown.sceneRoot.childCount }, { false, 1 })
    shown.sceneAssetName = "stage_blue.preset"
    waitUntil(function() return shown.isSceneLoadComplete end)
    assertEqual(stageOf(shown), stage)

    -- A stage that the asset service does not know leaves the showcase empty.
    expectLog("XGUIAvatarExScene::LoadSceneCoroutine")
    allowLog("nowhere.preset")
    shown.sceneAssetName = "nowhere.preset"
    step(3)
    assertEqual({ shown.isSceneLoadComplete, stageOf(shown) }, { false, nil })
end)

test("the avatar casts the UI shadow on the stage's plane while its camera is on", function()
    showcase.install()
    screen.start(240, 240)
    local shown = showcase.get("stage_blue.preset", showcase.image())
    showcase.dress(shown)
    local plane = stageOf(shown).transform:Find("ShadowPlane")
    assertEqual({ plane.sceneNode.activeSelf, shown.xAvatar.isCastShadow }, { false, false })
    shown.isShadows = true
    assertEqual({ plane.sceneNode.activeSelf, shown.xAvatar.isCastShadow }, { true, true })
    assertEqual(plane.sceneNode.layer, Engine.Layers.Find("ShadowsReceive"))
    -- The plane lies under the pivot, lowered by half its thickness.
    assertNear(plane.position.y, pivotOf(shown).position.y - 0.01, 1e-3)
    local shadow = XProjShadow.gui
    assertEqual(shadow.centerTransform, shown.avatarTs)

    -- A second showcase that switches its camera off leaves the shadow on the first.
    local other = showcase.get("stage_red.preset", showcase.image())
    shown.cameraActive = false
    shown.cameraActive = true
    other.cameraActive = false
    assertEqual(shadow.centerTransform, shown.avatarTs)
    shown.cameraActive = false
    assertEqual({ shadow.centerTransform, shown.xAvatar.isCastShadow, shown.uiCamera.sceneNode.activeSelf },
        { nil, false, false })
end)

test("animations, effects and placement follow the script's values", function()
    showcase.install()
    local shown = showcase.get("stage_blue.preset")
    shown:SetAnimations({ "hero_idle", "hero_run" })
    showcase.dress(shown)
    local body = shown.xAvatar:GetPart(showcase.avatar.Body)
    assertEqual({ body.animatorControllerAssetName, body.ationNames[2] }, { "UIModeCtrl.controller", "hero_run" })

    -- -999 on all three sides means "the anchor's"; any other value is a real position.
    shown.uiPosistion = Vector3(-999, 0, -999)
    assertNear(shown.avatarTs.localPosition, Vector3(-999, 0, -999))
    shown:SetAvatarTransform(Vector3(-999, -999, -999), Vector3(0, 90, 0), Vector3(2, 2, 2))
    assertNear(shown.avatarTs.position, stageOf(shown).transform:Find("Avatar").position)
    assertNear(shown.avatarTs.localScale, Vector3(2, 2, 2))

    shown:CreateEffect("hero_wings.preset", Vector3.one, Vector3(0, 1, 0), Vector3.zero, false)
    shown:CreateEffect("hero_wings.preset", Vector3.one, Vector3(0, 2, 0), Vector3.zero, false)
    assertEqual(#shown.avatarMove.sceneNode:GetComponents(PresetLoader), 1)
    XGUIAvatar.Release(shown)
    assertEqual({ shown.xAvatar:GetPart(showcase.avatar.Body), shown.sceneAssetName }, { nil, "" })
end)

test("a stage without a framing box or a camera still takes its place, and says what it lacks", function()
    showcase.install()
    expectLog("BoundsObject is null")
    expectLog("Camera is null")
    local bare = showcase.get("stage_bare.preset", showcase.image())
    local stage = stageOf(bare)
    assert(stage:GetComponent(BoundsObject))
    assertEqual({ bare.uiCamera, bare.artAvatarTs, stage.transform.localPosition },
        { nil, stage.transform:Find("Avatar"), Vector3.zero })
    -- It takes no room: the next one stands 100 above it.
    local next = showcase.get("stage_blue.preset")
    assertNear(next.transform.position, Vector3(-5000, 100, 0))
end)

test("the avatar's shadow darkens the stage's ground only while the UI shadow shows", function()
    showcase.install()
    screen.start(240, 240)
    local image = showcase.image()
    local shown = showcase.get("stage_blue.preset", image)
    shown.isShadows = true
    showcase.dress(shown)
    -- Lit ground on the plane, which receives the projected shadow.
    local plane = stageOf(shown).transform:Find("ShadowPlane")
    local ground = Engine.SceneNode("Ground", plane)
    ground.transform.localEulerAngles = Vector3(90, 0, 0)
    ground.layer = Engine.Layers.Find("ShadowsReceive")
    local renderer = ground:AddComponent(Engine.MeshRenderer)
    renderer.mesh = Engine.Mesh.MakeGrid(Engine.Rect(-0.5, -0.5, 1, 1))
    renderer.sharedMaterial = Engine.Material(Engine.Shader.FindBuiltIn("Engine/Lit"))
    renderer.sharedMaterial.mainColor = Color(0.9, 0.9, 0.9, 1)
    Engine.Lighting.ambientColor = Color(0.45, 0.45, 0.5, 1)

    local function groundBrightness()
        step(3)
        local picture = screen.capture()
        local total = 0
        for x = 30, 210, 6 do
            for y = 25, 60, 5 do
                local c = picture:GetPixel(x, y)
                total = total + c.r + c.g + c.b
            end
        end
        return total
    end
    local shadow = XProjShadow.gui
    local shaded = groundBrightness()
    shadow.shadowVisible = false
    local bare = groundBrightness()
    assert(shaded < 0.97 * bare, ("shaded %.1f, bare %.1f"):format(shaded, bare))
end)

test("the stage camera blooms as a UI camera with the showcase's parameters", function()
    showcase.install()
    local shown = showcase.get("stage_blue.preset")
    local bloom = shown.uiCamera.sceneNode:GetComponent(BloomQuality)
    assertEqual({ bloom.isUI, bloom.bloomActive }, { true, true })
    local parameter = bloom.bloomParameter
    assertEqual({ parameter.bloomIntensity, parameter.bloomThreshold, parameter.bloomBlurIterations,
        parameter.sepBlurSpread }, { 1, 1, 4, 8 })
    shown.activeBloomQuality = false
    assertEqual(bloom.bloomActive, false)
    -- A stage camera with the fast bloom gets the showcase's soft glow.
    local fast = bloom.bloom or shown.uiCamera.sceneNode:AddComponent(XImageEffects.Bloom)
    shown:UpdateUIBloomQuality()
    assertNear(fast.threshold, 0)
    assertNear(fast.intensity, 0.2)
    assertNear(fast.blurSize, 2.3)
end)

test("a showcase destroyed while its stage loads is left alone when the load ends", function()
    showcase.install()
    local shown = XGUIAvatar.Get()
    local finished = false
    shown.onSceneLoadFinish = function() finished = true end
    shown.sceneAssetName = "stage_blue.preset"
    local root = shown.sceneRoot
    shown.sceneNode:Destroy()
    step(10)
    assertEqual({ finished, root:IsDestroyed() }, { false, true })
    assertEqual(#XGUIAvatar.s_XGUIAvatars, 0)
end)

test("extra avatars hang where their part attaches, and part scales keep the avatar's own", function()
    showcase.install()
    local shown = showcase.get("stage_blue.preset")
    showcase.dress(shown)
    local info = XGUIAvatar.AvatarPartInfo()
    -- A skeleton of its own that has no such bone, so that the part hangs from nothing in its avatar.
    info.partType, info.sklAssetName, info.attachPartType, info.attachBoneName = 3, "monster_skl.preset", 1, "Hand.R"
    shown:SetOtherAvatarInfo(info)
    local extra = shown.xAvatarDic[3]
    assertEqual({ extra.sceneNode.name, extra.isRevGlobalQualityEff, shown.tempAvatar }, { "XAvatar3", false, extra })
    showcase.avatar.await(extra:GetPart(3))
    shown:OnSeparatePart(3)
    local body = shown.xAvatar:GetPart(showcase.avatar.Body)
    local skeleton = body.transformSkeleton
    local hand = skeleton:InverseTransformPoint(body:GetBone("Hand.R").position)
    assertNear(extra.transform.localPosition, shown.xAvatar.transform.localPosition + hand)

    shown.uiScale = Vector3(2, 2, 2)
    shown:SetPartScale(showcase.avatar.Body, 0.5)
    assertNear(shown.avatarTs.localScale, Vector3(2, 2, 2))
    assertNear(skeleton.worldScale, Vector3(1, 1, 1))
end)

test("a stage camera follows the screen's shape only without an image, and its water mirrors the stage", function()
    showcase.install()
    local onScreen = showcase.get("stage_water.preset")
    local ambient = onScreen.uiCamera.sceneNode:GetComponent(CameraRendererAmbient)
    assertEqual(ambient.isAdpat, true)
    local inImage = showcase.get("stage_blue.preset", showcase.image())
    assertEqual(inImage.uiCamera.sceneNode:GetComponent(CameraRendererAmbient).isAdpat, false)

    local Layers = Engine.Layers
    local water = stageOf(onScreen).transform:Find("Pond/Water")
    local mirrored = (1 << Layers.Find("UIModel")) | (1 << Layers.Find("ShadowsCast"))
    local lake = water.sceneNode:GetComponent(Engine.Water)
    assertEqual({ water.sceneNode.layer, lake.reflectLayers, lake.refractLayers, lake.fog },
        { Layers.Find("Water"), mirrored, mirrored, false })
    -- The rest of the stage, the water's parent included, is drawn as UI model.
    assertEqual(water.parent.sceneNode.layer, Layers.Find("UIModel"))
end)

test("the stage light lights the layer of cast shadows alone, or the layer that it is given", function()
    showcase.install()
    local Layers = Engine.Layers
    local shown = showcase.get("stage_blue.preset", showcase.image())
    local light = stageOf(shown).transform:Find("ShadowsLight").sceneNode:GetComponent(Engine.Light)
    assertEqual(light.cullingMask, 1 << Layers.Find("ShadowsCast"))
    shown:UpdateLightLayer("UIModel")
    assertEqual({ shown.lightLayer, light.cullingMask }, { "UIModel", 1 << Layers.Find("UIModel") })
    shown:UpdateLightLayer("NoSuchLayer")
    assertEqual(light.cullingMask, 0)
end)
