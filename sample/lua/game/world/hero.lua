--- The hero as a fight entity: a body on the shared skeleton, a head, a weapon hung from the right
--- hand and wings whose tips leave trails at the higher quality levels, playing the idle, run,
--- attack and hit clips through its animation. It walks by the stick relative to the camera, or
--- to a tapped place along the navigation mesh, and jumps through the gates it touches.
--- Parts change while it stands; the body's skeleton, and so the pose and the clip, stay.
local Hero = {}
Hero.__index = Hero

local Part = XSCreateStoryAvatar.AvatarPartType
local Vector3 = Engine.Vector3

Hero.weapons = { "hero_weapon.preset", "hero_axe.preset" }
local WINGS = "hero_wings.preset"
--- The dyes, as the avatar reads them: red, green, blue and strength, in hex.
Hero.dyes = {
    { clothes = "", baldric = "", metal = "" },
    { clothes = "2f6fd8ff", baldric = "3a2a1cff", metal = "e8e8f0ff" },
    { clothes = "3c8c3aff", baldric = "6b3b1eff", metal = "f0c040ff" },
    { clothes = "2a2430ff", baldric = "8a1c1cff", metal = "b0b8c8ff" },
}
--- The tint of the see-through look.
local GLASS = Engine.Color(0.55, 0.8, 1, 0.45)
--- Its clips, each filling the state of the controller named after the clip's last "_".
local CONTROLLER, CLIPS = "hero_fight.controller", "hero_idle+hero_run+hero_attack+hero_hit"
--- Units a second, and the height of the controller's capsule centre.
local SPEED, WAIST = 6, 1.1
--- A jump through a gate: its length in seconds and its highest point above the straight line.
local JUMP_SECONDS, JUMP_HEIGHT = 0.7, 1.6

--- The combined id under which the hero's head anchor is known to the floating texts.
Hero.id = "hero"

--- Builds the hero as the local player's entity; its parts load over the next frames.
function Hero.new()
    local entity = XGame.Scene.GameEntity("Hero")
    -- Type 0: the local player, whose small parts carry effects only at the higher levels.
    entity:InitByLua("Hero", 0, Hero.id)
    entity:Live(true)
    local agent = entity.avatarAgent
    agent:ShowModel(1)
    local self = setmetatable({ entity = entity, node = entity.sceneNode, agent = agent,
                                avatar = agent:GetCurAvatar(), weapon = 1, dye = 1, look = "plain" }, Hero)
    XAvatar.main = self.avatar
    agent:LoadAnimAndPartAsync(CONTROLLER, "", CLIPS, Part.Body, "hero_skl.preset", "hero_body.preset", -1, nil,
        function() self:Bodied() end)
    agent:LoadPartAsyncLua(Part.Head, nil, "hero_head.preset", Part.Body, nil, nil)
    agent:LoadPartAsyncLua(Part.RWeapon, nil, Hero.weapons[1], Part.Body, "Hand.R", nil)
    agent:LoadPartAsyncLua(Part.Wings, nil, WINGS, Part.Body, nil, nil)

    local moves = entity.moveAgent
    moves.MoveSpeed = SPEED
    moves:CreatCharacterCtrl(nil).center = Vector3(0, WAIST, 0)
    moves.OnBeginMove = function() self:Play("run") end
    moves.OnEndMove = function() self:Play("idle") end
    XGame.Scene.ETBoundAgent.SetFouceTarget(entity.transfrom)
    self.jumps = entity:GetSkipAgent(function() self:Leap() end, function() self:Leap() end)
    return self
end

--- Once the body stands: the floating texts rise from over its head.
function Hero:Bodied()
    self.isBodied = true
    self.entity:UpdateHUDTextBone(Part.Body, "Head")
    self:Play(self.entity.moveAgent.IsMoveing and "run" or "idle")
end

--- Goes to a state of the controller: "idle", "run", "attack" or "hit".
function Hero:Play(state, fade)
    local animator = self.isBodied and self.entity.aimAgent and self.entity.aimAgent.animator
    if animator then animator:CrossFade(state, fade or 0.12) end
end

function Hero:Position()
    return self.entity.transfrom.position
end

