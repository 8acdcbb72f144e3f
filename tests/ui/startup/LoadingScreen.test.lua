local screen = require "drawing.screen"
local Loader = DefaultLoaderGUI

local function install(pictures)
    Test.SampleScreens.Install(pictures or {})
end

test("opens once, with its bar, captions and camera, and closes", function()
    screen.start(1280, 720)
    install()
    local root = Engine.SceneNode("xgame")
    local opened = 0
    Loader.Open(function() opened = opened + 1 end)
    Loader.Open(function() opened = opened + 10 end)
    local loader = Loader.s_DefaultLoaderGUI
    assertEqual(opened, 1)
    assertEqual({ loader.sceneNode.name, loader.transform.parent, loader.transform.localPosition },
        { "DefaultLoaderGUI", root.transform, Engine.Vector3(-5000, -5000, -5000) })
    assertEqual(loader.loaderCamera.depth, 99)
    assertEqual(loader.descText.sceneNode.activeSelf, false)
    assertEqual(loader.instanceTransform:Find("Canvas"):GetComponent(Engine.CanvasScaler).matchWidthOrHeight, 0)

    Loader.SetProgress(0.5, 0)
    Loader.SetProgressText("正在检查资源更新…")
    Loader.SetVerText("版本 1.0.0 (资源 12)")
    Loader.SetText("Canvas/descText", "unseen")
    assertEqual(loader.progressSlider.value, 0.5)
    assertEqual(loader.progressText.text, "正在检查资源更新…")
    assertEqual(loader.verText.text, "版本 1.0.0 (资源 12)")
    assertEqual(loader.descText.text, "unseen")
    step()
    screen.capture()

    local node = loader.instanceObject
    Loader.Close()
    Loader.Close()
    step()
    assertEqual({ EngineExtension.IsNull(node), loader.instanceObject, loader.progressSlider }, { true })
    Loader.SetProgressText("ignored")
end)

test("the bar jumps, or slides until a new target stops it, on a screen that keeps its height", function()
    screen.start(960, 720)
    install()
    Loader.Open()
    local canvas = Loader.s_DefaultLoaderGUI.instanceTransform:Find("Canvas")
    assertEqual(canvas:GetComponent(Engine.CanvasScaler).matchWidthOrHeight, 1)
    assertNear(canvas:GetComponent(Engine.Canvas).scaleFactor, 1)
    local slider = Loader.s_DefaultLoaderGUI.progressSlider
    Loader.SetProgress(1, 0.1)
    step()
    assert(slider.value > 0 and slider.value < 1)
    wait(0.1)
    assertEqual(slider.value, 1)
    Loader.SetProgress(0.2, 1)
    step()
    Loader.SetProgress(0.6, 0.5)
    wait(1)
    assertNear(slider.value, 0.6)
end)

test("a missing bundle warns, leaves the screen closed, and a later opening tries again", function()
    expectLog("DefaultLoaderGUI::Load . there is no file " .. appFolder .. "/load_background")
    Loader.Open(error)
    Loader.SetProgress(1, 0)
    assertEqual(Loader.s_DefaultLoaderGUI.instanceObject, nil)
    install()
    local opened = false
    Loader.Open(function() opened = true end)
    assert(opened and Loader.s_DefaultLoaderGUI.instanceObject)
end)

local function layers()
    local canvas = Loader.s_DefaultLoaderGUI.instanceTransform:Find("Canvas")
    local function layer(name)
        local image = canvas:Find(name):GetComponent(Engine.Image)
        return { image.sprite and image.sprite.name, image.color.a }
    end
    return { main = layer("Image_bg1"), behind = layer("Image_bg2") }
end

