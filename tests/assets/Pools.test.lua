local SceneNode = Engine.SceneNode

local function makeLoader(name)
    Test.Content.Install()
    local loader = SceneNode("Slot"):AddComponent(PresetLoader)
    loader.assetName = name
    return loader
end

local function awaitInstance(loader)
    waitUntil(function() return loader.loadSceneNode end, 0)
    return loader.loadSceneNode
end

test("parked nodes come back in order, but not those destroyed meanwhile", function()
    local pool = GopManager.Instance:TryGet(GopManager.Effect)
    local nodes = { SceneNode("A"), SceneNode("B"), SceneNode("C") }
    for _, node in ipairs(nodes) do pool:Release(node, "spark") end
    nodes[1]:Destroy()
    step()
    assertEqual({ pool:Get("spark"), pool:Get("spark"), pool:Get("spark") }, { nodes[2], nodes[3] })
    assertEqual({ nodes[2].activeSelf, pool.typeCount, pool:Get("spark", true).name }, { false, 0, "spark" })
end)

test("nodes expire, pools are cleared by name, and the registry does not come back", function()
    local pools = GopManager.Instance
    local kept, cleared = SceneNode("Kept"), SceneNode("Cleared")
    pools:TryGet("A"):Release(kept, "x")
    pools:TryGet("B"):Release(cleared, "x")
    AssetManagement.AssetUtility.UnloadAllObjectPool({ "A" })
    wait(19)
    assertEqual({ kept:IsDestroyed(), cleared:IsDestroyed() }, { false, true })
    wait(3.1)
    assert(kept:IsDestroyed())

    expectLog("poolName = A already exist")
    assertEqual(pools:Create("A"), nil)
    pools.sceneNode:Destroy()
    step()
    assertEqual(GopManager.Instance, nil)
end)

test("a preset loader places its instance, and passes it on through the pool", function()
    local loader = makeLoader("sword.preset")
    loader.isPool, loader.layer, loader.preset_position = true, PresetLoader.Layer.UIModel, Engine.Vector3(1, 2, 3)
    local sword = awaitInstance(loader)
    assertEqual({ sword.layer, sword.transform:GetChild(0).sceneNode.layer }, { 9, 0 })
    assertEqual(sword.transform.localPosition, Engine.Vector3(1, 2, 3))

    loader.sceneNode:Destroy()
    step()
    local heir = makeLoader("sword.preset")
    heir.isPool = true
    step()
    assertEqual({ heir.loadSceneNode, sword.activeInHierarchy }, { sword, true })
end)

test("a listener may rename its own loader and clear one that waits for the same load", function()
    local first, second = makeLoader("sword.preset"), makeLoader("sword.preset")
    first.onComplete = function()
        second:Clear()
        first.assetName = "hero.preset"
    end
    assertEqual(awaitInstance(first).name, "hero(Clone)")
    assertEqual({ first.transform.childCount, second.transform.childCount }, { 1, 0 })
end)

test("a name that is set while inactive loads on activation", function()
    local loader = makeLoader(nil)
    step()
    loader.sceneNode:SetActive(false)
    loader.assetName, loader.completeDisabled = "sword.preset", true
    step(5)
    loader.sceneNode:SetActive(true)
    awaitInstance(loader)
    assertEqual(loader.sceneNode.activeSelf, false)
end)

test("a preset loader fits its effect to the quality level once placed, and masks its particles", function()
    local Quality = QualityManager
    Quality.SetQuality(Quality.QualityLevel.SLow)
    local loader = makeLoader(nil)
    loader.ctrlQuality, loader.isSrollMask, loader.isPool = true, true, true
    loader.assetName = "aura.preset"
    local aura = awaitInstance(loader)
    local core = aura.transform:Find("Core"):GetComponent(Engine.ParticleSystem)
    local spark = aura.transform:Find("Spark_high")
    assertEqual({ core.maxParticles, core.maskInteraction, spark.sceneNode.activeSelf },
        { 70, Engine.MaskInteraction.VisibleInside, false })

    -- Back from the pool, where it waited inactive, at a richer level.
    Quality.SetQuality(Quality.QualityLevel.Shigh)
    loader.assetName = "sword.preset"
    loader.assetName = "aura.preset"
    assertEqual(loader.loadSceneNode, aura)
    local sparks = spark:GetComponent(Engine.ParticleSystem)
    assertEqual({ core.maxParticles, spark.sceneNode.activeSelf, sparks.maxParticles }, { 100, true, 40 })
end)
