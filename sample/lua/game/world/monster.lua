--- A boar that stands in the field: a tap flashes it and makes it flinch, the third one kills it,
--- and it dissolves and comes back a few seconds later.
local Assets = AssetManagement.AssetUtility
local Vector3 = Engine.Vector3

local Monster = {}
Monster.__index = Monster

local LIVES = 3
local FLASH_POWER, FLASH_SECONDS = 1.6, 0.18
local EDGE = Engine.Color(1, 0.55, 0.12, 1)
--- From its death to its return; the dissolve itself takes two seconds.
local RETURN_SECONDS = 4

--- Loads the boar, to stand turned by `yaw` degrees where it is told.
function Monster.new(yaw)
    local self = setmetatable({ hits = 0, isDead = false }, Monster)
    local loader = Assets.LoadAsset("monster.preset", Engine.SceneNode)
    loader.onComplete:Add(function()
        if loader.Error then return XLogger.ERROR("monster: " .. loader.Error) end
        if self.isGone then return end
        self:Arrive(loader:Instantiate(), yaw)
    end)
    return self
end

function Monster:Arrive(node, yaw)
    self.node = node
    node:KeepAcrossLoads()
    node.transform.eulerAngles = Vector3(0, yaw, 0)
    node.layer = Engine.Layers.Find("Entity")
    -- What a tap's ray meets: the boar's body, snout to tail.
    local box = node:AddComponent(Engine.BoxCollider)
    box.center, box.size = Vector3(0, 0.5, 0.1), Vector3(0.7, 1, 1.7)
    self.animation = node:GetComponent(Engine.Animation)
    self.rest = Monster.Pose(node.transform:Find("Root"))
    local renderer = node:GetComponentInChildren(Engine.SkinnedMeshRenderer)
    self.flash = XGame.Scene.EtReflectiveAgent()
    self.flash.renderer = renderer
    self.dissolve = XGame.Scene.EtDeadDissolveAgent()
    self.dissolve.renderer = renderer
    self.timer = TimerManager.AddFrame(function() self:Step() end, 1)
    self:StandAt(self.place)
end

function Monster:IsHit(hit)
    return self.node ~= nil and hit.collider ~= nil and hit.collider.sceneNode == self.node
end

--- A blow: a flash and a flinch, or on the last life, death.
function Monster:Hit()
    if not self.node or self.isDead then return end
    self.hits = self.hits + 1
    if self.hits < LIVES then
        self.flash:PlayHitWither(FLASH_POWER, FLASH_SECONDS)
        self.animation:CrossFade("hit", 0.05)
        return
    end
    self.isDead = true
    self.flash:CanelReflective()
    self.animation:CrossFade("die", 0.1)
    self.dissolve:PlayDissovle(EDGE)
    self.comeBack = TimerManager.AddTimer(function() self:Revive() end, RETURN_SECONDS, 1)
end

--- The bones' local placements, to stand up again from: the idle keys fewer bones than the death.
function Monster.Pose(root)
    local pose = {}
    for _, bone in ipairs(root.sceneNode:GetComponentsInChildren(Engine.Transform)) do
        pose[#pose + 1] = { bone = bone, position = bone.localPosition, rotation = bone.localRotation }
    end
    return pose
end

function Monster:Revive()
    self.comeBack = nil
    for _, rest in ipairs(self.rest) do
        rest.bone.localPosition, rest.bone.localRotation = rest.position, rest.rotation
    end
    self.dissolve:Reset()
    self.hits, self.isDead = 0, false
    self.animation:Play("idle")
end

function Monster:Step()
    if not self.node.activeInHierarchy then return end
    -- The fight clock: unscaled while time runs fast.
    local Time = Engine.Time
    local fast = Time.scale > 1
    local now, delta = fast and Time.unscaledNow or Time.now, fast and Time.unscaledDelta or Time.delta
    self.flash:Update(delta, now)
    self.dissolve:Update(delta, now)
    -- A flinch, once over, gives way to the idle again.
    if not self.isDead and not self.animation:IsPlaying("hit") and not self.animation:IsPlaying("idle") then
        self.animation:CrossFade("idle", 0.2)
    end
end

--- Stands it at the place, or with none, takes it away.
function Monster:StandAt(place)
    self.place = place
    if not self.node then return end
    if place then self.node.transform.position = place end
    self.node:SetActive(place ~= nil)
end

function Monster:Destroy()
    self.isGone = true
    if not self.node then return end
    TimerManager.DelTimer(self.timer)
    if self.comeBack then TimerManager.DelTimer(self.comeBack) end
    self.flash:Clean()
    self.dissolve:Clean()
    Assets.DestroyAsset(self.node)
end

return Monster
