--- The world page's fight: the hero and the boars as entities of the fight, stepped by the fight's
--- frame driver through `Fight_Update`; blows and bolts, the numbers that float from them and the
--- head bars over the boars, drawn on a canvas of their own over the scene.
local Hero = require("game.world.hero")
local Monster = require("game.world.monster")
local net = require("game.net.world")

local Assets = AssetManagement.AssetUtility
local Vector3 = Engine.Vector3
local FtTime = XGame.Fight.Util.FtTime

local Fight = {}
Fight.__index = Fight

--- The boars, by the ids under which the server and the floating texts know them: where each
--- lives, from the field's spawn point, and which way it looks at first.
Fight.BOARS = {
    { id = "boar-1", home = Vector3(-2.6, 0, -0.4), yaw = 80 },
    { id = "boar-2", home = Vector3(5, 0, 3), yaw = 200 },
    { id = "boar-3", home = Vector3(-5, 0, 8), yaw = 150 },
}
--- How far a blow reaches, and how far the attack button looks for a boar to walk up to.
local REACH, SIGHT = 2.6, 14
--- A blow's damage; every third blow is a bolt, which does more, on landing.
local BLOW, BOLT, BOLT_EVERY = 22, 35, 3
--- Seconds from the start of the swing to the blow, and to the bolt's flight.
local SWING = 0.25
--- The bolt: its speed, quickening, and how high above the straight line its curve bows.
local BOLT_SPEED, BOLT_QUICKENING, BOLT_BOW = 8, 10, 1.4
--- Experience from a boar, and the hero's healing from it.
local EXPERIENCE, HEALING = 30, 15
local HERO_LIFE = 100
--- Seconds that a blow's spark and a bolt's burst stay on before going back to their pool.
local SPARK_SECONDS = 0.45

--- The fight that the driver steps; one at a time, as the world page is open once at most.
local current

-- The fight driver takes these from the globals when the fight starts.
function _G.Fight_Update(delta)
    if current then current:Step(delta, FtTime.time) end
end

function _G.Fight_LateUpdate() end

function _G.Fight_FixedUpdate() end

--- Starts the fight's roots once: they last the whole run.
local function awake()
    local fighting = XGame.Mapfting.MapFtingPro.instance
    if fighting.fightProgram and not fighting.fightProgram:IsDestroyed() then return end
    fighting:AwakeFight()
    fighting:AwakeEntity()
end

--- A canvas drawn by a camera of its own over the scene, which the floating texts and head bars
--- take as their interface camera.
local function makeCanvas(hud, bars)
    local layer = Engine.Layers.Find("UI")
    local node = Engine.SceneNode("FightCanvas")
    node:KeepAcrossLoads()
    local eye = Engine.SceneNode("FightEye", node.transform)
    eye.tag = "GUICamera"
    -- Out of the scene camera's sight.
    eye.transform.position = Vector3(0, -1000, 0)
    local camera = eye:AddComponent(Engine.Camera)
    -- The texts come from their templates on the default layer.
    camera.cullingMask, camera.depth, camera.clearMode = (1 << layer) | 1, 10, Engine.ClearMode.Depth
    local canvas = node:AddComponent(Engine.Canvas)
    canvas.mode, canvas.worldCamera = Engine.CanvasMode.Camera, camera
    for _, child in ipairs({ bars, hud }) do
        child.transform:SetParent(node.transform, false)
    end
    node.layer = layer
    for _, child in ipairs(node:GetComponentsInChildren(Engine.Transform, true)) do child.sceneNode.layer = layer end
    return node, camera
end

function Fight.new(page)
    awake()
    local self = setmetatable({ page = page, hero = Hero.new(), monsters = {}, blows = 0, bolts = {},
                                sparks = {}, heroLife = HERO_LIFE, experience = 0 }, Fight)
    for index, boar in ipairs(Fight.BOARS) do
        local monster = Monster.new(boar.id, boar.yaw)
        monster.onLife = function() self:ShowLife(monster) end
        self.monsters[index] = monster
    end
    self.canvas, self.uiCamera = makeCanvas(page.hud.sceneNode, page.bars)
    self.hud = page.hud
    self:LoadBars()
    XGame.Scene.EntityHeadManager.instance:Start()
    current = self
    return self
end

