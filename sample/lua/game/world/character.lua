--- The character page over the world: the world stops behind it as a blurred still, and the hero,
--- dressed as it is, stands on a small stage of its own that a drag turns round. The stage is a
--- showcase from the pool, given back when the page closes.
local Character = {}
Character.__index = Character

local Part = XSCreateStoryAvatar.AvatarPartType
local XGUIAvatar = XGUI.XGUIAvatar

local STAGE = "character_stage.preset"
--- The layer of showcases, which the stage's light keeps to and the world's sun leaves alone.
local SHOWCASE_LAYER = "UIModel"
--- The hero's parts as the showcase hangs them: each on the body, the weapon in the right hand.
local PARTS = {
    { type = Part.Body },
    { type = Part.Head, attach = Part.Body },
    { type = Part.RWeapon, attach = Part.Body, bone = "Hand.R" },
    { type = Part.Wings, attach = Part.Body },
}
--- The hero's own light on the stage: from the front, over the stage camera's shoulder, down and to
--- the side in degrees, and how bright; the stage's ambient light fills in the shade.
local LIGHT_PITCH, LIGHT_YAW, LIGHT = 35, 25, Engine.Color(0.95, 0.92, 0.86, 1)
--- How the still is blurred: at half the screen, shifted down once more, over a few passes.
local BLUR_DOWNSAMPLE, BLUR_ITERATIONS, BLUR_SIZE = 1, 3, 2

--- The page for the world page, which gives it its overlay (`character`, `still`, `stageImage`,
--- `closeButton`), the follow camera whose view it stills and the hero it shows.
function Character.new(page)
    local self = setmetatable({ page = page }, Character)
    local resolution = page.camera.mcamera.sceneNode:AddComponent(CameraResolution)
    resolution.downsample, resolution.blurIterations, resolution.blurSize =
        BLUR_DOWNSAMPLE, BLUR_ITERATIONS, BLUR_SIZE
    self.resolution = resolution
    page.closeButton.onClick:Add(function() self:Close() end)
    return self
end

function Character:IsOpen()
    return self.shown ~= nil
end

function Character:Open()
    if self.shown then return end
    local page = self.page
    page.character:SetActive(true)
    local resolution = self.resolution
    resolution.rawImage = page.still
    resolution.isCapture = true
    local shown = XGUIAvatar.Get()
    self.shown = shown
    shown.texDescriptor = Engine.RenderTextureDescriptor(0, 0, Engine.RenderTextureFormat.ARGB32, 24)
    shown.rawImage = page.stageImage
    shown:SetAnimations({ "hero_idle" })
    shown.xAvatar:SetCustomLight(true, Engine.Quaternion.Euler(LIGHT_PITCH, LIGHT_YAW, 0) * Engine.Vector3.forward,
        LIGHT)
    shown:UpdateLightLayer(SHOWCASE_LAYER)
    shown.onSceneLoadFinish = function() shown.cameraActive = true end
    shown.sceneAssetName = STAGE
    shown.xAvatar.avatarColor = self.page.avatar.avatar.avatarColor
    self:Dress()
end

--- Gives the showcase the hero's parts as they are now, in its dye: its weapon, its wings if it
--- wears them.
function Character:Dress()
    local avatar = self.page.avatar.avatar
    for _, each in ipairs(PARTS) do
        local part = avatar:GetPart(each.type)
        local mesh = part and part.doneMeshPath
        if mesh and mesh ~= "" then
            local info = XGUIAvatar.AvatarPartInfo()
            info.partType, info.meshAssetName = each.type, mesh
            info.sklAssetName = part.doneSkeletonPath or ""
            info.attachPartType, info.attachBoneName = each.attach or Part.None, each.bone or ""
            self.shown:SetAvatarInfo(info)
        end
    end
end

--- The world moves again behind, and the showcase goes back to its pool.
function Character:Close()
    local shown = self.shown
    if not shown then return end
    self.shown = nil
    shown.onSceneLoadFinish = nil
    XGUIAvatar.Release(shown)
    self.resolution.isCapture = false
    self.page.character:SetActive(false)
end

function Character:Destroy()
    self:Close()
end

return Character
