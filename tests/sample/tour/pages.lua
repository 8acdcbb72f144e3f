-- What the player does on each page of the menu, by the page's name, once it shows; the page
-- module's instance comes with its bindings.
local items = require("game.items")
local player = require("tour.player")
local shell = require("game.ui.shell")
local text = require("game.text")

local step, waitUntil, click, drag, assertEqual =
    player.step, player.waitUntil, player.click, player.drag, player.assertEqual
local Vector2 = Engine.Vector2

local pages = {}

local function count(map)
    local found = 0
    for _ in pairs(map) do found = found + 1 end
    return found
end

--- Waits for the pictures, emoji and films that the page is still loading: a player may leave sooner, but
--- then the asset service warns that it let go of a bundle in use.
function pages.settle(page)
    waitUntil(function()
        for _, image in ipairs(page.node:GetComponentsInChildren(XGUI.XImage)) do
            if image.spriteAssetName ~= "" and not image.sprite then return false end
        end
        for _, layer in ipairs(page.node:GetComponentsInChildren(XGUI.EmojiText.XInlineManager)) do
            if count(layer.IndexSpriteInfo) == 0 then return false end
            for _, waiting in pairs(layer.NoRenderText) do
                if #waiting > 0 then return false end
            end
        end
        for _, film in ipairs(page.node:GetComponentsInChildren(XGUI.XVideoHelper)) do
            if film.assetName ~= "" and not (film.videoPlayer and film.videoPlayer.isPrepared) then return false end
        end
        return true
    end)
end

--- Takes a screenshot of the page shown once its pictures are in, as a player would see it.
function pages.look(name)
    pages.settle(shell.current())
    -- What has just arrived is laid out and drawn in the frames after.
    step(2)
    player.look(name)
end
local look = pages.look

--- Shows the page in English for a moment, as the login page's button would, and checks a caption.
local function lookInEnglish(name, caption, expected)
    text.toggleLanguage()
    shell.relabel()
    step(3)
    assertEqual(caption.text, expected)
    look(name .. "-english")
    text.toggleLanguage()
    shell.relabel()
end

function pages.bag(bag)
    local grid = bag.grid
    waitUntil(function() return count(grid.listItems) > 0 end)
    step(3)
    assert(count(grid.listItems) <= 7 * 7, "only the slots in view have objects")
    click(grid:GetItemRenderer(9).sceneNode)
    assertEqual(bag.detailName.text, items.name(bag.stacks[10]))
    look("bag")
    -- A flick glides on and settles, with still no more objects than a screenful.
    drag(grid, Vector2(0, 900), 4)
    waitUntil(function() return grid.velocity.y < 200 end)
    local top = grid.content.anchoredPosition.y
    assert(top > 900, "the flick carried the grid on to " .. top)
    assert(count(grid.listItems) <= 7 * 7)
    look("bag-flicked")
    click(bag.endButton)
    waitUntil(function() return grid:GetItemRenderer(9999) ~= nil end)
    step(5)
    look("bag-end")
    lookInEnglish("bag", bag.title, "BAG")
    assertEqual(bag.summary.text, text.get("bagSummary", 10000))
end

