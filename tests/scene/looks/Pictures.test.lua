local looks, screen = require "looks", require "drawing.screen"

local Color, Vector3 = Engine.Color, Engine.Vector3
local Scene = XGame.Scene

--- Heroes in a row before a camera, under a sun; each body draws its own copy of the material.
local function lineUp(count)
    looks.install()
    screen.start(480, 200)
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    camera.backgroundColor = Color(0.55, 0.74, 0.92, 1)
    camera.transform.position = Vector3(0, 1.1, 4.2)
    camera.transform:LookAt(Vector3(0, 1, 0))
    Engine.Lighting.ambientColor = Color(0.45, 0.45, 0.5, 1)
    Engine.SceneNode("Sun"):AddComponent(Engine.Light).transform.eulerAngles = Vector3(40, 160, 0)
    local heroes = {}
    for i = 1, count do
        local hero = looks.hero((i - (count + 1) / 2) * 1.3, 0)
        local body = looks.part(hero, "Body")
        body.sharedMaterial = body.sharedMaterial:Copy()
        heroes[i] = { hero = hero, body = body }
    end
    return camera, heroes
end

local function colorAt(picture, camera, world)
    local at = camera:WorldToScreenPoint(world)
    return picture:GetPixel(math.floor(at.x), math.floor(at.y))
end

test("the looks show on the hero: plain, flashed, dyed, x-ray, ghost and dissolving", function()
    local camera, heroes = lineUp(6)
    local flash = Scene.EtReflectiveAgent()
    flash.renderer = heroes[2].body
    flash:OnReflective(0, 0.8)

    local dyed = heroes[3].body.sceneNode:AddComponent(XMaterialComponent)
    dyed:Initialize()
    dyed:UpdateMaterialColor(1, "3070ff")
    QualityManager.SetQuality(QualityManager.QualityLevel.High, false, false)
    dyed.uiShow = true
    dyed:UpdateMaterialKeyword()

    local xray = heroes[4].hero:AddComponent(XMaterialComponent)
    xray:Initialize()
    assert(xray:UpdateMaterialShader("", "Xray"))

    local ghost = Scene.EtGhostEyeAgent()
    ghost.renderer = heroes[5].body
    ghost:PlayGhostEye()

    local dissolve = Scene.EtDeadDissolveAgent()
    dissolve.renderer = heroes[6].body
    dissolve:PlayDissovle(Color(1, 0.6, 0.1, 1))
    waitUntil(function() return dissolve.breflective end)
    for _ = 1, 30 do
        step()
        dissolve:Update(Engine.Time.delta, Engine.Time.now)
    end

    local picture = screen.capture()
    local function chest(i)
        local point = heroes[i].hero.transform:Find("Hips/Spine/Chest"):TransformPoint(Vector3(0.1, 0, 0.12))
        return colorAt(picture, camera, point)
    end
    local plain, flashed, dyedChest, ghostChest = chest(1), chest(2), chest(3), chest(5)
    -- The red tunic: whiter when flashed, blue when dyed, and pale blue as a ghost.
    assert(flashed.g > plain.g + 0.3, ("flashed %s, plain %s"):format(flashed, plain))
    assert(dyedChest.b > dyedChest.r and plain.r > plain.b, ("dyed %s, plain %s"):format(dyedChest, plain))
    assert(ghostChest.b > ghostChest.r + 0.2, ("ghost %s"):format(ghostChest))
    -- Half dissolved, the body lets the sky through in places.
    local sky, seen = picture:GetPixel(2, 2), 0
    local centre = camera:WorldToScreenPoint(heroes[6].hero.transform.position + Vector3(0, 0.9, 0))
    for dy = -20, 20, 2 do
        local c = picture:GetPixel(math.floor(centre.x), math.floor(centre.y) + dy)
        if math.abs(c.r - sky.r) + math.abs(c.b - sky.b) < 0.02 then seen = seen + 1 end
    end
    assert(seen > 0, "the dissolving body has no gaps")
end)