test("start images take turns every four seconds, skipping one that cannot be read", function()
    screen.start(1280, 720)
    install()
    XFileUtility.WriteText(appFolder .. "/default.xcfg", [[{"m_startLoadImgs":
        ["start_1.png", "start_2.png", "absent.png", "start_3.png"], "m_SDKPattern": true}]])
    XConfig.ReadConfigAtFile()
    local hidden = 0
    Loader.s_HideSplash = function() hidden = hidden + 1 end
    Loader.Open()
    assertEqual(layers(), { main = { "start_1", 1 }, behind = { nil, 0 } })
    assertEqual(hidden, 1)
    wait(3.9)
    assertEqual(layers().main, { "start_1", 1 })
    wait(0.2)
    local fading = layers()
    assertEqual({ fading.main[1], fading.behind[1] }, { "start_2", "start_1" })
    assert(fading.main[2] < 0.5 and fading.behind[2] > 0 and fading.behind[2] < 0.5, "cross-fading")
    wait(1)
    assertEqual(layers(), { main = { "start_2", 1 }, behind = { "start_1", 0 } })
    screen.capture()
    wait(3)
    assertEqual(layers().main[1], "start_3", "no wait for the missing picture")
    wait(5)
    assertEqual(layers().main, { "start_3", 1 })

    local first = Loader.s_DefaultLoaderGUI.instanceTransform:Find("Canvas/Image_bg2"):GetComponent(Engine.Image).sprite
    Loader.Close()
    assert(EngineExtension.IsNull(first), "start images end with the screen")
    assertEqual(hidden, 1)
    Loader.s_HideSplash = nil
end)

local function installPictures()
    local function picture(width, height) return Engine.Texture2D(width, height):EncodePng() end
    install({ ["bg_a.png"] = picture(64, 32), ["info_b.png"] = picture(40, 20) })
end

--- What the re-entered screen shows: the background's picture, and the filled information slot.
local function reopened()
    Loader.isEnterGame = true
    Loader.Open()
    local canvas = Loader.s_DefaultLoaderGUI.instanceTransform:Find("Canvas")
    local shown = { bg = canvas:Find("Image_bg1"):GetComponent(Engine.Image).sprite.name }
    for slot = 1, 5 do
        local node = canvas:Find("Image_info" .. slot)
        if node.sceneNode.activeSelf then
            local image = node:GetComponent(Engine.Image)
            shown.info = { slot, image.sprite.name, node.sizeDelta.x }
        end
    end
    Loader.Close()
    Loader.isEnterGame = false
    return shown
end

test("a picture request loads its pictures, calls back once, and shows them on re-entry", function()
    allowLog("absent.png")
    installPictures()
    local count = Test.Game.CountReferences
    for _, case in ipairs({
        { "bg_a.png;info_b.png;3", { bg = "bg_a", info = { 3, "info_b", 40 } } },
        { "bg_a.png", { bg = "bg_a" } },
        { "bg_a.png;info_b.png;x", { bg = "bg_a" } },
        { ";info_b.png;2", { bg = "loading_bg", info = { 2, "info_b", 40 } } },
        { "absent.png;info_b.png;9", { bg = "loading_bg" } },
        { ";;", { bg = "loading_bg" } },
    }) do
        local calls = 0
        Loader.SetImgBg(case[1], function() calls = calls + 1 end)
        waitUntil(function() return calls > 0 end)
        step(2)
        assertEqual(calls, 1, case[1])
        assertEqual(reopened(), case[2], case[1])
        step(6)
        assertEqual({ count("bg_a.png"), count("info_b.png") }, { 0, 0 }, "given back after " .. case[1])
    end
end)

test("a refused or empty request calls back at once", function()
    installPictures()
    local calls = 0
    local function called() calls = calls + 1 end
    Loader.SetImgBg("", called)
    Loader.SetImgBg(nil, called)
    assertEqual(calls, 2)
    Loader.SetImgBg("bg_a.png;info_b.png;1", called)
    Loader.SetImgBg(";info_b.png;2", called)
    assertEqual(calls, 3)
    waitUntil(function() return calls == 4 end)
    assertEqual(reopened(), { bg = "bg_a", info = { 1, "info_b", 40 } })
end)

test("a request for pictures that are at hand calls back at once", function()
    installPictures()
    local holder = AssetManagement.AssetUtility.LoadAsset("bg_a.png", Engine.Sprite)
    waitUntil(function() return not holder.isPending end)
    holder:Instantiate()
    local calls = 0
    Loader.SetImgBg("bg_a.png;;3", function() calls = calls + 1 end)
    assertEqual(calls, 1)
    assertEqual(reopened(), { bg = "bg_a" })
end)

test("a camera without fog draws without it, and leaves it to the others", function()
    screen.start(64, 64)
    local camera = Engine.SceneNode("Stand"):AddComponent(Engine.Camera)
    camera.sceneNode:AddComponent(CameraNotFog)
    local seen
    camera.onBeforeRender:Add(function() seen = Engine.Fog.enabled end)
    Engine.Fog.enabled = true
    camera:Render()
    assertEqual({ seen, Engine.Fog.enabled }, { false, true })
end)
