local Vector2, Color = Engine.Vector2, Engine.Color
local screen = require "drawing.screen"

local frameShader = [[
@shader X_Shader/G_GUI/FrameAnimation
@property float _XCount 4
@property float _YCount 4
@property float _Speed 15
@property float _STime 0

@pass canvas
@fragment
vec4 Fragment() {
    return BaseColor();
}
]]

local function loadShaders()
    local plain = frameShader:gsub("X_Shader/G_GUI/FrameAnimation", "Default/Texture")
    Test.Game.Install({ ["Default-Texture.shader"] = plain,
        ["frame.shader"] = frameShader })
    local loader = XShader.InitShaders()
    waitUntil(function() return not loader.isPending end, 0)
end

test("the sequences of a group play through one material", function()
    loadShaders()
    local canvas = makeCanvas()
    local function makeSequence(group)
        local sequence = makeBox(canvas, "Fire", 0, 0, 10, 10, XGUI.XImageSequence):GetComponent(XGUI.XImageSequence)
        sequence.groupName = group
        return sequence
    end
    local first, second, other = makeSequence("fire"), makeSequence("fire"), makeSequence("smoke")
    step()
    assertEqual(first.material, second.material)
    assert(first.material ~= other.material and first.material.name == "fire")
    first:SetSeqData(8, 2, 30)
    local material = second.material
    assertEqual({ material:GetFloat("_XCount"), material:GetFloat("_YCount"), material:GetFloat("_Speed") },
        { 8, 2, 30 })
    assertEqual(other.material:GetFloat("_Speed"), 15)

    expectLog("XImageSequence::CheckMaterial m_GroupName IsNullOrEmpty")
    local nameless = makeSequence("")
    step()
    assert(nameless.material ~= first.material and nameless.material ~= other.material)
end)

