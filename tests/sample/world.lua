-- Walks into the world: the field loads behind its bar with the hero standing in it, the
-- courtyard and back, and each quality level shows what it affords and is kept.
local pages = require("pages")
local Find = Engine.SceneNode.Find
local Level = QualityManager.QualityLevel

--- Keeps a picture of the screen when XGAME_SCREENSHOTS names a folder.
local function look(name)
    local folder = os.getenv("XGAME_SCREENSHOTS")
    if not folder then return end
    XFileUtility.WriteBytes(("%s/world-%s.png"):format(folder, name), Engine.Graphics.CaptureScreen():EncodePng())
end

--- Waits for the scene, noting whether the bar showed on the way and how far it got.
local function arrive(page, asset)
    local shown, highest = false, 0
    waitUntil(function()
        shown = shown or page.loading.activeSelf
        highest = math.max(highest, page.progress:getValue())
        return page.isArrived and page.hero and XScene.activeXScene.assetName == asset
    end)
    assert(shown and highest > 0, "the bar shows the load")
    assert(not page.loading.activeSelf, "the bar goes once the scene is there")
    local spawn = XScene.activeXScene:FindObject(nil, "Spawn")
    assertEqual(page.hero.transform.position, spawn.transform.position)
    step(20)
end

local function isShown(path)
    return Find("XScene/Effects/" .. path).activeInHierarchy
end

return function()
    QualityManager.SetQuality(Level.High)
    local page = pages.open("world")
    arrive(page, "field.engine")
    assertEqual({ page.title.text, isShown("Flowers1_high"), isShown("Sparks_mid") }, { "世界 · 草原", true, true })
    local fogEnd = Engine.Fog.endDistance
    look("field-high")

    click(page.lowButton)
    step()
    assertEqual({ QualityManager.currentLevelInt, isShown("Flowers1_high"), isShown("Sparks_mid"), isShown("Flames") },
        { Level.Low, false, false, true })
    assert(Engine.Fog.endDistance < fogEnd * 0.5, "the fog draws in")
    look("field-low")

    click(page.switchButton)
    arrive(page, "courtyard.engine")
    assertEqual({ XScene.ContainsScene("field.engine"), Find("XScene/Ground").layer },
        { false, Engine.Layers.Find("Floor") })
    assertEqual({ isShown("Banner1_mid"), isShown("Sparks1_high") }, { false, false })
    click(page.middleButton)
    step()
    assertEqual({ isShown("Banner1_mid"), isShown("Sparks1_high") }, { true, false })
    look("courtyard-middle")

    click(page.switchButton)
    arrive(page, "field.engine")
    assertEqual({ isShown("Flowers1_high"), isShown("Sparks_mid") }, { false, true })
    local hero, boar = page.avatar, page.monster.body
    pages.leave()
    -- The level chosen is kept for the next start.
    assertEqual(LocalCacheUtility.GetInt(QualityManager.CACHEKEY), Level.Middle)
    for name in pairs(XScene.xScenes) do error(name .. " is still loaded") end
    -- The entities' nodes go back to their pools; the boar's body goes.
    assert(hero.entity.sceneNode == nil and XAvatar.main == nil, "the hero goes with the page")
    assert(EngineExtension.IsNull(hero.avatar) or not hero.avatar.sceneNode.activeInHierarchy,
        "the hero's avatar waits in its pool")
    assert(EngineExtension.IsNull(boar), "the boar goes with the page")
end