--- Stands still at `at`, facing `yaw` degrees.
function Hero:StandAt(at, yaw)
    if self.jump then self.jump.agent:StopJump() end
    self.jump = nil
    self.entity.moveAgent:Stop(false)
    self.entity:SetPosition(at.x, at.y, at.z, false)
    self.entity.transfrom.eulerAngles = Vector3(0, yaw, 0)
end

--- Walks by the stick's tilt, relative to the camera; no tilt stops the walk.
function Hero:Steer(x, y)
    local moves = self.entity.moveAgent
    if self.jump or (x == 0 and y == 0 and not moves.isvkMove) then return end
    moves:VSKeyBoardMove(x, y)
end

--- Walks to the place along the navigation mesh, round what stands in the way.
function Hero:WalkTo(place)
    if self.jump then return end
    self.entity.moveAgent:NavFindMove(place)
end

--- The jump that a gate or a link started: a curve from here to its landing point, after which
--- the movement is let go again.
function Hero:Leap()
    local jumps = self.jumps
    local from, to = self:Position(), jumps.endPos
    self.entity.moveAgent:Stop(false)
    self.jump = { from = from, to = to, time = 0, agent = jumps }
    self:Play("attack", 0.05)
end

--- Steps a jump under way, on the fight clock.
function Hero:Step(delta)
    local jump = self.jump
    if not jump then return end
    jump.time = math.min(jump.time + delta, JUMP_SECONDS)
    local t = jump.time / JUMP_SECONDS
    local at = Vector3.Lerp(jump.from, jump.to, t)
    self.entity:SetPosition(at.x, at.y + JUMP_HEIGHT * 4 * t * (1 - t), at.z, false)
    if t < 1 then return end
    self.jump = nil
    jump.agent:StopJump()
    self:Play("idle")
end

function Hero:Part(type)
    return self.avatar:GetPart(type)
end

--- True once every part asked for is in place and bound.
function Hero:IsDressed()
    if not self.isBodied then return false end
    for _, part in pairs(self.avatar.avatarParts) do
        if part.meshAsset ~= "" and part.doneMeshPath ~= part.meshAsset then return false end
        if part.skeletonAsset ~= "" and part.doneSkeletonPath ~= part.skeletonAsset then return false end
    end
    return true
end

function Hero:NextWeapon()
    self.weapon = self.weapon % #Hero.weapons + 1
    self:Part(Part.RWeapon).meshAsset = Hero.weapons[self.weapon]
end

function Hero:HasWings()
    return self:Part(Part.Wings).meshAsset ~= ""
end

function Hero:ToggleWings()
    self:Part(Part.Wings).meshAsset = not self:HasWings() and WINGS or nil
end

function Hero:NextDye()
    self.dye = self.dye % #Hero.dyes + 1
    local dye = Hero.dyes[self.dye]
    local color = XAvatar.AvatarColor()
    color.clothesColor, color.baldricColor, color.metalColor = dye.clothes, dye.baldric, dye.metal
    self.avatar.avatarColor = color
    self.avatar:Update_Avatar_Color()
end

--- "plain", "grey", "xray" or "glass"; asking for the look in place goes back to plain.
function Hero:SetLook(look)
    if look == self.look then look = "plain" end
    if self.look == "glass" then self.avatar:Aphla_exit() end
    self.avatar:SetGrey(look == "grey")
    self.avatar:SetXray(look == "xray")
    if look == "glass" then self.avatar:Aphla_two(GLASS) end
    self.look = look
end

--- A light of the hero's own in place of the sun's: `rays` is the way it shines.
function Hero:Light(rays, color)
    self.agent:SetCustomLight(true, rays, color)
end

function Hero:Destroy()
    if XAvatar.main == self.avatar then XAvatar.main = nil end
    -- The agents outlive the entity in its pool: they must not keep this page's functions.
    local moves = self.entity.moveAgent
    moves.OnBeginMove, moves.OnEndMove = nil, nil
    self.jumps.LaunghJump, self.jumps.LaunghJump2 = nil, nil
    XGame.Scene.ETBoundAgent.SetFouceTarget(nil)
    self.entity:CSClean()
end

--- A swing of the weapon toward `place`, after which the controller goes back to the idle.
function Hero:Attack(place)
    if self.jump then return end
    local at = self:Position()
    self.entity.moveAgent:Stop(false)
    self.entity.transfrom:LookAt(Vector3(place.x, at.y, place.z))
    self:Play("attack", 0.05)
end

return Hero
