local Vector3 = Engine.Vector3
local SceneNode = Engine.SceneNode

--- An entity with a hand bone, at `x`, and its effect agent.
local function startEntity(x)
    Test.EffectGame.Install()
    XGame.Mapfting.MapFtingPro.instance:AwakeFight()
    local hero = SceneNode("Hero").transform
    local bip = SceneNode("Bip").transform
    bip.parent = hero
    SceneNode("Hand").transform.parent = bip
    hero.position = Vector3(x or 0, 0, 0)
    return hero, XGame.Scene.EtEffectAgent(hero)
end

local function effectPool()
    return GopManager.Instance:TryGet(GopManager.Effect)
end

--- Runs frames, polling the agent as its entity does, until the condition holds; then two more.
local function pollUntil(agent, condition)
    waitUntil(function()
        agent:Update()
        return condition()
    end)
    for _ = 1, 2 do
        step(1)
        agent:Update()
    end
end

--- A callback that notes its name.
local function noter(calls)
    return function(name)
        return function() calls[#calls + 1] = name end
    end
end

test("an effect asked for while it loads is placed once on its bone, and at once when asked again", function()
    local hero, agent = startEntity()
    local hand = hero:Find("Bip/Hand")
    local calls = {}
    local note = noter(calls)
    local key = agent:LoadEtfRes("spark.preset", hand, note("first"), false, false)
    assertEqual({ key, agent:LoadEtfRes("spark.preset", hand, note("second"), false, false), agent:GetEffect(key) },
        { "spark.preset", "spark.preset", nil })
    pollUntil(agent, function() return #calls > 0 end)
    local spark = agent:GetEffect(key)
    assertEqual({ calls, spark.transform.parent, spark.transform.localPosition, spark.activeSelf, spark.layer },
        { { "first" }, hand, Vector3.zero, true, 15 })
    assertEqual(spark.transform:Find("Glow_high").sceneNode.layer, 15)

    spark:SetActive(false)
    agent:LoadEtfRes("spark.preset", hand, note("third"), false, false)
    assertEqual({ calls[2], spark.activeSelf }, { "third", true })
    agent:RePlay(key)
    assertEqual(spark.activeSelf, true)

    -- Removed, it waits in the effects' pool; asked for again, it is placed from there at once, and
    -- is the key's only after the callback.
    agent:RemoveEtfRes(key)
    assertEqual({ agent:GetEffect(key), spark.activeSelf, effectPool():ContainsKey("spark.preset") },
        { nil, false, true })
    local during = "unset"
    agent:LoadEtfRes("spark.preset", nil, function() during = agent:GetEffect(key) end, false, false)
    assertEqual({ during, agent:GetEffect(key), spark.transform.parent, spark.activeSelf }, { nil, spark, hero, true })
end)

test("repeatable effects are numbered across paths, each its own; one removed while loading is never placed", function()
    local hero, agent = startEntity()
    local calls = {}
    local note = noter(calls)
    local keys = {
        agent:LoadEtfRes("spark.preset", nil, note("1"), false, true),
        agent:LoadEtfRes("spark.preset", nil, note("2"), false, true),
        agent:LoadEtfRes("beam.preset", nil, note("3"), false, true),
    }
    assertEqual(keys, { "spark.preset__1", "spark.preset__2", "beam.preset__3" })
    agent:RemoveEtfRes(keys[2])
    pollUntil(agent, function() return #calls == 2 end)
    assertEqual({ calls, agent:GetEffect(keys[2]), hero.childCount }, { { "1", "3" }, nil, 3 })
    assertEqual({ agent:GetEffect(keys[1]).name, agent:GetEffect(keys[3]).name }, { "Spark(Clone)", "Beam(Clone)" })
end)

test("a world effect stays where its entity stood; a reset parks all, and after a clean loads place none", function()
    local hero, agent = startEntity(5)
    local calls = {}
    local note = noter(calls)
    local beam = agent:LoadEtfRes("beam.preset", nil, note("beam"), true, false)
    pollUntil(agent, function() return #calls == 1 end)
    local placed = agent:GetEffect(beam)
    hero.position = Vector3(9, 0, 0)
    step(1)
    assertEqual({ placed.transform.parent, placed.transform.position },
        { XGame.Mapfting.MapFtingPro.instance.effectParent, Vector3(5, 0, 0) })

    agent:LoadEtfRes("spark.preset", nil, note("spark"), false, false)
    agent:Reset()
    pollUntil(agent, function() return true end)
    assertEqual({ calls, agent:GetEffect(beam), placed.activeSelf, effectPool():ContainsKey("beam.preset") },
        { { "beam" }, nil, false, true })

    agent:LoadEtfRes("spark.preset", nil, note("spark"), false, false)
    agent:Clean()
    for _ = 1, 5 do
        step(1)
        agent:Update()
    end
    assertEqual({ calls, hero.childCount }, { { "beam" }, 1 })
    -- Without its entity the agent places only on a bone, here from the pool.
    assertRaises("cleaned", agent.LoadEtfRes, agent, "beam.preset", nil, nil, false, false)
    local key = agent:LoadEtfRes("beam.preset", hero:Find("Bip/Hand"), note("on the hand"), false, false)
    assertEqual({ calls[2], agent:GetEffect(key) }, { "on the hand", placed })
end)

test("an effect that died with its bone is placed anew, and one loaded for a gone bone is dropped", function()
    local hero, agent = startEntity()
    local calls = {}
    local note = noter(calls)
    local hand = hero:Find("Bip/Hand")
    local key = agent:LoadEtfRes("spark.preset", hand, note("on the hand"), false, false)
    pollUntil(agent, function() return #calls == 1 end)
    hand.sceneNode:Destroy()
    step(1)
    assertEqual(agent:GetEffect(key), nil)
    -- Loaded for a bone that has gone meanwhile, an effect is dropped.
    local bip = hero:Find("Bip")
    agent:LoadEtfRes("beam.preset", bip, note("on the hips"), false, false)
    bip.sceneNode:Destroy()
    step(1)
    agent:LoadEtfRes("spark.preset", nil, note("on the body"), false, false)
    pollUntil(agent, function() return #calls == 2 end)
    assertEqual({ calls, agent:GetEffect(key).transform.parent, agent:GetEffect("beam.preset"), hero.childCount },
        { { "on the hand", "on the body" }, hero, nil, 1 })
end)

test("asked for again inside its own pooled callback, an effect is placed once and the surplus parked", function()
    local hero, agent = startEntity()
    local calls = {}
    local first = agent:LoadEtfRes("spark.preset", nil, noter(calls)("loaded"), false, true)
    local second = agent:LoadEtfRes("spark.preset", nil, nil, false, true)
    pollUntil(agent, function() return #calls == 1 and agent:GetEffect(second) end)
    agent:RemoveEtfRes(first)
    agent:RemoveEtfRes(second)

    local inner
    local key = agent:LoadEtfRes("spark.preset", nil, function()
        inner = agent:LoadEtfRes("spark.preset", nil, nil, false, false)
    end, false, false)
    local kept = agent:GetEffect(key)
    assertEqual({ inner, kept.activeSelf, hero.childCount, effectPool():ContainsKey("spark.preset") },
        { key, true, 2, true })
    agent:RemoveEtfRes(key)
    assertEqual(hero.childCount, 1)
end)

test("an effect shows at the quality its entity's belong type allows", function()
    QualityManager.SetQuality(QualityManager.QualityLevel.Shigh)
    local _, mine = startEntity()
    local others = XGame.Scene.EtEffectAgent(SceneNode("Other").transform)
    others.m_belongType = 1
    local placed = 0
    local function count() placed = placed + 1 end
    local key = mine:LoadEtfRes("spark.preset", nil, count, false, false)
    others:LoadEtfRes("spark.preset", nil, count, false, false)
    waitUntil(function()
        mine:Update()
        others:Update()
        return placed == 2
    end)
    -- Spark carries 100 particles and its child Glow_high 40, shown only above Middle.
    local function shown(agent)
        local spark = agent:GetEffect(key)
        local limits = Test.EffectGame.Limits(spark)
        return { limits[1], spark.transform:Find("Glow_high").sceneNode.activeSelf,
            spark:GetComponent(XGame.Fight.ETQualityAgent) ~= nil }
    end
    assertEqual({ shown(mine), shown(others) }, { { 100, true, true }, { 50, false, true } })
end)

test("an unknown effect is logged, places nothing and may be asked for again", function()
    local _, agent = startEntity()
    local calls = 0
    expectLog("[Entity Effect Loader] -> 资源不存在  missing.preset")
    agent:LoadEtfRes("missing.preset", nil, function() calls = calls + 1 end, false, false)
    pollUntil(agent, function() return true end)
    expectLog("[Entity Effect Loader] -> 资源不存在  missing.preset")
    agent:LoadEtfRes("missing.preset", nil, function() calls = calls + 1 end, false, false)
    pollUntil(agent, function() return true end)
    assertEqual({ calls, agent:GetEffect("missing.preset") }, { 0, nil })
    assertEqual(countLog("资源不存在  missing.preset"), 2)
end)
