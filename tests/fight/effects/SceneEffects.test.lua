local Vector3 = Engine.Vector3
local SceneNode = Engine.SceneNode
local Effects

-- The player takes the effect layer's number from the game, which names its layers at start.
local function startFight()
    Test.EffectGame.Install()
    XGame.Mapfting.MapFtingPro.instance:AwakeFight()
    Effects = MapftingEffectsAssets.instance
end

local function effectPool()
    return GopManager.Instance:TryGet(GopManager.Effect)
end

test("an effect asked for twice while it loads plays twice, expires into its pool and comes back from it", function()
    startFight()
    local first = Effects:PlayEffct("spark.preset", Vector3(1, 0, 0), nil, 2)
    local second = Effects:PlayEffct("spark.preset", Vector3(2, 0, 0), nil, -1)
    assertEqual({ first, second, Effects:GetEffect(first) }, { "spark.preset_1", "spark.preset_2" })
    waitUntil(function() return Effects:GetEffect(first) and Effects:GetEffect(second) end)
    local spark, other = Effects:GetEffect(first), Effects:GetEffect(second)
    assert(spark ~= other)
    local root = XGame.Mapfting.MapFtingPro.instance.effectParent
    assertEqual({ spark.parent, spark.localPosition, spark.sceneNode.activeSelf, spark:GetChild(0).sceneNode.layer },
        { root, Vector3(1, 0, 0), true, 15 })
    assert(spark.sceneNode:GetComponent(XGame.Fight.ETQualityAgent))

    wait(2.1)
    assertEqual({ Effects:GetEffect(first), Effects:GetEffect(second) }, { nil, other })
    assertEqual({ effectPool():ContainsKey("spark.preset"), spark.sceneNode.activeSelf }, { true, false })
    local references = Test.EffectGame.CountReferences("spark.preset")
    local third = Effects:PlayEffct("spark.preset", Vector3(0, 3, 0), nil, -1)
    assertEqual({ third, Effects:GetEffect(third), spark.sceneNode.activeSelf }, { "spark.preset_3", spark, true })
    assertEqual(Test.EffectGame.CountReferences("spark.preset"), references)

    -- Once the last has gone, the player leaves the fight's frame list.
    Effects:DeleteAll()
    step(2)
    assertEqual({ Effects:GetEffect(second), Test.FightLists.Count(false) }, { nil, 0 })
end)

test("deleting one of two effects that wait for the same load leaves the other to be placed", function()
    startFight()
    local dropped = Effects:PlayEffct("spark.preset", Vector3(), nil, -1)
    local kept = Effects:PlayEffct("spark.preset", Vector3(), nil, -1)
    Effects:DeleteEffect(dropped)
    waitUntil(function() return Effects:GetEffect(kept) end)
    step(3)
    assertEqual({ Effects:GetEffect(dropped), effectPool():ContainsKey("spark.preset") }, { nil, false })
end)

test("links stretch between their ends; a dead end or a failing arrival stops no other effect", function()
    startFight()
    local from, to = SceneNode("From"), SceneNode("To")
    to.transform.position = Vector3(0, 0, 10)
    local alongZ = Effects:PlayLinkEffect("beam.preset", from.transform, to.transform, 1, 5, -1)
    local alongY = Effects:PlayLinkEffect("beam.preset", from.transform, to.transform, 2, 5, -1)
    local unscaled = Effects:PlayLinkEffect("beam.preset", from.transform, to.transform, 1, 0, -1)
    local line = Effects:PlayLinkEffect("tether.preset", from.transform, to.transform, 3, 0, -1)
    waitUntil(function() return Effects:GetEffect(line) and Effects:GetEffect(unscaled) end)
    step()
    assertEqual({ Effects:GetEffect(alongZ).localScale, Effects:GetEffect(alongY).localScale,
        Effects:GetEffect(unscaled).localScale }, { Vector3(1, 1, 2), Vector3(1, 2, 1), Vector3(1, 1, 1) })
    local rope = Effects:GetEffect(line):Find("Rope"):GetComponent(Engine.LineRenderer)
    assertEqual({ rope:GetPosition(0), rope:GetPosition(1) }, { Vector3(0, 0, 0), Vector3(0, 0, 10) })

    local arrivals = 0
    local brief = Effects:PlayEffct("beam.preset", Vector3(), nil, 2)
    local move = Effects:PlayBezierMove("spark.preset", { Vector3(0, 0, 0), Vector3(0, 4, 4), Vector3(0, 0, 8) }, 1,
        function()
            arrivals = arrivals + 1
            Effects:DeleteEffect(alongZ)
            error("the arrival failed")
        end)
    to:Destroy()
    expectLog("the arrival failed")
    waitUntil(function() return arrivals > 0 end)
    assertEqual(Effects:GetEffect(move).position, Vector3(0, 0, 8))
    wait(2.5)
    assertEqual({ arrivals, Effects:GetEffect(move), Effects:GetEffect(alongZ), Effects:GetEffect(brief) },
        { 1, nil, nil, nil })
    assert(Effects:GetEffect(alongY))
end)
