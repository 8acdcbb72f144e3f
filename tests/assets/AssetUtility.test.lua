local Assets, Content = AssetManagement.AssetUtility, Test.Content

local function finish(loader)
    waitUntil(function() return not loader.isPending end, 0)
    return loader
end

test("an asset is downloaded, built from its shipped dependency and released", function()
    Content.Install()
    assertEqual(Assets.GetNeedDownloadBundleNames("hero.preset"), { "hero.asset" })
    local loader, progress = Assets.LoadAsset("hero.preset", Engine.SceneNode), {}
    assertEqual(Assets.LoadAsset("hero.preset", Engine.SceneNode, true), loader)
    assertEqual({ loader.topMark, loader:GetNeedDownloadFileCount() }, { 0, 1 })
    loader.onProgress = function(value) progress[#progress + 1] = value end
    local hero = finish(loader):Instantiate()

    assert(hero.transform:Find("Weapon/Blade"))
    assertEqual({ loader.Error, progress[#progress], loader:GetDownloadReceivedFileCount() }, { nil, 1, 1 })
    assertEqual(loader:GetDownloadReceivedBytesSize(), loader:GetDownloadTotalBytesSize())
    assertEqual({ Content.CountRequests("hero.asset"), Content.CountRequests("shared.asset") }, { 1, 0 })
    assertEqual(Assets.GetNeedDownloadBundleCount("hero.preset"), 0)

    Assets.DestroyAsset(hero, 1)
    wait(0.9)
    assertEqual({ hero:IsDestroyed(), loader.XAssetBundle.RawReferenceCount }, { false, 0 })
    wait(0.2)
    assert(hero:IsDestroyed())
end)

test("a request from inside a completion is a new load, and a failing listener harms no other", function()
    Content.Install()
    local first, second = Assets.LoadAsset("shipped.txt", Engine.TextAsset), nil
    expectLog("a bad listener")
    first.onComplete:Add(function() error("a bad listener") end)
    first.onComplete:Add(function() second = Assets.LoadAsset("shipped.txt", Engine.TextAsset) end)
    finish(first)
    assert(second ~= first and second.isPending)
    assertEqual(finish(second):Instantiate().text, "A shipped text\n")
end)

test("failures complete with their error, and a failed bundle stays failed", function()
    expectLog("IsNullOrEmpty")
    expectLog("下载异常修复")
    Content.LetDown("extra.asset", "refuse")
    assertEqual(Assets.LoadAsset("", Engine.Object), nil)
    assertEqual(finish(Assets.LoadAsset("nothing.png", Engine.Object)).Error,
        "AssetInternalLoader::Update  m_AssetBundleName IsNullOrEmpty nothing.png")
    local failed = finish(Assets.LoadAsset("extra.txt", Engine.Object))
    assert(failed.Error:find("^AssetBundleDownloader error XWebFileClient::OnDownloadFileCompleted 85"), failed.Error)
    Content.Recover()
    assertEqual(finish(Assets.LoadAsset("extra.txt", Engine.Object)).Error, failed.Error)
end)

test("a scene is preloaded without appearing, and a load can be stretched in time", function()
    Content.Install()
    finish(Assets.PreLoadAsset("town.engine"))
    assertEqual(Engine.SceneNode.Find("Fountain"), nil)

    local loader = Assets.LoadScene("town.engine", Engine.Scene.LoadMode.Single)
    loader.superTime = 2
    waitUntil(function() return Engine.SceneNode.Find("Fountain") end, 0)
    wait(1)
    assertNear(loader:GetProgress(), 0.5)
    wait(1.1)
    assert(loader:IsDone())
end)

test("assets are looked up, described and fetched ahead by name", function()
    Content.Install()
    expectLog("AssetUtility.FindAssets")
    assertEqual({ Assets.Contains("song.txt"), Assets.Contains("game.main") }, { true, false })
    assertEqual(Assets.FindAssets("^s.*preset"), { "sword.preset" })
    assertEqual({ Assets.FindAssets("^z"), Assets.FindAssets("(") }, {})
    assertEqual(Assets.DownloadAssetByAssetName("song.txt", 1), 1)
    waitUntil(function() return Content.IsSaved("music.asset") end, 0)
    local saved, listed = Assets.GetAssetConcernInfo("song.txt"):match("\nmusic.asset +,%d+ +,0+ +,(%x+) +,(%x+) +\n$")
    assert(saved and saved == listed)

    -- A loader that a script makes is described like any other, and never runs.
    local Loader = AssetManagement.AssetInternalLoader
    local made, failed = Loader("song.txt"), Loader("Non-existe")
    step(2)
    assertEqual({ tostring(made), made:GetTotalBytes() > 0, made:IsDone(), failed.Error, failed.isPending },
        { "music.asset", true, false, "Non-existe", false })
end)
