--- The hero in the game world: the field or the courtyard, loaded with a progress bar, and a choice
--- of graphics quality that thins out flowers, sparks and banners and draws the fog in. The hero
--- walks by the stick or to a tapped place, and leaps through the gate at the terrace; a wardrobe
--- beside changes its weapon, wings, dye and look. Boars wander the field: the attack button, or a
--- tap on one, strikes the nearest, every third blow with a bolt; numbers float and head bars
--- follow, and a boar that dies dissolves, gives its experience and comes back. The quality also
--- switches the camera's bloom and colour grade and how the field's pond mirrors the sky; "Story"
--- plays the cut-scene of the gate with the hero's double, and "Hero" shows the hero on a stage of
--- its own, turned by dragging, over a blurred still of the world.
local Character = require("game.world.character")
local Fight = require("game.world.fight")
local Story = require("game.world.story")
local shell = require("game.ui.shell")
local text = require("game.text")

local Quality = QualityManager
local Level = QualityManager.QualityLevel
local Vector3 = Engine.Vector3
local Quaternion = Engine.Quaternion

local World = {}

local SCENES = {
    { asset = "field.engine", next = 2 },
    { asset = "courtyard.engine", next = 1 },
}

--- Of the fog's end that the scene sets, how much each level keeps; nearer fog hides more.
local FOG_KEPT = { [Level.Low] = 0.45, [Level.Middle] = 0.7, [Level.High] = 1 }

local captions = {
    zh = { title = "世界", back = "返回", quality = "画质", low = "低", middle = "中", high = "高",
           loading = "正在载入%s %d%%", field = "草原", courtyard = "庭院", goTo = "前往%s",
           shake = "震屏", attack = "攻击", wardrobe = "衣橱", weapon = "换武器", wings = "翅膀",
           dye = "染色", grey = "石化", xray = "透视", glass = "隐身", story = "剧情", skip = "跳过",
           character = "角色", heroName = "勇者", turn = "拖动旋转", close = "关闭",
           speaker = "勇者", line = "大门外就是荒原了。握紧武器，我们出发！" },
    en = { title = "World", back = "Back", quality = "Quality", low = "Low", middle = "Mid", high = "High",
           loading = "Loading the %s %d%%", field = "field", courtyard = "courtyard", goTo = "To the %s",
           shake = "Shake", attack = "Attack", wardrobe = "Wardrobe", weapon = "Weapon", wings = "Wings",
           dye = "Dye", grey = "Stone", xray = "X-ray", glass = "Vanish", story = "Story", skip = "Skip",
           character = "Hero", heroName = "The hero", turn = "Drag to turn", close = "Close",
           speaker = "Hero", line = "Beyond the gate lies the wild. Weapon ready, off we go!" },
}

local function words()
    return captions[text.language()]
end

local function nameOf(index)
    return words()[SCENES[index].asset:match("^(%w+)")]
end

--- Switches light up while on and stay dim while off; buttons that act keep a colour of their own,
--- which never reads as on.
local CHOSEN, UNCHOSEN = Engine.Color(0.98, 0.74, 0.3, 1), Engine.Color(0.42, 0.43, 0.52, 1)
local ACTION = Engine.Color(0.84, 0.88, 0.96, 1)

--- The hero's own light: how much brighter than the sun, and how far down and to the side of
--- the camera's view it shines, in degrees.
local HERO_LIGHT, HERO_LIGHT_PITCH, HERO_LIGHT_SIDE = 1.1, 40, 30

--- The wings' trails are for the higher levels: below Middle the hero's bone effects are off.
local function chooseBoneEffects(level)
    local custom = level < Level.Middle and Level.SLow or Level.Invalid
    Quality.SetCustomQuality(XAvatar.GLOBAL_BONE_EFFECT_QUALITY, custom, false)
end

--- The bloom: from how bright a channel glows (above the sky's blue, so that only fire and
--- sunlit white do), how strongly, and how widely.
local BLOOM_THRESHOLD, BLOOM_INTENSITY, BLOOM_ITERATIONS, BLOOM_SPREAD = 0.93, 0.8, 2, 1.5

