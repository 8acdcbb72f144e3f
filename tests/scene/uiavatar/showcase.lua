-- Showcase stages and the avatar tests' hero, installed as a game ships them.
local showcase = {}

local avatar = dofile(testFolder .. "/../avatar/avatar.lua")
showcase.avatar = avatar

local Vector3 = Engine.Vector3

--- A stage whose camera clears to `background` and looks at the avatar's anchor from 4 m, framed
--- by a box `height` high.
local function stage(background, height, extra)
    return ([[{"components": [{"type": "BoundsObject", "bounds": {"center": [0, 1, 0], "extents": [2, %s, 2]}}],
      "children": [
        {"name": "Camera", "position": [0, 1, -4],
         "components": [{"type": "Camera", "backgroundColor": [%s, 1], "fieldOfView": 40}]},
        {"name": "Avatar", "position": [0, 0, 0], "rotation": [0, 30, 0]},
        {"name": "ShadowPlane", "position": [0, 0, 0], "scale": [4, 0.02, 4]},
        {"name": "BackgroundRenderer", "components": [{"type": "SpriteRenderer"}]}%s
    ]}]]):format(height / 2, background, extra or "")
end

avatar.files["stage_blue.preset"] = stage("0, 0, 1", 2)
avatar.files["stage_red.preset"] = stage("1, 0, 0", 3)
avatar.files["stage_water.preset"] = stage("0, 0, 1", 2, [[,
        {"name": "Pond", "children": [{"name": "Water", "components": [{"type": "Water"}]}]}]])
avatar.files["stage_bare.preset"] = [[{"children": [{"name": "Avatar"}]}]]
avatar.files["ui_kestrinbeijing.preset"] = [[{"children": [
    {"name": "avatar_pos", "position": [0, 0, 0]},
    {"name": "Rock", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]}
]}]]

function showcase.install()
    avatar.files["UIModeCtrl.controller"] = avatar.files["AvatarCtrl.controller"]
    avatar.install()
end

--- A raw image of that size, in the middle of a new overlay canvas.
function showcase.image(x, width, height)
    local node = makeBox(makeCanvas(), "Showcase", x or 0, 0, width or 200, height or 200, Engine.RawImage)
    return node:GetComponent(Engine.RawImage)
end

--- A showcase from the pool on the stage, shown in `image` (when given), its camera on. Unless
--- `plain`, the script gives the texture's format first.
function showcase.get(stageName, image, plain)
    local shown = XGUI.XGUIAvatar.Get()
    if not plain then
        shown.texDescriptor = Engine.RenderTextureDescriptor(0, 0, Engine.RenderTextureFormat.ARGB32, 24)
    end
    if image then shown.rawImage = image end
    shown.sceneAssetName = stageName
    waitUntil(function() return shown.isSceneLoadComplete end)
    shown.cameraActive = true
    return shown
end

--- Dresses the showcase's main avatar in the hero's body and head, and waits for both.
function showcase.dress(shown)
    local info = XGUI.XGUIAvatar.AvatarPartInfo()
    info.partType, info.sklAssetName, info.meshAssetName = avatar.Body, "hero_skl.preset", "hero_body.preset"
    shown:SetAvatarInfo(info)
    info = XGUI.XGUIAvatar.AvatarPartInfo()
    info.partType, info.meshAssetName, info.attachPartType = avatar.Head, "hero_head.preset", avatar.Body
    shown:SetAvatarInfo(info)
    for _, type in ipairs({ avatar.Body, avatar.Head }) do
        avatar.await(shown.xAvatar:GetPart(type))
    end
    step()
end

--- The pixel at the centre of a raw image, and one near its lower left corner.
function showcase.spots(image, picture)
    local centre = screenPointOf(image)
    local corner = centre - Engine.Vector2(90, 90)
    return picture:GetPixel(math.floor(centre.x), math.floor(centre.y)),
        picture:GetPixel(math.floor(corner.x), math.floor(corner.y))
end

function showcase.near(a, b)
    return math.abs(a.r - b.r) + math.abs(a.g - b.g) + math.abs(a.b - b.b) < 0.05
end

showcase.Vector3 = Vector3
return showcase
