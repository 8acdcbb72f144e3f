--- The hero as an avatar: a body on the shared skeleton, a head, a weapon hung from the right hand
--- and wings whose tips leave trails at the higher quality levels, idling on the avatar's clips.
--- Parts change while it stands; the body's skeleton, and so the pose and the clip, stay.
local Hero = {}
Hero.__index = Hero

local Part = XSCreateStoryAvatar.AvatarPartType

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

--- Builds the hero under a new node named "Hero"; its parts load over the next frames.
function Hero.new()
    local node = Engine.SceneNode("Hero")
    local avatar = node:AddComponent(XAvatar)
    -- The local player's own hero: its small parts carry effects only at the higher levels.
    avatar.entityType = 0
    XAvatar.main = avatar
    local body = avatar:AddPart(Part.Body, "hero_skl.preset", "hero_body.preset")
    body.animatorControllerAssetName = "hero.controller"
    -- Idle and run fill the motion slots; the attack goes to the action slot.
    body.ationNames = { "idle", "run", "action", "attack" }
    avatar:AddPart(Part.Head, nil, "hero_head.preset", Part.Body)
    avatar:AddPart(Part.RWeapon, nil, Hero.weapons[1], Part.Body, "Hand.R")
    avatar:AddPart(Part.Wings, nil, WINGS, Part.Body)
    return setmetatable({ node = node, avatar = avatar, weapon = 1, dye = 1, look = "plain" }, Hero)
end

function Hero:Part(type)
    return self.avatar:GetPart(type)
end

--- True once every part asked for is in place and bound.
function Hero:IsDressed()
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
    self.avatar:SetCustomLight(true, rays, color)
end

function Hero:Destroy()
    if XAvatar.main == self.avatar then XAvatar.main = nil end
    self.node:Destroy()
end

--- A swing of the weapon, after which the controller goes back to the idle.
function Hero:Attack()
    self:Part(Part.Body):PlayAnim("action", "", "")
end

return Hero
