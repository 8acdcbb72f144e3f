local screen = require "drawing.screen"
local Loader = DefaultLoaderGUI

local function install(pictures)
    Test.SampleScreens.Install(pictures or {})
end

test("opens once, with its bar, captions and camera, and closes", function()
    screen.start(1280, 720)
    install()
    local opened = 0
    Loader.Open(function() opened = opened + 1 end)
    Loader.Open(function() opened = opened + 10 end)
    local loader = Loader.s_DefaultLoaderGUI
    assertEqual(opened, 1)
    assertEqual(loader.sceneNode.name, "DefaultLoaderGUI")
    assertEqual(loader.loaderCamera.depth, 99)
    assertEqual(loader.descText.sceneNode.activeSelf, false)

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
