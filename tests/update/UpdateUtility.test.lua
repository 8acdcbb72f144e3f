local screen = require "drawing.screen"
local Game = Test.Update

local function version(dev, art)
    return UpdateUtility.DeVersion(('{"p_DevVersion": {"svnVer": "%s", "buildDate": "today"}, ' ..
        '"p_ArtVersion": {"svnVer": "%s"}, "p_files_md5": "f", "p_manifest_md5": "m"}'):format(dev, art), "")
end

test("the version label shows the server's revisions in green where they differ", function()
    screen.start(640, 360)
    Game.Install("{}")
    DefaultLoaderGUI.Open()
    local loader = DefaultLoaderGUI.s_DefaultLoaderGUI
    local ours = version("d1", "a1")
    local v = "1.0.0" -- from game.json
    for _, case in ipairs({
        { ours, nil, ("Art     %s.a1\nDev   %s.d1"):format(v, v) },
        { ours, version("d1", "a1"), ("Art     %s.a1\nDev   %s.d1"):format(v, v) },
        { ours, version("d2", "a1"), ("Art     %s.a1\nDev   %s.d1<color=#00ff00> - d2</color>"):format(v, v) },
        { ours, version("d1", "a2"), ("Art     %s.a1<color=#00ff00> - a2</color>\nDev   %s.d1"):format(v, v) },
        { nil, version("d2", "a2"), ("Art     %s\nDev   %s"):format(v, v) },
    }) do
        UpdateUtility.SetUIVersionInfo(case[1], case[2])
        assertEqual(loader.verText.text, case[3])
    end
    assertEqual(UpdateUtility.GetVersionStrInfo(ours), "Dev:d1|today Art:a1| files:f manifest:m")
end)

test("a version bundle without its record gives nil", function()
    Game.Install("{}")
    expectLog("LaunchUpdate::CheckVersion() 版本文件损坏 ! path=somewhere")
    local bundle = Engine.Bundle.OpenMemory("files", Game.ReadPublished("files"))
    assertEqual(UpdateUtility.DeVersion(bundle, "somewhere"), nil)
    assert(EngineExtension.IsNull(bundle), "the bundle is closed")
    assertRaises("malformed", UpdateUtility.DeVersion, "{", "")
end)
