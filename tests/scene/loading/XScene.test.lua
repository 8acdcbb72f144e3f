local Scenes = Test.Scenes
local LoadMode = Engine.Scene.LoadMode
local Find = Engine.SceneNode.Find

--- Records the switch's callbacks, each kind of progress report once in a run of them.
local function listen()
    local seen, reports = {}, {}
    local function note(entry)
        reports = {}
        seen[#seen + 1] = entry
    end
    local function report(entry)
        if not reports[entry] then seen[#seen + 1] = entry end
        reports[entry] = true
    end
    XScene.onProgress = function(progress)
        assert(progress >= 0 and progress <= 1)
        report("progress")
    end
    XScene.onProgressLoader = function(loader) report("loader " .. loader.assetName) end
    XScene.onComplete = function() note("complete " .. XScene.activeXScene.assetName) end
    XScene.onError = function(loader) note("error " .. loader.assetName) end
    Scenes.OnSweep(function() note("sweep") end)
    return seen
end

local function install()
    Scenes.Install()
    -- The hall has no root.
    allowLog("XScene::InitScene. m_XSceneRoot is null  rootCount = 1")
end

local function forget(list)
    for i = #list, 1, -1 do list[i] = nil end
end

local function switch(name, mode)
    XScene.LoadScene(name, mode)
    waitUntil(function()
        local scene = XScene.xScenes[name]
        return scene and not scene.isLoading and scene.scene_load_done
    end)
end

local function sceneNames()
    local names = {}
    for _, scene in ipairs(Engine.Scene.loaded) do names[#names + 1] = scene.name end
    return names
end

test("a single switch loads, activates and cleans up its scene, and replaces the last one", function()
    install()
    local seen = listen()
    expectLog("XScene::InitActivedCamera Stray")
    switch("town.engine", LoadMode.Single)
    assertEqual(seen, { "progress", "loader town.engine", "complete town.engine" })
    local town = XScene.activeXScene
    assertEqual({ town.assetName, town.loadSceneMode, town.lightmapDataIndexOffset, XScene.activeLastXScene },
        { "town.engine", LoadMode.Single, -1, nil })
    assertEqual(sceneNames(), { "town" })
    assertEqual(Engine.Scene.active.name, "town")
    assertEqual(town.sceneRoot, Find("XScene"))
    assertEqual(town.sceneRootTransform, Find("XScene").transform)
    -- Its sun casts no shadows of its own but aims the characters' projected ones, and enabled
    -- cameras under "Cameras" are put out.
    assertEqual(town.mainLight, Find("Sun"):GetComponent(Engine.Light))
    assertEqual(town.mainLight.shadows, Engine.LightShadows.None)
    assertEqual(XProjShadow.scene.transform.localRotation, Find("Sun").transform.localRotation)
    assertEqual(town:FindObject(nil, "Cameras/Stray").activeSelf, false)
    assertEqual(town:FindObject(Engine.Camera, "Cameras/Off").sceneNode.activeSelf, true)
    assertEqual(town:FindObject(Engine.Camera, "Cameras/Hidden").enabled, true)
    assertEqual(town:FindObject(Engine.Camera, "Nowhere"), nil)
    -- A single scene keeps its stored lightmap index.
    local lamp = town:FindObject(Engine.MeshRenderer, "Lamp")
    assertEqual({ lamp.lightmapIndex, lamp.lightmapScaleOffset }, { 1, Engine.Vector4(0.5, 0.5, 0.25, 0) })

    forget(seen)
    switch("hall.engine", LoadMode.Single)
    assertEqual(seen, { "sweep", "progress", "loader hall.engine", "complete hall.engine" })
    assertEqual({ XScene.ContainsScene("town.engine"), town.isUnload, town.sceneRoot }, { false, true, nil })
    assertEqual(sceneNames(), { "hall" })
    -- A scene without a root still becomes active.
    local hall = XScene.activeXScene
    assertEqual({ hall.assetName, hall.sceneRoot, hall:FindObject(nil, "") }, { "hall.engine", nil, nil })
end)

test("an additive switch hides the other roots, and switching back to a scene only activates it", function()
    install()
    expectLog("XScene::InitActivedCamera Stray")
    switch("town.engine", LoadMode.Single)
    local town = XScene.activeXScene
    Engine.Lighting.lightmaps = { Engine.Texture2D(1, 1), Engine.Texture2D(1, 1), Engine.Texture2D(1, 1) }
    local seen = listen()
    switch("cave.engine", LoadMode.Additive)
    local cave = XScene.xScenes["cave.engine"]
    assertEqual(seen, { "progress", "loader cave.engine", "complete cave.engine" })
    assertEqual(sceneNames(), { "town", "cave" })
    assertEqual({ XScene.activeXScene, XScene.activeLastXScene, Engine.Scene.active.name }, { cave, town, "cave" })
    -- Its lightmap indices make room for the three already loaded.
    assertEqual({ cave.lightmapDataIndexOffset, cave:FindObject(Engine.MeshRenderer, "Torch").lightmapIndex }, { 3, 3 })
    assertEqual({ town.sceneRoot.activeSelf, cave.sceneRoot.activeSelf }, { false, true })

    -- Back to the town: it was loaded singly, so the cave's root stays as it is.
    forget(seen)
    XScene.LoadScene("town.engine", LoadMode.Additive)
    step()
    assertEqual(seen, { "complete town.engine" })
    assertEqual({ XScene.activeXScene, town.sceneRoot.activeSelf, cave.sceneRoot.activeSelf }, { town, true, true })
    -- The cave was loaded additively, so it hides the town again, unless the town asks not to be.
    XScene.LoadScene("cave.engine", LoadMode.Additive)
    step()
    assertEqual(town.sceneRoot.activeSelf, false)
    town.isAddDisabledRoot = false
    XScene.LoadScene("town.engine", LoadMode.Additive)
    XScene.LoadScene("cave.engine", LoadMode.Additive)
    step()
    assertEqual({ town.sceneRoot.activeSelf, sceneNames() }, { true, { "town", "cave" } })
end)

test("a single switch to a registered scene keeps it and unloads the others", function()
    install()
    expectLog("XScene::InitActivedCamera Stray")
    switch("town.engine", LoadMode.Single)
    switch("cave.engine", LoadMode.Additive)
    local seen = listen()
    XScene.LoadScene("town.engine", LoadMode.Single)
    waitUntil(function() return not XScene.ContainsScene("cave.engine") and #seen == 2 end)
    assertEqual(seen, { "complete town.engine", "sweep" })
    assertEqual(sceneNames(), { "town" })
end)

test("unloading every scene leaves the registry empty and the Empty scene standing", function()
    install()
    switch("hall.engine", LoadMode.Single)
    switch("cave.engine", LoadMode.Additive)
    local seen = listen()
    XScene.UnLoadAllScene()
    waitUntil(function() return #seen > 0 end)
    step(2)
    assertEqual(seen, { "sweep" })
    for name in pairs(XScene.xScenes) do error(name .. " is still registered") end
    assertEqual(sceneNames(), { "Empty" })
    assertEqual(Find("EmptyCamera"):GetComponent(Engine.Camera).depth, -99)
    XScene.CreateEmptyScene()
    assertEqual(sceneNames(), { "Empty" })
end)

test("a load that fails or cannot start blocks no later switch", function()
    install()
    Scenes.Damage("broken.engine.asset")
    local seen = listen()
    expectLog("XScene.OnAssetLoadComplete Error")
    -- The asset service tries to mend the bundle, from no server.
    for _, text in ipairs({ "its CRC is", "本地文件异常修复", "GetAssetDownloadUrl", "下载异常修复", "资源没有" }) do
        allowLog(text)
    end
    XScene.LoadScene("broken.engine", LoadMode.Single)
    waitUntil(function() return seen[#seen] == "error broken.engine" end)
    assertEqual(XScene.ContainsScene("broken.engine"), false)

    XScene.LoadScene("nowhere.engine", LoadMode.Additive)
    waitUntil(function() return seen[#seen] == "error nowhere.engine" end)
    assertEqual(XScene.ContainsScene("nowhere.engine"), false)

    -- The asset service gives no loader for no name at all.
    expectLog("AssetManager::LoadBundleAsset is IsNullOrEmpty assetName=")
    local nameless = XScene("", LoadMode.Single)
    nameless:Load()
    assertEqual({ nameless.isLoading, nameless.scene_load_done }, { false, false })

    switch("hall.engine", LoadMode.Single)
    assertEqual({ seen[#seen], sceneNames() }, { "complete hall.engine", { "hall" } })
end)

test("a load waits for the one running, and two switches in one frame each get their own scene", function()
    install()
    expectLog("XScene::InitActivedCamera Stray")
    local completions = {}
    XScene.onComplete = function() completions[#completions + 1] = XScene.activeXScene.assetName end
    XScene.LoadScene("hall.engine", LoadMode.Single)
    XScene.LoadScene("town.engine", LoadMode.Additive)
    waitUntil(function() return #completions == 2 end)
    local hall, town = XScene.xScenes["hall.engine"], XScene.xScenes["town.engine"]
    assertEqual({ hall.scene.name, town.scene.name }, { "hall", "town" })
    assertEqual(town.sceneRoot, Find("XScene"))
    assertEqual(sceneNames(), { "hall", "town" })

    XScene.LoadScene("cave.engine", LoadMode.Additive)
    step()
    local cave = XScene.xScenes["cave.engine"]
    assert(cave.isLoading)
    XScene.LoadScene("hall.engine", LoadMode.Single)
    -- The second switch waits, frame by frame, for the cave's load to end before it unloads.
    local waited, early = 0, false
    waitUntil(function()
        if cave.isLoading then waited = waited + 1 end
        early = early or (cave.isLoading and not XScene.ContainsScene("town.engine"))
        return not XScene.ContainsScene("cave.engine")
    end)
    assert(waited > 0 and not early)
    assertEqual({ cave.scene_load_done, cave.isUnload, town.isUnload, sceneNames() }, { true, true, true, { "hall" } })
    assertEqual(completions[#completions], "hall.engine")
end)

test("a scene made by a script lives through its load, and the fake time stretches it", function()
    install()
    XGame.Mapfting.MapFtingPro.instance:AwakeFight()
    local completed, progress = nil, {}
    XScene.load_scene_fake_time = 2
    XScene.onProgress = function(p) progress[#progress + 1] = p end
    XScene.onComplete = function() completed = Engine.Time.now end
    XScene("hall.engine", LoadMode.Single):Load()
    collectgarbage()
    local started = Engine.Time.now
    waitUntil(function() return completed end)
    assert(completed - started >= 2.1 - 1e-3, completed - started)
    assert(progress[1] < 0.1 and progress[#progress] == 1)
    assertNear(progress[math.floor(#progress / 2)], 0.5, 0.1)
    assertEqual(Engine.Scene.active.name, "hall")
end)

test("the main camera's colour ramp becomes the scene's, or none in a scene without one", function()
    install()
    local camera = Engine.SceneNode("Main"):AddComponent(Engine.Camera)
    camera.sceneNode.tag = "MainCamera"
    camera.sceneNode:KeepAcrossLoads()
    local ramp = XOptimizeUtility.CreateCorrectionRamp(camera.sceneNode)
    switch("cave.engine", LoadMode.Single)
    assertEqual(ramp.textureRamp, XScene.activeXScene:FindObject(XImageEffects.ColorCorrectionRamp,
        "Cameras/Camera_ramp").textureRamp)
    assertEqual(ramp.textureRamp.name, "cave_ramp")
    expectLog("XScene::InitActivedCamera Stray")
    switch("town.engine", LoadMode.Single)
    assertEqual(ramp.textureRamp, nil)
end)
