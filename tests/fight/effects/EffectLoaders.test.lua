local SceneNode = Engine.SceneNode
local Fight = XGame.Fight

local function startFight()
    Test.EffectGame.Install()
    XGame.Mapfting.MapFtingPro.instance:AwakeFight()
    return SceneNode("Caster").transform
end

local function pool(name)
    return GopManager.Instance:TryGet(name)
end

--- A holder of that belong type, and the ids it has been told are placed.
local function holder(belongType)
    local effects = Fight.MoreEffect()
    effects:InitByLua(belongType)
    local placed = {}
    effects.loadFunLua = function(id) placed[#placed + 1] = id end
    return effects, placed
end

test("an effect asked for twice while it loads is placed twice, and a pooled one comes back without a load", function()
    local caster = startFight()
    local effects, placed = holder(0)
    local one, two = effects:LoadRes("spark.preset", caster), effects:LoadRes("spark.preset", caster)
    local placeholder = effects:GetTransform(one)
    assertEqual({ one, two, placeholder.sceneNode.name, placeholder.parent, placeholder.sceneNode.activeSelf },
        { 1, 2, "effect_empty", caster, true })
    waitUntil(function() return #placed == 2 end)
    local spark = placeholder:GetChild(0)
    assertEqual({ spark.sceneNode.activeSelf, spark.sceneNode.layer, effects:GetTransform(two):GetChild(0) ~= spark },
        { true, 15, true })

    -- Parked in the script pool, then popped again for the same asset: the same objects, placed at once.
    effects:ReleaseRes(one)
    assertEqual({ effects:GetTransform(one), placeholder.parent, placeholder.sceneNode.activeSelf },
        { nil, XGame.Mapfting.MapFtingPro.instance.effectDead, false })
    local references = Test.EffectGame.CountReferences("spark.preset")
    local three = effects:LoadRes("spark.preset", caster)
    assertEqual({ three, effects:GetTransform(three), placeholder.parent }, { 3, placeholder, caster })
    step(3)
    assertEqual(placed, { 1, 2, 3 })

    -- Disposed, the instances of the player's own effect go to its pool, and the next one takes one from there.
    local sparks = { [spark] = true, [effects:GetTransform(two):GetChild(0)] = true }
    effects:Dispose()
    assertEqual({ pool(GopManager.RoleEffect):ContainsKey("spark.preset"),
        pool(GopManager.Empty):ContainsKey("effect_empty") },
        { true, true })
    local again = holder(0)
    local id = again:LoadRes("spark.preset", caster)
    local taken = again:GetTransform(id)
    assertEqual({ sparks[taken], taken.sceneNode.activeSelf, taken.parent }, { true, false, caster })
    assertEqual(Test.EffectGame.CountReferences("spark.preset"), references)
end)

test("a script object that loads another asset returns its instance to the pool of its former belong type", function()
    local caster = startFight()
    local mine, placed = holder(0)
    local id = mine:LoadRes("spark.preset", caster)
    waitUntil(function() return #placed == 1 end)
    mine:ReleaseRes(id)
    local others = holder(2)
    others:LoadRes("beam.preset", caster)
    assertEqual({ pool(GopManager.RoleEffect):ContainsKey("spark.preset"),
        pool(GopManager.Effect):ContainsKey("spark.preset") },
        { true, false })

    local buff = Fight.BaseBuff()
    buff:InitByLua(0)
    buff:LoadRes("spark.preset", caster)
    -- Copied at once from the template that the cache holds.
    assertEqual({ buff.transfrom.sceneNode.name, buff.updateNum }, { "Spark(Clone)", 0 })
    buff.transfrom.sceneNode:SetActive(false)
    buff:Live(false)
    assertEqual(buff.transfrom.sceneNode.activeSelf, true)
    buff:Dead()
    assertEqual({ buff.transfrom.parent, buff.transfrom.sceneNode.activeSelf },
        { XGame.Mapfting.MapFtingPro.instance.buffDead, false })
    buff:Dispose()
    assertEqual(pool(GopManager.Effect):ContainsKey("spark.preset"), true)
end)

test("a loader that switches assets while loading gives its placeholder back and never places the first", function()
    local caster = startFight()
    local loader = Fight.EffectLoader()
    loader:LoadRes("spark.preset", caster)
    local first = loader.mtransfrom
    loader:LoadRes("beam.preset", caster)
    -- The placeholder went back to its pool, and came out again for the new load.
    assertEqual({ loader.mtransfrom, pool(GopManager.Empty).typeCount }, { first, 0 })
    waitUntil(function() return loader.updateNum == 0 end)
    step(3)
    assertEqual({ first.childCount, first:GetChild(0).sceneNode.name }, { 1, "Beam(Clone)" })

    -- Scripts may keep a disposed loader; its transform is gone, and it may load again.
    loader:Dispose()
    assertRaises("cleared or destroyed", loader.SetPosition, loader, 1, 2, 3, false)
    loader:LoadRes("missing.preset", caster)
    step(3)
    assertEqual({ loader.updateNum, loader.mtransfrom.childCount }, { 0, 0 })
end)

test("quality limits an effect by whose it is", function()
    local caster = startFight()
    local Level = QualityManager.QualityLevel
    -- Spark carries 100 particles and its child Glow_high 40, shown only above Middle. The shares are
    -- taken in single precision: 100 × 0.6 rounds up to 61.
    local cases = {
        [Level.Middle] = {
            [-1] = { 100, 40, true }, [0] = { 90, 40, false }, [1] = { 50, 40, false }, [2] = { 50, 40, false } },
        [Level.Shigh] = {
            [-1] = { 100, 40, true }, [0] = { 100, 40, true }, [1] = { 50, 40, false }, [2] = { 61, 24, true } },
    }
    for level, byBelong in pairs(cases) do
        QualityManager.SetQuality(level)
        local loaded = {}
        for belongType in pairs(byBelong) do
            local effects, placed = holder(belongType)
            local id = effects:LoadRes("spark.preset", caster)
            effects:SetActive(id, true)
            loaded[belongType] = { effects, id, placed }
        end
        waitUntil(function()
            for _, entry in pairs(loaded) do
                if #entry[3] == 0 then return false end
            end
            return true
        end)
        for belongType, expected in pairs(byBelong) do
            local effects, id = loaded[belongType][1], loaded[belongType][2]
            local spark = effects:GetTransform(id)
            if spark.sceneNode.name == "effect_empty" then spark = spark:GetChild(0) end
            local limits = Test.EffectGame.Limits(spark.sceneNode)
            local shown = spark:Find("Glow_high").sceneNode.activeSelf
            local label = ("level %d, belong type %d"):format(level, belongType)
            assertEqual({ limits[1], limits[2], shown }, expected, label)
        end
    end
    local show = {}
    for _, case in ipairs({ { 1, 5 }, { 2, 5 }, { 2, 4 }, { 2, 3 }, { 2, 1 }, { 2, 0 }, { 0, 3 }, { -1, 2 } }) do
        show[#show + 1] = Fight.EffectQuality.GetShowLevel(case[1], case[2])
    end
    assertEqual(show, { 1, 5, 4, 2, 0, 1, 3, 2 })
end)

test("the script pool hands out the oldest parked effect, and disposes those parked for 40 seconds", function()
    local caster = startFight()
    local effects, placed = holder(-1)
    local first, second = effects:LoadRes("spark.preset", caster), effects:LoadRes("beam.preset", caster)
    waitUntil(function() return #placed == 2 end)
    local firstPlaceholder = effects:GetTransform(first)
    effects:ReleaseRes(first)
    effects:ReleaseRes(first)
    effects:ReleaseRes(second)
    assertEqual(effects:GetTransform(effects:LoadRes("spark.preset", caster)), firstPlaceholder)

    wait(39)
    assertEqual(pool(GopManager.Effect):ContainsKey("beam.preset"), false)
    wait(2)
    assertEqual(pool(GopManager.Effect):ContainsKey("beam.preset"), true)
    assertEqual(Test.FightLists.DelayCount(), 0)
end)

test("a holder's calls on ids it does not hold do nothing, and its getters give zeros", function()
    local effects = holder(-1)
    assertEqual({ effects:GetPosition(7) }, { 0, 0, 0 })
    assertEqual({ effects:GetRotation(7) }, { 0, 0, 0, 0 })
    assertEqual({ effects:EulerAnglesY(7), effects:GetTransform(7) }, { 0, nil })
    effects:SetPosition(7, 1, 2, 3, false)
    effects:ReleaseRes(7)
end)
