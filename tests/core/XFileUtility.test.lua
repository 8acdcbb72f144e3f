test("a shipped picture becomes a sprite with its pivot at the lower left", function()
    XFileUtility.WriteBytes(appFolder .. "/splash.png", Engine.Texture2D(4, 2):EncodePng())
    local sprite, problem = XFileUtility.ReadStreamingImgEx("splash.png")
    assertEqual({ problem, sprite.rect.width, sprite.pivot }, { "", 4, Engine.Vector2(0, 0) })
end)

test("a failed read gives nothing and says why", function()
    allowLog("junk")
    local downloads = AssetManagement.AssetDefine.ExternalSDCardsPath
    XFileUtility.WriteText(appFolder .. "/junk", "junk")
    XFileUtility.WriteText(downloads .. "junk", "junk")
    for _, case in ipairs({
        { "ReadStreamingImgEx", "", "path is error" },
        { "ReadStreamingImgEx", "junk", "not a picture: " .. appFolder .. "/junk" },
        { "ReadStreamingAssetBundleEx", "junk", "not a bundle: " .. appFolder .. "/junk" },
        { "ReadPersistentAssetBundle", "absent", "file not exist!  " .. downloads .. "absent" },
        { "ReadPersistentAssetBundle", "junk", "" },
    }) do
        assertEqual({ XFileUtility[case[1]](case[2]) }, { nil, case[3] })
    end
end)
