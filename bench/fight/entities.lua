-- A fight as a game's scripts set it up: entities dressed as the sample's hero, each walking to and
-- fro, playing its run clip, with two effects on its bones, a head bar and a floating number every
-- second. The host steps the frames; `frame` is the scripts' own per-frame work. The entities come
-- in crowds that stand on the same ground: one fights while the others wait, dead, as a game parks
-- the entities it keeps for later.
local V = Engine.Vector3
local Body, Head, RWeapon, Wings = 1, 2, 3, 5
local uiLayer = 5
local columns, spacing = 20, 2.5

local fight = { crowds = {}, entities = {} }
local fighting = {}
local pending = 0

local mapFting = XGame.Mapfting.MapFtingPro.instance
mapFting:AwakeFight()
mapFting:AwakeEntity()
Engine.Device.memorySize = 4096

local eye = Engine.SceneNode("Eye")
eye.tag = "MainCamera"
local camera = eye:AddComponent(Engine.Camera)
camera.cullingMask = ~(1 << uiLayer)
-- The camera looks straight down on the middle of the largest crowd, so that rows lie as far apart
-- on screen near and far: a crowd ten times as large covers ten times the screen, and its bars
-- and numbers overlap as often per entity as a small one's.
eye.transform.position = V(0, 60, (largestCrowd // columns) * spacing / 2)
eye.transform.eulerAngles = V(90, 0, 0)

local uiEye = Engine.SceneNode("UiEye")
uiEye.tag = "GUICamera"
local ui = uiEye:AddComponent(Engine.Camera)
ui.cullingMask, ui.depth, ui.clearMode = 1 << uiLayer, 1, Engine.ClearMode.Depth
uiEye.transform.position = V(0, -1000, 0)

local canvasNode = Engine.SceneNode("Canvas")
canvasNode.layer = uiLayer
local canvas = canvasNode:AddComponent(Engine.Canvas)
canvas.mode, canvas.worldCamera = Engine.CanvasMode.Camera, ui

-- The local player stands in the middle of the crowd, so that every bar is near enough to show.
local player = Engine.SceneNode("Player")
player.transform.position = V(0, 0, 15)
XGame.Scene.ETBoundAgent.SetFouceTarget(player.transform)

local barLayer = instantiate([[{"name": "Bars", "rect": {"sizeDelta": [960, 540]}}]], canvasNode.transform)
local barTemplate = [[{"name": "Bar", "rect": {"sizeDelta": [60, 8]},
    "components": [{"type": "XGame.Scene.EntityHead", "progress_img": "./Fill",
      "progress_tween_img": "./Trail", "progress_hit_img": "./Hit"}],
    "children": [
      {"name": "Trail", "rect": {"sizeDelta": [60, 8]}, "components": [{"type": "Image",
        "color": [1, 0.9, 0.2, 1], "imageType": "Filled", "fillMethod": "Horizontal"}]},
      {"name": "Fill", "rect": {"sizeDelta": [60, 8]}, "components": [{"type": "Image",
        "color": [0.9, 0.1, 0.1, 1], "imageType": "Filled", "fillMethod": "Horizontal"}]},
      {"name": "Hit", "rect": {"sizeDelta": [2, 12], "anchorMin": [0, 0.5], "anchorMax": [0, 0.5]},
        "components": [{"type": "Image", "color": [1, 1, 1, 1]}]}]}]]
XGame.Scene.EntityHeadManager.instance:Start()

local flat = [[[{"time": 0, "value": 1}, {"time": 3, "value": 1}] ]]
local hud = instantiate(([[{"name": "Hud", "rect": {"sizeDelta": [960, 540]},
    "components": [{"type": "Ft_HUDTextManager", "fontName": ""}],
    "children": [{"name": "Damage", "rect": {"sizeDelta": [960, 540]}, "components": [{"type": "Ft_HUDText",
      "nName": "damage", "fontPresetName": "Damage.preset", "AutoDirection": false, "m_direction": "Up",
      "speedCurve": %s, "scaleCurve": %s, "floatSpeed": 200, "yAcceleration": 1,
      "FadeDelayTime": 0.5, "FadeSpeed": 100, "fontSize": 20}]}]}]]):format(flat, flat), canvasNode.transform)
local texts = hud:GetComponent(Ft_HUDTextManager)

local loader = XShader.InitShaders()

local function done()
    pending = pending - 1
end

--- One more entity: the hero's four parts, then its clip and effects once the body is there.
local function make(crowd, index)
    local column, row = index % columns, index // columns
    local at = V((column - columns / 2) * spacing, 0, row * spacing)
    local id = "bench-" .. #fight.entities
    local entity = XGame.Scene.GameEntity("Hero")
    entity:InitByLua("Hero", 2, id)
    entity:Live(true)
    entity:SetPosition(at.x, at.y, at.z, false)
    local avatar = entity.avatarAgent
    avatar.isCastShadow = false
    pending = pending + 4
    avatar:LoadAnimAndPartAsync("EntityCtrl.controller", "", "hero_run", Body, "hero_skl.preset",
        "hero_body.preset", -1, nil, function()
            done()
            entity.aimAgent.animator:Play("run", 0)
            local effects = entity.effectAgent
            pending = pending + 2
            local record = crowd[index + 1]
            record.effects = {
                effects:LoadEtfRes("glow.preset", avatar:GetBone(Body, "Hand.R"), done, false, false),
                effects:LoadEtfRes("spark.preset", avatar:GetBone(Body, "Head"), done, false, false),
            }
        end)
    avatar:LoadPartAsyncLua(Head, nil, "hero_head.preset", Body, nil, done)
    avatar:LoadPartAsyncLua(RWeapon, nil, "hero_weapon.preset", Body, "Hand.R", done)
    avatar:LoadPartAsyncLua(Wings, nil, "hero_wings.preset", Body, nil, done)

    local moves = entity.moveAgent
    moves.MoveSpeed = 1.5
    local heading = (index % 2 == 0) and 1 or -1
    moves:VSKeyBoardMove(heading, 0)

    local bar = instantiate(barTemplate, barLayer.transform):GetComponent(XGame.Scene.EntityHead)
    bar.UICamera, bar.SceneCamera = ui, camera
    bar:SetTarget(entity.HeadBarTransfrom)
    bar:SetCurMax(100, 100, false, true)

    local record = { entity = entity, moves = moves, bar = bar, id = id, heading = heading, health = 100 }
    crowd[#crowd + 1] = record
    fight.entities[#fight.entities + 1] = record
end

--- Parks the crowd that fights, as a game parks the entities it keeps for later.
local function park()
    for _, record in ipairs(fighting) do
        record.x, record.y, record.z = record.entity:GetPosition()
        record.bar:SetTarget(nil)
        record.bar.sceneNode:SetActive(false)
        record.entity:Dead()
    end
    fighting = {}
end

--- Adds a crowd of `count` entities, which fights from now on; returns its number.
function fight.grow(count)
    park()
    local crowd = {}
    fight.crowds[#fight.crowds + 1] = crowd
    for index = 0, count - 1 do make(crowd, index) end
    fighting = crowd
    return #fight.crowds
end

--- Parks the crowd that fights, and brings crowd `which` back in its place, where it stood.
function fight.switch(which)
    park()
    fighting = fight.crowds[which]
    for _, record in ipairs(fighting) do
        record.entity:Live(true)
        record.entity:SetPosition(record.x, record.y, record.z, false)
        -- Coming back to life starts its clips over.
        record.entity.aimAgent.animator:Play("run", 0)
        record.bar.sceneNode:SetActive(true)
        record.bar:SetTarget(record.entity.HeadBarTransfrom)
    end
end

--- Ends the fight: every entity, bar, number and camera goes.
function fight.clear()
    for _, record in ipairs(fight.entities) do
        record.bar:SetTarget(nil)
        record.entity:Dispose()
        Engine.Object.Destroy(record.entity.sceneNode)
    end
    fight.entities, fight.crowds, fighting = {}, {}, {}
    XGame.Scene.ETBoundAgent.SetFouceTarget(nil)
    XGame.Scene.EntityHeadManager.instance:Stop()
    for _, node in ipairs({ eye, uiEye, canvasNode, player }) do Engine.Object.Destroy(node) end
    -- The fight's driver and roots go too, so that no other fight frame runs after this one.
    local roots = { mapFting.fightProgram, mapFting.effectParent, mapFting.effectDead, mapFting.buffParent,
        mapFting.buffDead, mapFting.entityParent, mapFting.entityDead }
    for _, root in pairs(roots) do Engine.Object.Destroy(root.sceneNode) end
end

--- Whether the shaders, and every part, clip and effect asked for, are in place.
function fight.ready()
    return loader:IsDone() and pending == 0
end

--- How many entities fight now.
function fight.count()
    return #fighting
end

--- What is missing from the fight once it is ready, or nil.
function fight.check()
    for _, record in ipairs(fighting) do
        local entity = record.entity
        if not entity.aimAgent or not entity.aimAgent.animator then return "an entity has no clip player" end
        for _, part in ipairs({ Body, Head, RWeapon, Wings }) do
            if not entity.avatarAgent:DonePart(part) then return "an entity is not dressed" end
        end
        for _, key in ipairs(record.effects) do
            if not entity.effectAgent:GetEffect(key) then return "an effect is missing" end
        end
        if record.bar.transform.localPosition.y > 900 then return "a head bar is out of sight" end
    end
    if #hud:GetComponentInChildren(Ft_HUDText).texts == 0 then return "no number floats" end
    return nil
end

-- Once a second each entity turns about, loses some health and floats its number; the entities
-- take their turns over the second's frames.
local frameCount = 0
local numbers = {}
for i = 1, 100 do numbers[i] = tostring(-99 - i) end

function fight.frame()
    frameCount = frameCount + 1
    local turn = frameCount % 30
    local list = fighting
    for index = turn + 1, #list, 30 do
        local record = list[index]
        record.heading = -record.heading
        record.moves:VSKeyBoardMove(record.heading, 0)
        record.health = record.health > 10 and record.health - 7 or 100
        record.bar:SetCurMax(record.health, 100, true, false)
        texts:Create("damage", numbers[(index + frameCount) % 100 + 1], record.id, 1, 0, "bench")
    end
end

return fight