--- The lens's colour correction, which takes its grade from each scene as it loads, and its
--- bloom; the quality level switches both.
local function addLensEffects(lens)
    local grade = XOptimizeUtility.CreateCorrectionRamp(lens.sceneNode)
    local bloom = lens.sceneNode:AddComponent(BloomQuality)
    local parameter = XGUI.XGUIAvatar.BloomParameter()
    parameter.bloomThreshold, parameter.bloomIntensity = BLOOM_THRESHOLD, BLOOM_INTENSITY
    parameter.bloomBlurIterations, parameter.sepBlurSpread = BLOOM_ITERATIONS, BLOOM_SPREAD
    bloom.bloomParameter = parameter
    return grade, bloom
end

--- How far the camera orbits, in degrees a pixel of drag, and how far a pinch or a wheel notch zooms.
local ORBIT_SPEED, ZOOM_STEP = 0.25, 1.2
--- The nearest and farthest that a pinch takes the camera; a wall may bring it nearer still, down
--- to the camera's own least distance, which must stay below the first so that walls can.
local ZOOM_NEAREST, ZOOM_FARTHEST, WALL_NEAREST = 4, 16, 0.3
--- The thickness of the camera's wall test, below the scenes' walkers' radius of 0.4.
local CAST_RADIUS = 0.3

--- A pinch or a wheel notch, kept within the player's zoom range.
local function zoom(camera, by)
    camera:SimpleControllZ(by)
    local angles = camera.RotateAngles
    if angles.z < ZOOM_NEAREST then camera:SetControllValues(angles.y, angles.x, ZOOM_NEAREST) end
end

--- The follow camera: it keeps behind the hero's shoulder from scene to scene, orbits by drag,
--- zooms by pinch and wheel, keeps out of walls and shakes on a button.
local function makeCamera()
    local camera = MMOCamera.CreateCamera()
    camera.sceneNode:KeepAcrossLoads()
    camera.ZoomRangeMin, camera.ZoomRangeMax = WALL_NEAREST, ZOOM_FARTHEST
    camera.ZoomRotateXMin, camera.ZoomRotateXMax = 5, 60
    -- A wall that the hero walks the camera into takes it in at once: the test runs only every
    -- fifth frame, and a smoothed pull would trail into the stone.
    camera.WallCollisionTime = 0
    -- A cast overlooks the walls that it starts in: it must start clear of a wall that the hero
    -- stands against, so its sphere stays thinner than the walkers the navigation mesh is baked for.
    camera.SphereCastRadius = CAST_RADIUS
    -- Yaw, pitch and distance: in front of the hero, who faces the way in.
    camera:SetControllValues(180, 28, 12)
    camera.sceneNode:AddComponent(MultipleFingerScaleTouch).onPinch = function(amount)
        zoom(camera, -amount * ZOOM_STEP)
    end
    -- After the camera in the late step, so the shake moves the lens where the camera put it.
    local shaker = camera.transform:Find("Pivot/Camera").sceneNode:AddComponent(ShakeCamera)
    local grade, bloom = addLensEffects(camera.mcamera)
    return camera, shaker, grade, bloom
end

--- The component of that type on the scene's top node of that name, if there is one.
local function topComponent(scene, name, type)
    for _, node in ipairs(scene.scene:GetRootNodes()) do
        local found = node.name == name and node:GetComponent(type)
        if found then return found end
    end
end

--- The scene's own camera gives the follow camera its sky and its reach, and steps aside.
local function takeOver(camera, scene)
    local view = topComponent(scene, "Camera", Engine.Camera)
    if not view then return end
    camera.mcamera.backgroundColor = view.backgroundColor
    camera.mcamera.farPlane = view.farPlane
    view.sceneNode:SetActive(false)
end

