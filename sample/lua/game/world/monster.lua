--- A boar of the field as a fight entity: it wanders round its home along the navigation mesh, or
--- walks after the positions that the server sends for it. Blows flash it, knock it back and up
--- and lower its head bar; the last one kills it, and it dissolves, gives its experience and
--- comes back home a while later.
local Assets = AssetManagement.AssetUtility
local Vector3 = Engine.Vector3

local Monster = {}
Monster.__index = Monster

Monster.LIFE = 100
local FLASH_POWER, FLASH_SECONDS = 0.9, 0.18
local EDGE = Engine.Color(1, 0.55, 0.12, 1)
--- From its death to its return; the dissolve itself takes two seconds.
local RETURN_SECONDS = 3.5
--- How far from home it wanders, how fast, and how long it stands between walks.
local WANDER_RADIUS, WANDER_SPEED, WANDER_REST = 3.5, 2.2, 3
--- A knock-back: its seconds, distance a second and slowing; a knock-up: rising speed, its slowing, the
--- fall's speed and quickening, the hover at the top, and its angle from the ground (straight up).
local BACK_SECONDS, BACK_SPEED, BACK_SLOWING = 0.25, 7, -28
local UP_SPEED, UP_SLOWING, DOWN_SPEED, DOWN_QUICKENING, HOVER, UPWARD = 6, -30, 0, 40, 0.05, 90
--- The part of its head anchor above its feet.
local HEAD = 1.2

--- Loads a boar facing `yaw` degrees, known to the server and the floating texts as `id`; it lives
--- where it is stood.
function Monster.new(id, yaw)
    local entity = XGame.Scene.GameEntity("Boar")
    -- Type 2: a monster.
    entity:InitByLua("Boar", 2, id)
    -- Each its own way round, and its own pauses, by the number in its id.
    local number = tonumber(id:match("%d+$")) or 1
    local self = setmetatable({ id = id, entity = entity, yaw = yaw, life = Monster.LIFE, isDead = false,
                                followed = 0, rest = WANDER_REST * (0.4 + (number % 3) * 0.3), turn = number * 2 },
                              Monster)
    entity.transfrom.eulerAngles = Vector3(0, yaw, 0)
    entity.HeadBarTransfrom.localPosition = Vector3(0, HEAD, 0)
    local moves = entity.moveAgent
    moves.MoveSpeed = WANDER_SPEED
    moves.OnBeginMove = function() self:Play("run", 0.15) end
    moves.OnEndMove = function() self:Play("idle", 0.2) end
    local loader = Assets.LoadAsset("monster.preset", Engine.SceneNode)
    loader.onComplete:Add(function()
        if loader.Error then return XLogger.ERROR("monster: " .. loader.Error) end
        if self.isGone then return end
        self:Arrive(loader:Instantiate(entity.transfrom))
    end)
    return self
end