--- A head bar for each boar, from one template.
function Fight:LoadBars()
    self.bars = {}
    local loader = Assets.LoadAsset("head_bar.preset", Engine.SceneNode)
    loader.onComplete:Add(function()
        if loader.Error then return XLogger.ERROR("head bars: " .. loader.Error) end
        if self.isGone then return end
        for _, monster in ipairs(self.monsters) do
            local node = loader:Instantiate(self.page.bars.transform)
            node.layer = self.page.bars.layer
            for _, child in ipairs(node:GetComponentsInChildren(Engine.Transform, true)) do
                child.sceneNode.layer = node.layer
            end
            local bar = node:GetComponent(XGame.Scene.EntityHead)
            bar.UICamera = self.uiCamera
            self.bars[monster] = bar
        end
        self:TrackBars()
    end)
end

--- Bars follow the boars of the scene with the scene's camera, and wait out of sight otherwise.
function Fight:TrackBars()
    for monster, bar in pairs(self.bars) do
        bar.SceneCamera = self.camera
        local shown = self.camera ~= nil and monster.place ~= nil
        bar:SetTarget(shown and monster.entity.HeadBarTransfrom or nil)
        if shown then bar:Show() else bar:Hide() end
        bar:SetCurMax(monster.life, Monster.LIFE, false, true)
    end
end

--- In a new scene, seen through `camera`; the boars live round `spawn`, or with none, are away.
--- The server walks them round their homes for a while, when the player is in the world; then
--- they wander on their own.
function Fight:Arrive(camera, spawn)
    self.camera = camera
    net.onPosition = function(id, x, z) self:Follow(id, x, z) end
    for index, monster in ipairs(self.monsters) do
        local home = spawn and spawn + Fight.BOARS[index].home
        monster:StandAt(home)
        if home then net.patrol(monster.id, home.x, home.z) end
    end
    for _, channel in ipairs(self.hud.sceneNode:GetComponentsInChildren(Ft_HUDText, true)) do
        channel.SceneCamera, channel.UiCamera = camera, self.uiCamera
        -- A channel drops texts while its template loads: an empty one starts the load.
        self:Float(channel.nName, "", Hero.id)
    end
    self:TrackBars()
end

--- A place that the server sent for a boar.
function Fight:Follow(id, x, z)
    for _, monster in ipairs(self.monsters) do
        if monster.id == id and monster.place then monster:Follow(x, monster.place.y, z) end
    end
end

function Fight:ShowLife(monster)
    local bar = self.bars[monster]
    if bar then bar:SetCurMax(monster.life, Monster.LIFE, true, false) end
end

--- A number over an entity's head: on the channel "damage", "heal" or "exp".
function Fight:Float(channel, text, id, cross)
    self.hud:Create(channel, text, id, 1, cross or 0, "")
end

--- The live boar nearest the hero, and how far it is.
function Fight:Nearest()
    local at, nearest, distance = self.hero:Position(), nil, math.huge
    for _, monster in ipairs(self.monsters) do
        if monster:IsAlive() then
            local apart = Vector3.Distance(at, monster:Position())
            if apart < distance then nearest, distance = monster, apart end
        end
    end
    return nearest, distance
end

--- A swing at `target`, or at the nearest boar; a boar out of reach is walked up to first.
function Fight:Attack(target)
    if self.swing or self.hero.jump then return end
    local distance
    if target then
        distance = Vector3.Distance(self.hero:Position(), target:Position())
    else
        target, distance = self:Nearest()
    end
    if not target or not target:IsAlive() or distance > SIGHT then
        -- A swing at the air.
        self.hero:Attack(self.hero:Position() + self.hero.entity.transfrom.forward)
        return
    end
    self.blows = self.blows + 1
    local isBolt = self.blows % BOLT_EVERY == 0
    if not isBolt and distance > REACH then
        self.chase = target
        self.hero:WalkTo(target:Position())
        return
    end
    self:Swing(target, isBolt)
end

--- A swing at a boar in reach, which stands its ground meanwhile rather than walk out of the blow.
function Fight:Swing(target, isBolt)
    self.hero:Attack(target:Position())
    target:Hold(SWING)
    self.swing = { target = target, left = SWING, isBolt = isBolt }
end