function World:Open()
    self.backButton.onClick:Add(shell.back)
    self.switchButton.onClick:Add(function() self:Load(SCENES[self.scene].next) end)
    self.qualityButtons = { [Level.Low] = self.lowButton, [Level.Middle] = self.middleButton,
                            [Level.High] = self.highButton }
    for level, button in pairs(self.qualityButtons) do
        button.onClick:Add(function() Quality.SetQuality(level) end)
    end
    self.camera, self.shaker, self.grade, self.bloom = makeCamera()
    self.touch.onDrag = function(event)
        self.camera:SimpleControll(event.delta.x * ORBIT_SPEED, -event.delta.y * ORBIT_SPEED, 0)
        self:LightHero()
    end
    self.shakeButton.onClick:Add(function()
        self.shaker:ShakeScreen(ShakeCamera.ShakeOrient.horizontal, 6, 0.6, 0.35, 0.05, 0, nil)
    end)
    -- Ahead of the hero's own handler, which reads the choice of bone effects.
    self.onQuality = function()
        chooseBoneEffects(Quality.currentLevelInt)
        self:ApplyQuality()
    end
    Quality.onChange:Add(self.onQuality)
    chooseBoneEffects(Quality.currentLevelInt)
    XScene.onProgress = function(progress) self:ShowProgress(progress) end
    XScene.onComplete = function() self:Arrive() end
    -- The fight keeps its entities across loads: the hero walks from scene to scene.
    self.fight = Fight.new(self)
    self.avatar = self.fight.hero
    self.hero = self.avatar.node
    self.monsters = self.fight.monsters
    self.monster = self.monsters[1]
    self.tap.onClick = function(event) self:Tap(event.position) end
    self.attackButton.onClick:Add(function() self.fight:Attack() end)
    -- A press alone leaves the knob still; only a drag moves it.
    self.stick.onSingleCall = function() end
    self:OpenWardrobe()
    self.cutscene = Story.new(self)
    self.storyButton.onClick:Add(function() self:PlayStory() end)
    self.characterPage = Character.new(self)
    self.characterButton.onClick:Add(function() self:OpenCharacter() end)
    self:Load(1)
end

function World:OpenWardrobe()
    local hero = self.avatar
    local function pressed(button, action)
        button.onClick:Add(function()
            action()
            self:ShowWardrobe()
        end)
    end
    pressed(self.weaponButton, function() hero:NextWeapon() end)
    pressed(self.wingsButton, function() hero:ToggleWings() end)
    pressed(self.dyeButton, function() hero:NextDye() end)
    pressed(self.greyButton, function() hero:SetLook("grey") end)
    pressed(self.xrayButton, function() hero:SetLook("xray") end)
    pressed(self.glassButton, function() hero:SetLook("glass") end)
    -- Its caption folds it away to a tab at the edge, and opens it again.
    self.wardrobeFold.onClick:Add(function() self:FoldWardrobe(not self.isWardrobeFolded) end)
    self:ShowWardrobe()
end

--- The wardrobe's height open, and folded to its caption.
local WARDROBE_OPEN, WARDROBE_FOLDED = 334, 40

function World:FoldWardrobe(folded)
    self.isWardrobeFolded = folded
    for _, button in ipairs({ self.weaponButton, self.wingsButton, self.dyeButton, self.greyButton,
                              self.xrayButton, self.glassButton }) do
        button.sceneNode:SetActive(not folded)
    end
    local rect = self.wardrobe.transform
    rect.sizeDelta = Engine.Vector2(rect.sizeDelta.x, folded and WARDROBE_FOLDED or WARDROBE_OPEN)
    self:Relabel()
end

--- Lights up what is on: the wings, and the look in place.
function World:ShowWardrobe()
    local hero = self.avatar
    local function light(button, on)
        button.sceneNode:GetComponent(Engine.Image).color = on and CHOSEN or UNCHOSEN
    end
    for _, button in ipairs({ self.weaponButton, self.dyeButton, self.attackButton }) do
        button.sceneNode:GetComponent(Engine.Image).color = ACTION
    end
    light(self.wingsButton, hero:HasWings())
    light(self.greyButton, hero.look == "grey")
    light(self.xrayButton, hero.look == "xray")
    light(self.glassButton, hero.look == "glass")
end

--- How far from a boar's middle a tap still picks it, in metres round the boar, and at least as a
--- part of the screen's height, for a far boar; and how long the mark of a tap on the ground stays.
local TAP_REACH, TAP_LEAST, MARK_SECONDS = 1.1, 0.02, 0.6