function Monster:Arrive(body)
    self.body = body
    body.transform.localPosition, body.transform.localEulerAngles = Vector3.zero, Vector3.zero
    -- Its meshes too, which cameras that leave the entities out (a cut-scene's) then pass over.
    local entityLayer = Engine.Layers.Find("Entity")
    for _, node in ipairs(body:GetComponentsInChildren(Engine.Transform, true)) do
        node.sceneNode.layer = entityLayer
    end
    -- What a tap's ray meets: the boar's body, snout to tail.
    local box = body:AddComponent(Engine.BoxCollider)
    box.center, box.size = Vector3(0, 0.5, 0.1), Vector3(0.9, 1.1, 1.8)
    self.animation = body:GetComponent(Engine.Animation)
    self.pose = Monster.Pose(body.transform:Find("Root"))
    local renderer = body:GetComponentInChildren(Engine.SkinnedMeshRenderer)
    self.flash = XGame.Scene.EtReflectiveAgent()
    self.flash.renderer = renderer
    self.dissolve = XGame.Scene.EtDeadDissolveAgent()
    self.dissolve.renderer = renderer
    if self.place then self:StandAt(self.place) end
end

function Monster:IsHit(hit)
    return self.body ~= nil and hit.collider ~= nil and hit.collider.sceneNode == self.body
end

function Monster:IsAlive()
    return self.body ~= nil and self.isLive and not self.isDead
end

function Monster:Position()
    return self.entity.transfrom.position
end

--- Where blows and bolts aim: the middle of its body.
function Monster:Centre()
    return self:Position() + Vector3(0, 0.55, 0)
end

function Monster:Play(clip, fade)
    if self.animation and not self.isDead then self.animation:CrossFade(clip, fade) end
end

--- A blow of `damage` from `from`: a flash and a flinch, thrown back and up, or on the last of its
--- life, death. Returns whether this blow killed it.
function Monster:Hit(damage, from)
    if not self:IsAlive() then return false end
    self.life = math.max(0, self.life - damage)
    if self.onLife then self.onLife(self) end
    self.isFollowing = false
    self.entity.moveAgent:Stop(false)
    local away = self:Position() - from
    away.y = 0
    away = away.lengthSquared > 1e-4 and away.normalized or Vector3.forward
    self.entity.transfrom:LookAt(self:Position() - away)
    local motions = self.entity.motionAgent
    motions:GetScript(1):BeatBack(away, BACK_SECONDS, BACK_SPEED, BACK_SLOWING)
    motions:GetScript(2):BeatFly(UP_SPEED, UP_SLOWING, DOWN_SPEED, DOWN_QUICKENING, HOVER, 1, UPWARD)
    if self.life > 0 then
        self.flash:PlayHitWither(FLASH_POWER, FLASH_SECONDS)
        self.animation:CrossFade("hit", 0.05)
        self.rest = WANDER_REST
        return false
    end
    self.isDead = true
    self.flash:CanelReflective()
    self.animation:CrossFade("die", 0.1)
    self.dissolve:PlayDissovle(EDGE)
    self.comeBack = RETURN_SECONDS
    return true
end

--- The bones' local placements, to stand up again from: the idle keys fewer bones than the death.
function Monster.Pose(root)
    local pose = {}
    for _, bone in ipairs(root.sceneNode:GetComponentsInChildren(Engine.Transform)) do
        pose[#pose + 1] = { bone = bone, position = bone.localPosition, rotation = bone.localRotation }
    end
    return pose
end

--- Back at home with its whole life, standing.
function Monster:Revive()
    self.comeBack = nil
    for _, rest in ipairs(self.pose) do
        rest.bone.localPosition, rest.bone.localRotation = rest.position, rest.rotation
    end
    self.dissolve:Reset()
    self.life, self.isDead, self.rest = Monster.LIFE, false, WANDER_REST
    self.entity.motionAgent:Reset()
    self:Place(self.place)
    self.animation:Play("idle")
    if self.onLife then self.onLife(self) end
end

--- Stands still for `seconds` at least, as when a blow is coming.
function Monster:Hold(seconds)
    if not self:IsAlive() then return end
    self.isFollowing = false
    self.entity.moveAgent:Stop(false)
    self.rest = math.max(self.rest, seconds)
end

--- A position from the server, walked to along the navigation mesh, round the rocks and crates
--- that stand between; one inside a prop is walked to the nearest place beside it.
function Monster:Follow(x, y, z)
    if not self:IsAlive() then return end
    self.isFollowing, self.followed = true, self.followed + 1
    self.entity.moveAgent:NavFindMove(Vector3(x, y, z))
end

--- Steps its looks, its wandering and its return on the fight clock.
function Monster:Step(delta, now)
    if not (self.body and self.isLive) then return end
    self.flash:Update(delta, now)
    self.dissolve:Update(delta, now)
    if self.comeBack then
        self.comeBack = self.comeBack - delta
        if self.comeBack <= 0 then self:Revive() end
        return
    end
    -- A flinch, once over, gives way to the idle again.
    if not (self.animation:IsPlaying("hit") or self.animation:IsPlaying("idle") or self.animation:IsPlaying("run")) then
        self.animation:CrossFade("idle", 0.2)
    end
    if self.entity.moveAgent.IsMoveing then return end
    -- The server's walk is over.
    self.isFollowing = false
    self.rest = self.rest - delta
    if self.rest > 0 then return end
    self.rest = WANDER_REST
    -- Round its home by turns, as far out each time: the same walk on every run.
    self.turn = self.turn + 1
    local angle = self.turn * 2.4
    local offset = Vector3(math.cos(angle), 0, math.sin(angle)) * WANDER_RADIUS
    self.entity.moveAgent:NavFindMove(self.place + offset)
end

--- Places it at home, or with none, takes it away.
function Monster:Place(at)
    local entity = self.entity
    entity.moveAgent:Stop(false)
    entity:SetPosition(at.x, at.y, at.z, false)
    entity.transfrom.eulerAngles = Vector3(0, self.yaw, 0)
end

--- Stands it at the place and lets it live there, or with none, takes it away.
function Monster:StandAt(place)
    self.place = place
    if not self.body then return end
    if place and not self.isLive then
        self.entity:Live(true)
        self.isLive = true
    elseif not place and self.isLive then
        self.entity:Dead()
        self.isLive = false
    end
    if place then self:Place(place) end
end

function Monster:Destroy()
    self.isGone = true
    -- The agent outlives the entity in its pool: it must not keep this page's functions.
    local moves = self.entity.moveAgent
    moves.OnBeginMove, moves.OnEndMove = nil, nil
    if self.body then
        self.flash:Clean()
        self.dissolve:Clean()
        -- The entity's node goes back to its pool, bare.
        Assets.DestroyAsset(self.body)
    end
    self.entity:CSClean()
end

return Monster