--- The blow or the bolt at the end of a swing.
function Fight:Strike(swing)
    local hero, target = self.hero, swing.target
    local hand = hero.agent:GetBone(XSCreateStoryAvatar.AvatarPartType.Body, "Hand.R")
    if not swing.isBolt then
        self:Spark(hero.entity, "fx_slash.preset", hand)
        if target:IsAlive() and Vector3.Distance(hero:Position(), target:Position()) <= REACH + 0.5 then
            self:Wound(target, BLOW)
        end
        return
    end
    local from = hand and hand.position or hero:Position() + Vector3(0, 1.2, 0)
    local bolt = XGame.Fight.BezierFlyEffect()
    bolt:LoadRes("fx_bolt.preset", nil)
    -- In the hand before it shows, so that its sparks start there.
    bolt.transfrom.position = from
    bolt.speed, bolt.accelerat, bolt.lookAtDir = BOLT_SPEED, BOLT_QUICKENING, true
    bolt:SetBezierOffsetPos(nil, { Vector3(0, BOLT_BOW, 0) })
    bolt:SetBezierCorner2(from, target:Centre())
    self.bolts[#self.bolts + 1] = { effect = bolt, target = target }
end

--- An effect on an entity's bone that goes back to its pool after a moment.
function Fight:Spark(entity, asset, bone)
    local key = entity.effectAgent:LoadEtfRes(asset, bone, nil, false, true)
    self.sparks[#self.sparks + 1] = { agent = entity.effectAgent, key = key, left = SPARK_SECONDS }
end

--- Damage to a boar, with its number; a death gives experience and heals the hero.
function Fight:Wound(target, damage)
    local from = self.hero:Position()
    -- Off to the side away from the hero on the screen, while the experience rises straight up.
    local side = self.camera and self.camera:WorldToScreenPoint(target:Position()).x -
        self.camera:WorldToScreenPoint(from).x or 1
    self:Float("damage", "-" .. damage, target.id, side)
    if not target:Hit(damage, from) then return end
    self.experience = self.experience + EXPERIENCE
    self:Float("exp", "EXP +" .. EXPERIENCE, target.id)
    if self.heroLife < HERO_LIFE then
        self.heroLife = math.min(HERO_LIFE, self.heroLife + HEALING)
    end
    self:Float("heal", "+" .. HEALING, Hero.id, 1)
end

--- Moves the flights on, and lands the ones that arrive.
function Fight:StepBolts(delta, now)
    if #self.bolts == 0 then return end
    local flying = {}
    for _, bolt in ipairs(self.bolts) do
        if bolt.effect:UpdateBz(delta, now) then
            self:Spark(bolt.target.entity, "fx_burst.preset", nil)
            if bolt.target:IsAlive() then self:Wound(bolt.target, BOLT) end
            bolt.effect:Dispose()
        else
            flying[#flying + 1] = bolt
        end
    end
    self.bolts = flying
end

function Fight:StepSparks(delta)
    if #self.sparks == 0 then return end
    local lit = {}
    for _, spark in ipairs(self.sparks) do
        spark.left = spark.left - delta
        if spark.left > 0 then lit[#lit + 1] = spark else spark.agent:RemoveEtfRes(spark.key) end
    end
    self.sparks = lit
end

--- A frame of the fight, on its clock.
function Fight:Step(delta, now)
    local stick = self.page.stick
    self.hero:Steer(Engine.Input.GetAxis(stick.horizontalAxisName), Engine.Input.GetAxis(stick.verticalAxisName))
    self.hero:Step(delta)
    for _, monster in ipairs(self.monsters) do monster:Step(delta, now) end
    if self.chase then
        local target = self.chase
        if not target:IsAlive() then
            self.chase = nil
        elseif Vector3.Distance(self.hero:Position(), target:Position()) <= REACH then
            self.chase = nil
            self:Swing(target, false)
        elseif not self.hero.entity.moveAgent.IsMoveing then
            -- It has walked on meanwhile.
            self.hero:WalkTo(target:Position())
        end
    end
    if self.swing then
        self.swing.left = self.swing.left - delta
        if self.swing.left <= 0 then
            local swing = self.swing
            self.swing = nil
            self:Strike(swing)
        end
    end
    self:StepBolts(delta, now)
    self:StepSparks(delta)
end

function Fight:Destroy()
    if current == self then current = nil end
    net.onPosition = nil
    self.isGone = true
    for _, bolt in ipairs(self.bolts) do bolt.effect:Dispose() end
    for _, spark in ipairs(self.sparks) do spark.agent:RemoveEtfRes(spark.key) end
    for _, bar in pairs(self.bars) do bar:SetTarget(nil) end
    XGame.Scene.EntityHeadManager.instance:Stop()
    for _, monster in ipairs(self.monsters) do monster:Destroy() end
    self.hero:Destroy()
    self.canvas:Destroy()
end

return Fight