--- The live boar under the tap, where it stands now: the one whose body the tap's ray meets, or
--- else the nearest whose middle is within a small miss of the tap on the screen.
function World:BoarAt(position, hit)
    local lens, nearest, best = self.camera.mcamera, nil, math.huge
    local aside = lens.transform.right * TAP_REACH
    for _, monster in ipairs(self.monsters) do
        if monster:IsAlive() then
            if hit and monster:IsHit(hit) then return monster end
            local at = lens:WorldToScreenPoint(monster:Centre())
            local edge = lens:WorldToScreenPoint(monster:Centre() + aside)
            local middle = Engine.Vector2(at.x, at.y)
            local reach = math.max(Engine.Vector2.Distance(middle, Engine.Vector2(edge.x, edge.y)),
                Engine.Screen.height * TAP_LEAST)
            local miss = Engine.Vector2.Distance(middle, position)
            if at.z > 0 and miss < reach and miss < best then nearest, best = monster, miss end
        end
    end
    return nearest
end

--- A tap on a boar strikes it; one elsewhere walks the hero to the ground there, round what
--- stands in the way, or behind it when the tap fell on a prop, and marks the place a moment.
function World:Tap(position)
    if not self.isArrived then return end
    local ray = self.camera.mcamera:ScreenPointToRay(Vector3(position.x, position.y, 0))
    local isHit, hit = Engine.Physics.Raycast(ray)
    local boar = self:BoarAt(position, isHit and hit or nil)
    if boar then return self.fight:Attack(boar) end
    local isGround, ground = Engine.Physics.Raycast(ray, math.huge, 1 << Engine.Layers.Find("Floor"))
    if not isGround then return end
    self.avatar:WalkTo(ground.point)
    self:Mark(ground.point)
end

--- A short-lived sparkle on the ground where a tap sent the hero.
function World:Mark(place)
    local loader = AssetManagement.AssetUtility.LoadAsset("fx_mark.preset", Engine.SceneNode)
    loader.onComplete:Add(function()
        if loader.Error or not self.isArrived then return end
        local mark = loader:Instantiate()
        mark.transform.position = place + Vector3(0, 0.05, 0)
        AssetManagement.AssetUtility.DestroyAsset(mark, MARK_SECONDS)
    end)
end

--- The cut-scene of the gate, where the hero stands; the fight takes up again after it.
function World:PlayStory()
    if not self.isArrived or self.cutscene:IsPlaying() then return end
    local caption = words()
    self.avatar.entity.moveAgent:Stop(false)
    local yaw = self.hero.transform.eulerAngles.y
    self.cutscene:Play(self.avatar:Position(), yaw, { speaker = caption.speaker, text = caption.line })
end

--- The character page, once the hero stands in the scene; the hero stops where it is.
function World:OpenCharacter()
    if not self.isArrived or self.cutscene:IsPlaying() then return end
    self.avatar.entity.moveAgent:Stop(false)
    self.characterPage:Open()
end

--- Hides the page's own controls while the cut-scene plays, and shows them again.
function World:ShowControls(shown)
    for _, control in ipairs({ self.topBar, self.bottomBar, self.stick.sceneNode, self.attackButton.sceneNode,
                               self.wardrobe }) do
        control:SetActive(shown)
    end
end

--- Switches to the scene of that index; the switch button waits until it is there.
function World:Load(index)
    self.scene, self.isArrived = index, false
    self.switchButton.interactable = false
    self.storyButton.interactable = false
    self.characterButton.interactable = false
    self:ShowProgress(0)
    self:Relabel()
    XScene.LoadScene(SCENES[index].asset, Engine.Scene.LoadMode.Single)
end

function World:ShowProgress(progress)
    self.loading:SetActive(true)
    self.progress:setValue(progress * 100)
    self.loadingText.text = words().loading:format(nameOf(self.scene), math.floor(progress * 100 + 0.5))
end

