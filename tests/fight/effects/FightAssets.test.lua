local SceneNode = Engine.SceneNode

local function startFight()
    Test.EffectGame.Install()
    XGame.Mapfting.MapFtingPro.instance:AwakeFight()
    return XGame.Scene.MapftingAssets.instance
end

test("a head bar calls back once per entity while it loads, none after a cancel, null for an unknown name", function()
    local assets = startFight()
    local got = {}
    local function note(name)
        return function(bar) got[#got + 1] = name .. (bar and " " .. bar.sceneNode.name or " none") end
    end
    assets:GetEntityHPBar("hero", "hpbar.preset", note("first"))
    assets:GetEntityHPBar("hero", "hpbar.preset", note("second"))
    assets:GetEntityHPBar("foe", "hpbar.preset", note("foe"))
    assets:CancelHPLoad("foe")
    assets:GetEntityHPBar("ghost", "missing.preset", note("ghost"))
    waitUntil(function() return #got == 2 end)
    step(3)
    assertEqual(got, { "ghost none", "first HPBar(Clone)" })

    local bar = SceneNode.Find("HPBar(Clone)")
    assets:PushHP("hpbar.preset", bar)
    assets:GetEntityHPBar("hero", "hpbar.preset", function(again) got[#got + 1] = again end)
    assertEqual({ got[3], bar.activeSelf }, { bar.transform, false })
end)

test("a floating-text template is loaded once and copied, and disposed on request", function()
    local assets = startFight()
    assertEqual(assets:GetFtTextObj("DamageText.preset"), nil)
    assets:PreLoadFightText("DamageText.preset")
    waitUntil(function() return assets:GetFtTextObj("DamageText.preset") end)
    local one, two = assets:GetFtTextObj("DamageText.preset"), assets:GetFtTextObj("DamageText.preset")
    assertEqual({ one ~= two, one.transform:Find("Label") ~= nil }, { true, true })
    assertEqual(Test.EffectGame.CountReferences("DamageText.preset"), 1)
    assets:DisposeFtText()
    assertEqual(Test.EffectGame.CountReferences("DamageText.preset"), 0)
end)

test("scene preloads call back once every name is in, an unknown name counting as done", function()
    local assets = startFight()
    local done = 0
    local function count() done = done + 1 end
    assets:PreLoadMapAssets({}, count)
    assertEqual(done, 1)

    expectLog("资源没有!")
    expectLog("预加载资源失败 missing.preset")
    assets:PreLoadMapAssets({ "spark.preset", "missing.preset", "beam.preset" }, count)
    assertEqual(done, 1)
    waitUntil(function() return done == 2 end)
    step(3)
    assertEqual({ done, countLog("scene preload assets done!") }, { 2, 1 })
    assertEqual({ Test.EffectGame.CountReferences("spark.preset"), Test.EffectGame.CountReferences("beam.preset") },
        { 1, 1 })
    assets:PreLoadMapAssets({ "missing.preset" }, count)
    waitUntil(function() return done == 3 end)
end)

test("pools are warmed with one instance, and emptied by the fight", function()
    local assets = startFight()
    local effects = GopManager.Instance:TryGet(GopManager.Effect)
    assets:PreLoadSceneNode(2, "spark.preset")
    waitUntil(function() return effects:ContainsKey("spark.preset") end)
    expectLog("GopManager::Create()  poolName=null")
    assets:PreLoadSceneNode(7, "spark.preset")
    local role = GopManager.Instance:TryGet(GopManager.RoleEffect)
    role:Release(SceneNode("Kept"), "kept")
    assets:UnLoadAllPool(false)
    assertEqual({ effects.typeCount, role.typeCount }, { 0, 1 })
    assets:UnLoadAllPool(true)
    assertEqual(role.typeCount, 0)
end)

test("only the latest mirror request is answered, and a parked mirror comes back at once", function()
    local assets = startFight()
    local got = {}
    assets:GetMirrorScence("arena.preset", function() got[#got + 1] = "first" end)
    assets:GetMirrorScence("arena.preset", function(scene) got[#got + 1] = scene end)
    waitUntil(function() return #got > 0 end)
    step(3)
    local arena = got[1]
    assertEqual({ #got, arena.name }, { 1, "Arena(Clone)" })
    assets:PushMirrorScence("arena.preset", arena)
    assertEqual(arena.activeSelf, false)
    assets:GetMirrorScence("arena.preset", function(scene) got[#got + 1] = scene end)
    assertEqual({ got[2], arena.activeSelf }, { arena, true })
end)
