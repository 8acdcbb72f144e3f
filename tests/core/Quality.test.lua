local Quality = QualityManager
local Level = QualityManager.QualityLevel
local Cache = LocalCacheUtility

local function follow()
    local changes = {}
    Quality.onChange = function(last, current) changes[#changes + 1] = { last, current } end
    return changes
end

test("the level starts at Low, is stored on each change and read back", function()
    assertEqual({ Quality.currentLevel, Quality.lastLevel, Quality.qualityMap }, { Level.Low, Level.None, nil })
    assertEqual(Quality.GetCustomQuality("GLOBAL_AVATAR_QUALITY"), Level.Invalid)
    local changes = follow()
    Quality.SetQuality(Level.High)
    Quality.SetQuality(Level.High)
    assertEqual(changes, { { Level.Low, Level.High } })
    assertEqual(Cache.GetInt(Quality.CACHEKEY), Level.High)

    Quality.SetQuality(Level.Middle, false, true)
    assertEqual({ Quality.lastLevelInt, Quality.currentLevelInt, #changes }, { 4, 3, 1 })
    assertEqual(Cache.GetInt(Quality.CACHEKEY), 3)
    Quality.SetQuality(Level.Shigh, true, false)
    assertEqual(Cache.GetInt(Quality.CACHEKEY), 3)

    -- As at the next start: 0 means none chosen; anything else is taken as it is.
    for stored, level in pairs({ [0] = Level.Low, [3] = Level.Middle, [-1] = Level.Invalid, [9] = 9 }) do
        Cache.SaveInt(Quality.CACHEKEY, stored)
        Quality.LoadSaveQuality()
        assertEqual(Quality.currentLevelInt, level)
    end
    assertEqual(Quality.lastLevel, Level.Middle)
    assertEqual(#changes, 2)
end)

test("custom levels are stored as one JSON text and read back without an event", function()
    local changes = follow()
    Quality.SetCustomQuality("GLOBAL_AVATAR_QUALITY", Level.High)
    Quality.SetCustomQuality("GLOBAL_AVATAR_QUALITY", Level.High)
    Quality.SetCustomQuality("GLOBAL_SCENE_MAT_QUALITY", Level.SLow, false)
    assertEqual(changes, { { Level.None, Level.Low } })
    Quality.SaveCustomQuality()
    assertEqual(Cache.GetString(Quality.CACHEKEY_CUSTOM),
        '{"list":[{"name":"GLOBAL_AVATAR_QUALITY","level":4},{"name":"GLOBAL_SCENE_MAT_QUALITY","level":1}]}')

    Quality.SetCustomQuality("GLOBAL_SCENE_MAT_QUALITY", Level.Shigh)
    Quality.LoadSaveQuality()
    assertEqual(Quality.qualityMap, { GLOBAL_AVATAR_QUALITY = Level.High, GLOBAL_SCENE_MAT_QUALITY = Level.SLow })
    assertEqual(Quality.GetCustomQuality("GLOBAL_BONE_EFFECT_QUALITY", Level.Middle), Level.Middle)
    assertEqual(#changes, 2)
end)

test("a damaged stored text is logged, and the entries before the damage stay", function()
    for _, text in ipairs({ "not json", '{"other": []}', '{"list": 3}',
        '{"list":[{"name":"first","level":3},{"name":"second","level":"x"},{"name":"third","level":4}]}' }) do
        Cache.SaveString(Quality.CACHEKEY_CUSTOM, text)
        expectLog("QualityManager::LoadSaveQuality ")
        Quality.LoadSaveQuality()
    end
    assertEqual(Quality.qualityMap, { first = Level.Middle })
end)

test("subscribers may unsubscribe, add others and change the level while it is announced", function()
    local calls = {}
    local function note(name)
        return function(last, current) calls[#calls + 1] = ("%s %d>%d"):format(name, last, current) end
    end
    local late = note("late")
    local function once(last, current)
        note("once")(last, current)
        Quality.onChange:Remove(once)
        Quality.onChange:Add(late)
    end
    local function raise(_, current)
        if current == Level.Middle then Quality.SetQuality(Level.High) end
    end
    Quality.onChange = once
    Quality.onChange:Add(raise)
    Quality.onChange:Add(note("always"))

    Quality.SetQuality(Level.Middle)
    -- The nested announcement reaches the subscriber added before it; the outer one goes on.
    assertEqual(calls, { "once 2>3", "always 3>4", "late 3>4", "always 2>3" })
    calls = {}
    Quality.SetQuality(Level.Low)
    assertEqual(calls, { "always 4>2", "late 4>2" })

    calls = {}
    Quality.onChange = function()
        Quality.onChange = nil
        calls[#calls + 1] = "first"
    end
    Quality.onChange:Add(note("second"))
    Quality.SetQuality(Level.SLow)
    Quality.SetQuality(Level.Shigh)
    assertEqual(calls, { "first", "second 2>1" })
end)

-- Tiers authored on the effect, children switched by their names, and five particle systems.
local EFFECT = [[{"name": "Fx", "components": [{"type": "XEffectVisible",
    "High_nodes": [{"transform": "./Glow"}], "Slow_nodes": [{"transform": "./Core"}],
    "Middle_nodes": [{"transform": "./Halo", "hideScene": true}]}],
  "children": [
    {"name": "Core", "components": [{"type": "ParticleSystem", "maxParticles": 100, "bursts": [{"count": 500}]}]},
    {"name": "Glow", "position": [1, 2, 3], "scale": [2, 2, 2],
     "components": [{"type": "ParticleSystem", "maxParticles": 50}]},
    {"name": "Halo"},
    {"name": "Spark_HIGH_low", "components": [{"type": "ParticleSystem", "maxParticles": 30}]},
    {"name": "Dust_mid", "components": [{"type": "ParticleSystem", "maxParticles": 20}]},
    {"name": "Fog_top_MID"},
    {"name": "Ring_low"},
    {"name": "Ember", "active": false, "components": [{"type": "ParticleSystem", "maxParticles": 7}]}]}]]

local function child(effect, name)
    return effect.transform:Find(name) or effect.transform:Find("disable_temp/" .. name)
end

local function shown(effect)
    local names = {}
    for _, name in ipairs({ "Core", "Glow", "Halo", "Spark_HIGH_low", "Dust_mid", "Fog_top_MID", "Ring_low" }) do
        if child(effect, name).sceneNode.activeInHierarchy then names[#names + 1] = name end
    end
    return table.concat(names, " ")
end

local function limits(effect)
    local counts = {}
    for _, name in ipairs({ "Core", "Glow", "Spark_HIGH_low", "Dust_mid", "Ember" }) do
        counts[#counts + 1] = child(effect, name):GetComponent(Engine.ParticleSystem).maxParticles
    end
    return counts
end

test("levels switch an effect's tiers and its particle budgets", function()
    local effect = instantiate(EFFECT)
    -- Active particles choose the shares: 100 of them are few, 101 to 200 more.
    local cases = {
        { Level.Low, "Core Ring_low", { 70, 50, 30, 20, 7 } },
        { Level.Middle, "Core Dust_mid Fog_top_MID Ring_low", { 70, 50, 30, 14, 7 } },
        -- Children and particles take no level below SLow; a hidden system keeps its last limit.
        { Level.None, "Core Ring_low", { 70, 50, 30, 14, 7 } },
        { Level.Shigh, "Core Glow Spark_HIGH_low Dust_mid Fog_top_MID Ring_low", { 100, 50, 30, 20, 7 } },
        { Level.SLow, "Core", { 70, 50, 30, 20, 7 } },
        { Level.High, "Core Glow Spark_HIGH_low Dust_mid Fog_top_MID Ring_low", { 100, 50, 30, 20, 7 } },
    }
    for _, case in ipairs(cases) do
        Quality.SetQuality(case[1])
        QualityCtrlUtilty.MyEffectCtrl(effect)
        assertEqual(shown(effect), case[2], "level " .. case[1])
        assertEqual(limits(effect), case[3], "level " .. case[1])
    end

    local glow = child(effect, "Glow")
    assertEqual(glow.parent, effect.transform)
    assertEqual({ glow.localPosition, glow.localScale }, { Engine.Vector3(1, 2, 3), Engine.Vector3(2, 2, 2) })
    local holder = effect.transform:Find("disable_temp")
    assertEqual({ holder.sceneNode.activeSelf, holder.childCount, holder:GetChild(0).sceneNode.name },
        { false, 1, "Halo" })
end)

test("an effect placed at a low level shows only its share of particles", function()
    Quality.SetQuality(Level.SLow)
    local effect = instantiate(EFFECT)
    QualityCtrlUtilty.MyEffectCtrl(effect)
    step(2)
    local core = child(effect, "Core"):GetComponent(Engine.ParticleSystem)
    assertEqual({ core.maxParticles, core.particleCount }, { 70, 70 })
    Quality.SetQuality(Level.Shigh)
    QualityCtrlUtilty.MyEffectCtrl(effect)
    assertEqual(core.maxParticles, 100)
end)

test("a cut-scene's effect child is forced to the level and caps its inactive systems too", function()
    local scene = instantiate([[{"name": "Cg", "children": [
        {"name": "effect", "components": [{"type": "ParticleSystem", "maxParticles": 40}]},
        {"name": "eff", "children": [
            {"name": "Smoke", "active": false, "components": [{"type": "ParticleSystem", "maxParticles": 600}]}]}]}]])
    QualityCtrlUtilty.CGEffectQualityCtrl(scene)
    local smoke = scene.transform:Find("eff/Smoke"):GetComponent(Engine.ParticleSystem)
    assertEqual(smoke.maxParticles, 420)
    assertEqual(scene.transform:Find("effect"):GetComponent(Engine.ParticleSystem).maxParticles, 40)
    assertEqual(scene.transform:Find("effect"):GetComponent(XGame.Fight.ETQualityAgent), nil)
    QualityCtrlUtilty.CGEffectQualityCtrl(instantiate('{"children": [{"name": "Effects"}]}'))
end)

test("avatar part effects follow the avatar's bone-effect quality and the device's memory", function()
    local TIERS = [[{"name": "Part", "active": false, "components": [{"type": "XEffectVisible",
        "Slow_nodes": [{"transform": "./A"}], "Low_nodes": [{"transform": "./B"}],
        "Middle_nodes": [{"transform": "./C"}], "High_nodes": [{"transform": "./D"}]}],
      "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]}]]
    local avatar = Engine.SceneNode("Avatar"):AddComponent(Test.Avatar)
    local function apply(memory, bone, partType, isUI, entityType)
        Engine.Device.memorySize = memory
        avatar.boneEffectQuality, avatar.isUI, avatar.entityType = bone, isUI or false, entityType or 0
        local part = instantiate(TIERS)
        QualityCtrlUtilty.AvatarEffectQualityCtrl(avatar, partType, part)
        local names = {}
        for _, name in ipairs({ "A", "B", "C", "D" }) do
            if child(part, name).sceneNode.activeInHierarchy then names[#names + 1] = name end
        end
        return table.concat(names)
    end
    local HEAD, BODY, LOW, MID, HIH = 2, 1, 1, 2, 3
    assertEqual(apply(2048, LOW, HEAD), "")
    assertEqual(apply(2048, LOW, BODY), "AB")
    assertEqual(apply(2048, HIH, HEAD), "ABCD")
    assertEqual(apply(2048, 0, -1, false, 2), "AB")
    assertEqual(apply(2048, HIH, HEAD, false, 2), "ABC")
    assertEqual(apply(2048, MID, HEAD, true), "ABCD")
    assertEqual(apply(1025, HIH, BODY), "ABCD")
    assertEqual(apply(1024, HIH, BODY), "AB")
    assertEqual(apply(1024, HIH, HEAD), "")

    QualityCtrlUtilty.AvatarEffectQualityCtrl(avatar, HEAD, nil)
    assertRaises("xAvatar is not an avatar", QualityCtrlUtilty.AvatarEffectQualityCtrl, avatar.sceneNode, HEAD,
        instantiate(TIERS))
end)