--- Once the scene and the hero are both there, the hero stands at the scene's spawn point.
function World:Arrive()
    local scene = XScene.activeXScene
    if scene and scene.assetName == SCENES[self.scene].asset and not scene.isLoading then
        self.isArrived = true
        self.loading:SetActive(false)
        self.switchButton.interactable = true
        self.storyButton.interactable = true
        self.characterButton.interactable = true
        self.fogEnd = Engine.Fog.endDistance
        self:ApplyQuality()
    end
    if not self.isArrived then return end
    local spawn = scene:FindObject(nil, "Spawn")
    local at = spawn and spawn.transform.position or Vector3.zero
    self.avatar:StandAt(at, 180)
    takeOver(self.camera, scene)
    self.camera.Target = self.hero.transform
    -- The boars live in the field only.
    self.fight:Arrive(self.camera.mcamera, self.scene == 1 and at or nil)
    self:ThrowShadow(scene)
    self:Relabel()
end

--- The hero's shadow falls away from the scene's sun, and the hero takes the sun's colour for its
--- own light.
function World:ThrowShadow(scene)
    local shadow = XProjShadow.scene
    shadow.centerTransform = self.hero.transform
    local sun = topComponent(scene, "Sun", Engine.Light)
    if sun then shadow:SetLight(sun) end
    self.heroLight = sun and sun.color * HERO_LIGHT or Engine.Color.white
    self:LightHero()
end

--- The sun leaves the side of the hero that the camera sees dark as often as not, so the hero
--- has a light of its own that shines from over the camera's shoulder wherever it has orbited to.
function World:LightHero()
    if not self.heroLight then return end
    local yaw = self.camera.RotateAngles.y
    local rays = Quaternion.Euler(HERO_LIGHT_PITCH, yaw + HERO_LIGHT_SIDE, 0) * Vector3.forward
    self.avatar:Light(rays, self.heroLight)
end

--- Shows what the level affords: the scene's effects by their names' tiers, the fog, the colour
--- grade from Middle up and the bloom from High up. The water follows the level by itself.
function World:ApplyQuality()
    local level = Quality.currentLevelInt
    self.grade.enabled = level >= Level.Middle
    -- A scene camera's bloom keeps its own switch while bloom is allowed, so it is turned on here.
    local bloomed = level >= Level.High
    self.bloom.bloomActive = bloomed
    local bloom = self.bloom.bloomPlus or self.bloom.bloom
    if bloomed and bloom then bloom.enabled = true end
    for each, button in pairs(self.qualityButtons) do
        button.sceneNode:GetComponent(Engine.Image).color = each == level and CHOSEN or UNCHOSEN
    end
    local scene = XScene.activeXScene
    if not (self.isArrived and scene) then return end
    local effects = scene:FindObject(XGame.Fight.ETQualityAgent, "Effects")
    if effects then effects:ShowByQuality(level, true) end
    local kept = FOG_KEPT[level] or (level > Level.High and 1 or FOG_KEPT[Level.Low])
    Engine.Fog.endDistance = self.fogEnd * kept
end

function World:Relabel()
    local caption = words()
    self.title.text = self.isArrived and caption.title .. " · " .. nameOf(self.scene) or caption.title
    self.backButton.label = caption.back
    self.qualityLabel.text = caption.quality
    self.lowButton.label, self.middleButton.label, self.highButton.label = caption.low, caption.middle, caption.high
    self.switchButton.label = caption.goTo:format(nameOf(SCENES[self.scene].next))
    self.shakeButton.label = caption.shake
    self.attackButton.label = caption.attack
    self.wardrobeLabel.text = caption.wardrobe .. (self.isWardrobeFolded and " ▼" or " ▲")
    self.weaponButton.label, self.wingsButton.label, self.dyeButton.label =
        caption.weapon, caption.wings, caption.dye
    self.greyButton.label, self.xrayButton.label, self.glassButton.label = caption.grey, caption.xray, caption.glass
    self.storyButton.label, self.skipButton.label = caption.story, caption.skip
    self.characterButton.label, self.closeButton.label = caption.character, caption.close
    self.characterTitle.text, self.characterHint.text = caption.heroName, caption.turn
end

function World:Close()
    self.cutscene:Destroy()
    self.characterPage:Destroy()
    XScene.onProgress, XScene.onComplete = nil, nil
    Quality.onChange:Remove(self.onQuality)
    Quality.SetCustomQuality(XAvatar.GLOBAL_BONE_EFFECT_QUALITY, Level.Invalid, false)
    self.fight:Destroy()
    self.camera.sceneNode:Destroy()
    XScene.UnLoadAllScene()
end

return World