function pages.tabs(events)
    local function dotOf(tab) return tab.hotSpot end
    local mail = events.mailTab
    assertEqual({ dotOf(mail).targetText.text, dotOf(events.signinTab).targetText.text }, { "4", "3" })
    click(mail)
    assert(mail.isSelected and not events.signinTab.isSelected, "a tab takes the group's selection")
    assertEqual(#events.shown, 4)
    click(events.shown[2].claim)
    assertEqual({ dotOf(mail).targetText.text, events.shown[2].claim.sceneNode.activeSelf }, { "3", false })
    step(20)
    look("tabs-mail")
    click(events.claimAllButton)
    assert(not dotOf(mail).hotActive and not XGUI.XHotSpot.IsShowing("events/mail"))
    click(events.friendsTab)
    assertEqual(events.heading.text, text.get("eventsPending", text.get("tabFriends"), 2))
    step(20)
    look("tabs-friends")
    lookInEnglish("tabs", events.heading, "Friends · 2 waiting")
end

function pages.rewards(rewards)
    local gifts = rewards.gifts
    waitUntil(function() return gifts.IsAnimationEnd end)
    step(8)
    assertEqual(rewards.heading.text, text.get("rewardsHeading", 13))
    look("rewards")
    click(rewards.openButton)
    assertEqual(rewards.heading.text, text.get("rewardsHeading", 7))
    waitUntil(function() return gifts.IsAnimationEnd end)
    step(8)
    assertEqual(count(rewards.live), 7)
    look("rewards-again")
    lookInEnglish("rewards", rewards.heading, "You found 7 rewards")
end

function pages.chat(chat)
    local layer = chat.chat.sceneNode:GetComponent(XGUI.EmojiText.XInlineManager)
    waitUntil(function() return layer.IndexSpriteInfo[1] end)
    step(5)
    -- The name of the last player to speak is a link after the channel's tag.
    local last
    for _, bubble in pairs(chat.bubbles) do
        if bubble.node.index == 7 and bubble.node.sceneNode.activeSelf then last = bubble end
    end
    local name = last.name
    local tagWidth = Engine.TextGenerator.GetPreferredWidth(text.get("chatWorld") .. " ", name:GetSettings())
    local rect = name.transform.rect
    click(name, Vector2(rect.x + tagWidth + 12, rect.center.y))
    assertEqual(chat.cardTitle.text, "李逍遥")
    step(20)
    look("chat")

    click(chat.emojiBar.transform:Find("love"))
    assertEqual(chat.messageField.text, "&love#1&")
    chat.messageField.text = "<size=90>big</size> " .. chat.messageField.text
    click(chat.sendButton)
    local sent = chat.messages[#chat.messages]
    assertEqual({ sent.mine, sent.says, chat.messageField.text }, { true, "＜size=90＞big＜/size＞ &love#1&", "" })
    waitUntil(function() return #chat.messages >= 9 end)
    step(20)
    look("chat-later")
    lookInEnglish("chat", chat.title, "WORLD CHAT")
end

function pages.treasures(treasures)
    local roll = treasures.roll
    local first = treasures.centred
    step(20)
    look("treasures")
    local shown = treasures.itemName.text
    click(treasures.nextButton)
    waitUntil(function() return treasures.centred == first + 1 end)
    assert(treasures.itemName.text ~= shown, "the next treasure is described")
    -- A drag to the left brings later goods to the middle, and the ring wraps round.
    drag(roll, Vector2(-600, 0), 8)
    waitUntil(function() return treasures.centred ~= first + 1 end)
    step(30)
    look("treasures-dragged")
    lookInEnglish("treasures", treasures.title, "TREASURE HOUSE")
end

function pages.quests(log)
    local tree = log.tree
    waitUntil(function()
        local herbs = tree:GetTreeItem("0_2")
        return herbs and herbs.isSelected and herbs.sceneNode
    end)
    step(5)
    assertEqual(log.questName.text, text.get("questHerbs"))
    look("quests")
    -- Tapping the second chapter opens it; tapping a quest in it shows that quest.
    click(tree:GetTreeItem("1").sceneNode)
    waitUntil(function() return tree:GetTreeItem("1_1").sceneNode end)
    step(2)
    click(tree:GetTreeItem("1_1").sceneNode)
    assertEqual(log.questName.text, text.get("questSword"))
    step(10)
    look("quests-second")
    lookInEnglish("quests", log.questName, "Recover the Jade Sword")
    assert(tree:GetTreeItem("1").isOpen, "the open chapter stays open in the other language")
end

--- The page of tweens opens with a fade and a title that drops in: a player sees it once they end.
function pages.tweens(page)
    local panel = page.node.transform:Find("Panel"):GetComponent(Engine.CanvasGroup)
    waitUntil(function() return panel.alpha == 1 and page.title.transform.anchoredPosition.y == 0 end)
    step(10)
    look("tweens-open")
    lookInEnglish("tweens", page.title, "MOTION")
end

--- The toasts page in the other language: its captions must fit beside the bars.
function pages.toasts(page)
    lookInEnglish("toasts", page.title, "TOASTS AND GAUGES")
end

function pages.wheel(page)
    click(page.wheel.transform:Find("Cell2"))
    waitUntil(function() return page.wheel._turn.localEulerAngles.z > 314 end)
    step(10)
    look("wheel-turned")
end

--- The field behind its bar, then the courtyard at the lowest quality and in the other language.
local Part = XSCreateStoryAvatar.AvatarPartType

--- Turns the mouse wheel by `notches`, away from the player when positive, and lets the camera settle.
local function scroll(notches)
    for _ = 1, math.abs(notches) do
        Engine.Input.InjectScroll(Vector2(0, notches > 0 and 1 or -1))
        step()
    end
    step(20)
end

--- The wardrobe: a weapon and the wings change while the pose goes on, a dye, and each look.
local function wardrobe(page)
    local hero = page.avatar
    waitUntil(function() return hero:IsDressed() and hero:Part(Part.Body).transformSkeleton.localPosition.y == 0 end)
    local body, weapon, wings = hero:Part(Part.Body), hero:Part(Part.RWeapon), hero:Part(Part.Wings)
    local skeleton, animator = body.transformSkeleton, body.transformSkeleton.sceneNode:GetComponent(Engine.Animator)
    local clipTime = animator.normalizedTime
    click(page.weaponButton)
    waitUntil(function() return hero:IsDressed() end)
    step(10)
    assertEqual({ weapon.doneMeshPath, weapon.transformMesh.parent == body:GetBone("Hand.R"),
        body.transformSkeleton == skeleton, skeleton.localPosition.y },
        { "hero_axe.preset", true, true, 0 })
    assert(animator.currentStateName == "idle" and animator.normalizedTime ~= clipTime, "the idle goes on")
    look("world-axe")
    click(page.wingsButton)
    assertEqual({ wings.doneMeshPath, hero:HasWings() }, { nil, false })
    look("world-no-wings")
    click(page.wingsButton)
    waitUntil(function() return hero:IsDressed() end)

    click(page.dyeButton)
    local tunic = body.skinnedMeshRenderer.sharedMaterial
    assertEqual({ tunic:IsKeywordEnabled("_MULTICOLOR"), tunic:GetColor("_MultiColorR") },
        { true, Engine.Color(0x2f / 255, 0x6f / 255, 0xd8 / 255, 1) })
    step(5)
    look("world-dyed")
    local looks = {
        { button = page.greyButton, shader = "X_Shader/C_Charactar/Grey", name = "stone" },
        { button = page.xrayButton, shader = "X_Shader/C_Charactar/PBR/StandardXray", name = "xray" },
        { button = page.glassButton, shader = "X_Shader/Characters/CharacterInvisible2", name = "vanish" },
    }
    for _, case in ipairs(looks) do
        click(case.button)
        assertEqual(body.skinnedMeshRenderer.sharedMaterial.shader.name, case.shader)
        step(3)
        look("world-" .. case.name)
    end
    click(page.glassButton)
    assertEqual({ body.skinnedMeshRenderer.sharedMaterial.shader.name, hero.look },
        { "X_Shader/C_Charactar/PBR/Standard", "plain" })
    -- Its caption folds it away to the edge, and opens it again.
    click(page.wardrobeFold)
    assertEqual({ page.weaponButton.sceneNode.activeSelf, page.wardrobe.transform.sizeDelta.y < 60 }, { false, true })
    look("world-wardrobe-folded")
    click(page.wardrobeFold)
    assertEqual(page.weaponButton.sceneNode.activeSelf, true)
end

--- Where a point of the world is on the screen.
local function onScreen(page, world)
    local at = page.camera.mcamera:WorldToScreenPoint(world)
    return Vector2(at.x, at.y)
end

--- Holds the stick tilted by `offset` for `frames` frames, and lets go.
local function hold(stick, offset, frames)
    Engine.Canvas.ForceUpdate()
    local centre = Engine.ScreenSpace.FromWorldPoint(stick.transform:TransformPoint(Engine.Vector3.zero), nil)
    Engine.Input.InjectMouseMove(centre)
    Engine.Input.InjectMouseButton(0, true)
    step()
    Engine.Input.InjectMouseMove(centre + offset)
    step(frames)
    Engine.Input.InjectMouseButton(0, false)
    step(2)
end

local function liveTexts(page, name)
    for _, channel in ipairs(page.hud.sceneNode:GetComponentsInChildren(Ft_HUDText, true)) do
        if channel.nName == name then return #channel.texts end
    end
end

--- Where the newest text of a floating channel is, in the channels' common space.
local function newestText(page, name)
    for _, channel in ipairs(page.hud.sceneNode:GetComponentsInChildren(Ft_HUDText, true)) do
        if channel.nName == name and #channel.texts > 0 then
            return channel.texts[#channel.texts].transform.localPosition
        end
    end
end

--- The attack button: the hero walks up to the nearest boar and strikes; numbers float from it,
--- its head bar drops, every third blow is a bolt on a curve, and the last blow kills it. At the
--- highest level the wings leave trails as the hero turns.
local function fight(page)
    local fighting = page.fight
    local function trail()
        return page.hero:GetComponentInChildren(Engine.TrailRenderer)
    end
    assertEqual({ QualityManager.currentLevelInt, trail() }, { QualityManager.QualityLevel.Low, nil })
    click(page.highButton)
    waitUntil(function() return trail() and trail().enabled end)
    -- The server walked the boars round their homes, point by point.
    for _, monster in ipairs(page.monsters) do
        waitUntil(function() return monster:IsAlive() and monster.followed == 6 end)
    end
    local monster = fighting:Nearest()
    local bar = fighting.bars[monster]
    click(page.attackButton)
    waitUntil(function() return monster.life < monster.LIFE end)
    assert(monster.flash.autoClearTime > 0, "a blow flashes the boar")
    assert(liveTexts(page, "damage") > 0, "the damage floats")
    step(4)
    look("world-blow")
    waitUntil(function() return bar.progress_tween_img.fillAmount < 0.9 end)
    assert(bar.progress_img.fillAmount < 0.8, "the head bar drops")
    local bolt
    while not monster.isDead do
        waitUntil(function() return not fighting.swing and not fighting.chase end)
        click(page.attackButton)
        if #fighting.bolts > 0 and not bolt then
            bolt = fighting.bolts[1].effect
            step(6)
            look("world-bolt")
        end
        step(10)
    end
    assert(bolt, "a bolt flew")
    waitUntil(function() return liveTexts(page, "exp") > 0 and liveTexts(page, "heal") > 0 end)
    -- The killing blow's damage and experience float from the same head, each along a way of its own.
    step(15)
    look("world-kill-numbers")
    local damage, experience = newestText(page, "damage"), newestText(page, "exp")
    assert(damage and experience and Engine.Vector3.Distance(damage, experience) > 50,
        ("the blow's numbers overlap at %s and %s"):format(damage, experience))
    waitUntil(function() return monster.dissolve.autoTime > 0.5 end)
    look("world-monster-dissolving")
    waitUntil(function() return monster:IsAlive() end)
    step(5)
    assertEqual({ monster.life, bar.progress_img.fillAmount }, { monster.LIFE, 1 })
    look("world-monster-back")
    -- A tap a little beside a boar, where it stands now, picks it.
    waitUntil(function() return not fighting.swing and not fighting.chase end)
    local target = fighting:Nearest()
    local at = page.camera.mcamera:WorldToScreenPoint(target:Centre())
    Engine.Input.InjectClick(Vector2(at.x + 12, at.y - 12))
    step(2)
    assert(fighting.chase == target or (fighting.swing and fighting.swing.target == target),
        "a tap beside the boar did not pick it")
    waitUntil(function() return not fighting.swing and not fighting.chase end)
end

--- Turns the camera to look from the hero toward `place`, taps the ground there and waits for the
--- hero to walk up to it; the corners of the way it took.
local function tapWalk(page, place)
    local hero = page.avatar
    local way = place - hero:Position()
    local turn = (math.deg(math.atan(way.x, way.z)) - page.camera.RotateAngles.y + 540) % 360 - 180
    drag(page.touch, Vector2(turn / 0.25, 0), 12)
    step(20)
    local tapped = onScreen(page, place)
    Engine.Input.InjectClick(tapped)
    step(2)
    local moves = hero.entity.moveAgent
    assert(moves.IsMoveing, ("the tap at %s did not walk the hero from %s"):format(tapped, hero:Position()))
    local corners = #moves.PointPath
    waitUntil(function() return not moves.IsMoveing end)
    assert(Engine.Vector3.Distance(hero:Position(), place) < 0.5,
        ("the hero walked to %s, not to %s"):format(hero:Position(), place))
    return corners
end

--- The hero walks by the stick; the camera turns round to the terrace, a tap walks the hero to
--- the front of the gate there, and the stick walks it in: the gate leaps it up onto the terrace.
local function walk(page)
    local hero = page.avatar
    local from = hero:Position()
    hold(page.stick, Vector2(0, 60), 20)
    local walked = hero:Position() - from
    assert(walked.length > 1, "the stick did not walk the hero")
    local trail = hero.node:GetComponentInChildren(Engine.TrailRenderer)
    assert(trail.positionCount > 1, "the wings leave trails as the hero walks")
    look("world-walked")
    tapWalk(page, Engine.Vector3(12, 1, 4.6))
    local at = hero:Position()
    look("world-tapped")
    local toward = page.camera.mcamera:WorldToScreenPoint(at + Engine.Vector3(0, 0, 3)) -
        page.camera.mcamera:WorldToScreenPoint(at)
    local push = Vector2(toward.x, toward.y).normalized * 60
    Engine.Canvas.ForceUpdate()
    local centre = Engine.ScreenSpace.FromWorldPoint(page.stick.transform:TransformPoint(Engine.Vector3.zero), nil)
    Engine.Input.InjectMouseMove(centre)
    Engine.Input.InjectMouseButton(0, true)
    step()
    Engine.Input.InjectMouseMove(centre + push)
    waitUntil(function() return hero.jump end)
    Engine.Input.InjectMouseButton(0, false)
    step(8)
    look("world-leap")
    waitUntil(function() return not hero.jump end)
    assert(hero:Position().y > 1.5, "the hero did not land on the terrace")
    step(10)
    look("world-terrace")
end

--- The cut-scene of the gate: it plays through its swoop and blur and gives the fight back; played
--- again, "Skip" ends it early. Either way the hero stands where it stood, with the controls back.
local function story(page)
    local cutscene, hero = page.cutscene, page.avatar
    local at = hero:Position()
    click(page.storyButton)
    waitUntil(function() return cutscene.state == "playing" and page.fade.color.a == 0 end)
    assertEqual({ page.topBar.activeSelf, page.skipButton.sceneNode.activeSelf }, { false, true })
    local double = cutscene.component.storyAvatar:GetComponent(XStoryAvatar)
    assertEqual(double:GetPart(1).skeletonSceneNode ~= nil and double:GetPart(3).meshSceneNode ~= nil, true)
    step(10)
    look("world-story")
    waitUntil(function() return cutscene.blur.lerpFactor > 0.6 end)
    look("world-story-blur")
    waitUntil(function() return not cutscene:IsPlaying() end)
    assertEqual({ page.topBar.activeSelf, page.story.activeSelf, Engine.Vector3.Distance(hero:Position(), at) < 0.01 },
        { true, false, true })
    click(page.storyButton)
    waitUntil(function() return cutscene.state == "playing" end)
    local node = cutscene.node
    step(5)
    click(page.skipButton)
    waitUntil(function() return not cutscene:IsPlaying() end)
    assertEqual({ EngineExtension.IsNull(node), page.topBar.activeSelf }, { true, true })
    step(5)
    look("world-after-story")
end

--- The quality selector: from Middle the scene's colour grade and a mirroring pond, from High the
--- bloom and a pond that also shows its bed; back at Low, none of them.
local function quality(page)
    local Level, Mode = QualityManager.QualityLevel, Engine.WaterMode
    local water = XScene.activeXScene:FindObject(Engine.Water, "Pond/Water")
    local cases = {
        { page.highButton, "high", { true, true, Mode.Refractive } },
        { page.middleButton, "middle", { true, false, Mode.Reflective } },
        { page.lowButton, "low", { false, false, Mode.Simple } },
    }
    for _, case in ipairs(cases) do
        local button, name, expected = table.unpack(case)
        click(button)
        step(3)
        assertEqual({ page.grade.enabled, page.bloom.bloomPlus.enabled, water.waterMode }, expected, name)
        look("world-field-" .. name)
    end
    assertEqual({ page.grade.textureRamp.name, QualityManager.currentLevelInt }, { "field_grade", Level.Low })
end

--- The character page: the world behind stops as a blurred still, the hero stands on its stage in
--- its weapon and dye, a drag turns it, and closing lets the world move again.
local function character(page)
    local lens = page.camera.mcamera
    click(page.characterButton)
    local shown = page.characterPage.shown
    waitUntil(function()
        if not (shown.isSceneLoadComplete and shown.cameraActive) then return false end
        for _, part in pairs(shown.xAvatar.avatarParts) do
            if part.meshAsset ~= "" and part.doneMeshPath ~= part.meshAsset then return false end
        end
        return true
    end)
    step(5)
    assertEqual({ lens.enabled, page.still.texture ~= nil, page.stageImage.texture == shown.renderTexture,
        shown.xAvatar:GetPart(3).doneMeshPath }, { false, true, true, page.avatar.weapons[page.avatar.weapon] })
    local tunic = shown.xAvatar:GetPart(1).skinnedMeshRenderer.sharedMaterial
    assertEqual(tunic:GetColor("_MultiColorR"), Engine.Color(0x2f / 255, 0x6f / 255, 0xd8 / 255, 1))
    -- The stage's light keeps to the showcase's layer, and the world's sun to the others.
    local showcase = 1 << Engine.Layers.Find("UIModel")
    local stageLight = shown.uiCamera.transform.parent:Find("ShadowsLight"):GetComponent(Engine.Light)
    local sun
    for _, node in ipairs(XScene.activeXScene.scene:GetRootNodes()) do
        sun = sun or node.name == "Sun" and node:GetComponent(Engine.Light) or nil
    end
    assertEqual({ stageLight.cullingMask, sun.cullingMask & showcase, sun.cullingMask | showcase },
        { showcase, 0, -1 })
    look("world-character")
    local pivot = shown.avatarTs:Find("Pivot")
    local facing = pivot.localEulerAngles.y
    drag(page.stageImage, Vector2(-40, 0), 4)
    step(40)
    assert(math.abs(pivot.localEulerAngles.y - facing) > 30, "the drag did not turn the hero")
    look("world-character-turned")
    click(page.closeButton)
    step(2)
    assertEqual({ lens.enabled, page.character.activeSelf, page.characterPage:IsOpen() }, { true, false, false })
end

function pages.world(page)
    local function arrive(asset)
        waitUntil(function()
            return page.isArrived and page.hero and XScene.activeXScene.assetName == asset
        end)
        step(20)
    end
    arrive("field.engine")
    look("world-field")
    story(page)
    quality(page)
    -- Round to the hero's face and closer, to see the clothes.
    drag(page.touch, Vector2(-360, 0), 6)
    drag(page.touch, Vector2(-360, 0), 6)
    scroll(6)
    wardrobe(page)
    scroll(-6)
    character(page)
    -- Behind the hero again, to fight and walk.
    drag(page.touch, Vector2(720, 0), 12)
    step(20)
    fight(page)
    walk(page)
    -- A drag to the side orbits the camera round the hero; the wheel brings it in.
    local yaw = page.camera.RotateAngles.y
    drag(page.touch, Vector2(-320, 0), 6)
    step(30)
    assert(math.abs(page.camera.RotateAngles.y - yaw) > 40, "the drag did not orbit the camera")
    local far = page.camera.currentDist
    for _ = 1, 3 do
        Engine.Input.InjectScroll(Vector2(0, 1))
        step()
    end
    step(20)
    assert(page.camera.currentDist < far - 2, "the wheel did not zoom in")
    look("world-field-orbited")
    click(page.shakeButton)
    step(5)
    look("world-field-shaking")
    click(page.switchButton)
    step()
    look("world-loading")
    arrive("courtyard.engine")
    -- Each scene brings its own colour grade.
    assertEqual(page.grade.textureRamp.name, "courtyard_grade")
    -- Behind the well from the gate: the way goes round it.
    assert(tapWalk(page, Engine.Vector3(1.5, 1, 7.5)) > 1, "the way did not go round the well")
    look("world-round-the-well")
    click(page.lowButton)
    step(2)
    look("world-courtyard-low")
    lookInEnglish("world", page.title, "World · courtyard")
    click(page.highButton)
    step(2)
end

function pages.carousel(page)
    look("carousel-film")
    lookInEnglish("carousel", page.title, "CAROUSEL")
end

return pages