test("the shipped frame animation steps through the cells of its sheet", function()
    screen.start(100, 100)
    local shader = assert(io.open(testFolder .. "/../../sample/assets/shaders/FrameAnimation.shader")):read("a")
    -- Two by two cells: red, green above blue, white.
    local sheet = Engine.Texture2D(4, 4)
    for i = 0, 15 do
        local x, y = i % 4, i // 4
        local top, left = y >= 2, x < 2
        sheet:SetPixel(x, y, top and (left and Color.red or Color.green) or (left and Color.blue or Color.white))
    end
    Test.Game.Install({ ["Default-Texture.shader"] = shader:gsub("X_Shader/G_GUI/FrameAnimation", "Default/Texture"),
        ["frame.shader"] = shader, ["sheet.png"] = sheet:EncodePng() })
    local loader = XShader.InitShaders()
    waitUntil(function() return not loader.isPending end, 0)
    local node = makeBox(makeCanvas(), "Fire", 0, 0, 100, 100, XGUI.XImageSequence)
    local sequence = node:GetComponent(XGUI.XImageSequence)
    sequence.groupName, sequence.autoSetNativeSize, sequence.spriteAssetName = "fire", false, "sheet.png"
    waitUntil(function() return sequence.sprite end)
    sequence:SetSeqData(2, 2, 2)
    local seen = {}
    for _ = 1, 4 do
        step()
        local picture = screen.capture()
        seen[#seen + 1] = picture:GetPixel(50, 50)
        wait(0.5 - 1 / 30)
    end
    assertEqual(seen, { Color.red, Color.green, Color.blue, Color.white })
end)

test("a polygon image is hit only inside its outline", function()
    local node = makeBox(makeCanvas(), "Arrow", 0, 0, 100, 100, XGUI.XImagePolygon)
    local image = node:GetComponent(XGUI.XImagePolygon)
    local center = screenPointOf(node)
    assert(not image:Raycast(center), "no outline, no hit")
    local polygon = node:AddComponent(Engine.PolygonCollider2D)
    polygon.points = { Vector2(-50, -50), Vector2(50, -50), Vector2(-50, 50) }
    for _, case in ipairs({ { Vector2(-30, -30), true }, { Vector2(30, 30), false }, { Vector2(60, -40), false } }) do
        assertEqual(image:Raycast(center + case[1]), case[2], tostring(case[1]))
    end
end)

test("a file image shows nothing until its picture has come", function()
    local small, large = Engine.Texture2D(4, 2):EncodePng(), Engine.Texture2D(6, 3):EncodePng()
    assert(io.open(storageFolder .. "/small.png", "wb")):write(small):close()
    assert(io.open(storageFolder .. "/large.png", "wb")):write(large):close()
    local image = makeBox(makeCanvas(), "Photo", 0, 0, 10, 10, XGUI.XImageFile):GetComponent(XGUI.XImageFile)
    step()
    assertEqual(image.visible, false)

    image:LoadPersistentPath("small.png")
    waitUntil(function() return image.sprite end)
    assertEqual({ image.visible, image.sprite.rect.width }, { true, 4 })

    -- The newest load wins, even over one that is still on its way.
    image:LoadPersistentPath("small.png")
    image.async = false
    image:LoadPersistentPath("large.png")
    assertEqual(image.sprite.rect.width, 6)
    image:LoadPersistentPath("missing.png")
    image.async = true
    image:LoadPersistentPath("missing.png")
    step(3)
    assertEqual(image.sprite.rect.width, 6)
end)

test("an image group switches its images to the variants of a suffix", function()
    local picture = Engine.Texture2D(2, 2):EncodePng()
    Test.Game.Install({ ["sword.png"] = picture, ["sword_red.png"] = picture, ["shield.png"] = picture })
    local root = instantiate([[{"components": [{"type": "XImageGroup", "m_nameSuffix": "red"}],
        "children": [
            {"name": "Sword", "components": [{"type": "XImage", "m_SpriteAssetName": "old.png"},
                {"type": "XImageNode", "imageGroup": "..", "imageName": "sword"}]},
            {"name": "Shield", "components": [{"type": "XImage"},
                {"type": "XImageNode", "imageGroup": "..", "imageName": "shield"}]}]}]],
        makeCanvas().transform)
    local group = root:GetComponent(XGUI.XImageGroup)
    local sword = root.transform:Find("Sword"):GetComponent(XGUI.XImage)
    local shield = root.transform:Find("Shield"):GetComponent(XGUI.XImage)
    assertEqual({ sword.spriteAssetName, shield.spriteAssetName }, { "sword_red.png", "shield.png" })
    local axe = makeBox(root, "Axe", 0, 0, 10, 10, XGUI.XImage):GetComponent(XGUI.XImage)
    axe.sceneNode:AddComponent(XGUI.XImageNode).imageName = "axe"
    group:RegisterGroup(axe.sceneNode:GetComponent(XGUI.XImageNode))

    group.nameSuffix = ""
    assertEqual(sword.spriteAssetName, "sword_red.png")
    group.nameSuffix = "blue"
    assertEqual({ sword.spriteAssetName, shield.spriteAssetName, axe.spriteAssetName },
        { "sword.png", "shield.png", "axe.png" })
end)

test("an image takes a cached asset that is no sprite as a failed load", function()
    Test.Game.Install({ ["notes.txt"] = "not a picture" })
    local loader = AssetManagement.AssetUtility.LoadAsset("notes.txt", Engine.TextAsset)
    waitUntil(function() return loader:IsDone() end)
    assert(loader:Instantiate())
    local image = makeBox(makeCanvas(), "Icon", 0, 0, 10, 10, XGUI.XImage):GetComponent(XGUI.XImage)
    local completions = 0
    image.onComplete = function() completions = completions + 1 end
    image.spriteAssetName = "notes.txt"
    step(5)
    assertEqual({ completions, image.sprite, Test.Game.CountReferences("notes.txt") }, { 1, nil, 1 })
end)
