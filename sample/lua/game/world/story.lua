--- The cut-scene of the gate: the screen fades to black and back onto the hero's double, dressed
--- as the hero is, standing where the hero stood, while a camera swoops round it through a radial
--- blur and the hero says a line; then a fade takes the game back to the fight. "Skip" ends it at
--- any moment. The fight goes on underneath, out of sight, and the page's own controls are hidden.
local Story = {}
Story.__index = Story

local Vector3 = Engine.Vector3
local Quaternion = Engine.Quaternion
local Tweens = Engine.Tweens
local BLACK = Engine.Color(0, 0, 0, 1)

local ASSET = "gate_story.preset"
--- Seconds of each fade, to black and back.
local FADE = 0.35
--- From the moment the scene shows, in seconds: the swoop's blur comes and goes, then the end.
local BLUR_AT, BLUR_OFF_AT, END_AT = 1.3, 2.2, 4.4
--- The blur at its strongest.
local BLUR = 0.9
--- The double's light: from over the camera's first place, down and to the side, in degrees.
local LIGHT_PITCH, LIGHT_SIDE = 40, 30

--- A cut-scene for the page, which gives it its overlay (`story`, `storySpeaker`, `storyLine`,
--- `skipButton`, `fade`) and the camera whose sky it takes.
function Story.new(page)
    local self = setmetatable({ page = page }, Story)
    page.skipButton.onClick:Add(function() self:End() end)
    return self
end

function Story:IsPlaying()
    return self.state ~= nil
end

--- Plays it at `at`, the double facing `yaw` degrees; `onEnd` is called once the game is back.
function Story:Play(at, yaw, line, onEnd)
    if self.state then return end
    self.state, self.at, self.yaw, self.onEnd = "opening", at, yaw, onEnd
    local page = self.page
    page.storySpeaker.text, page.storyLine.text = line.speaker, line.text
    self:ShowLine(false)
    page.story:SetActive(true)
    self:FadeTo(1, function() self:Load() end)
end

function Story:ShowLine(shown)
    local page = self.page
    page.storySpeaker.sceneNode.transform.parent.sceneNode:SetActive(shown)
    page.skipButton.sceneNode:SetActive(shown)
end

function Story:FadeTo(alpha, done)
    if self.fading then self.fading:Kill() end
    local fade = self.page.fade
    local from = fade.color.a
    self.fading = Tweens.To(fade, from, alpha, FADE * math.abs(alpha - from), function(value)
        fade.color = Engine.Color(BLACK.r, BLACK.g, BLACK.b, value)
    end):OnComplete(function()
        self.fading = nil
        done()
    end)
end

--- Under black: the cut-scene's node at the hero's place, which outlives scene loads.
function Story:Load()
    local node = Engine.SceneNode("Story")
    node.transform.position = self.at
    node.transform.eulerAngles = Vector3(0, self.yaw, 0)
    self.node = node
    local story = node:AddComponent(StoryComponent)
    self.component = story
    story.onComplete = function() self:Shown() end
    story:LoadAsset(ASSET)
end

function Story:Shown()
    local story = self.component
    if story.error or not story.curObj then
        print_war("The cut-scene did not load: " .. tostring(story.error))
        return self:End()
    end
    local lens = story.curObj:GetComponentInChildren(Engine.Camera)
    lens.backgroundColor = self.page.camera.mcamera.backgroundColor
    local blur = lens.sceneNode:GetComponent(RadialBlurEffect2)
    -- Read once, the double's node is found, and the light reaches its parts.
    if story.storyAvatar then
        local rays = Quaternion.Euler(LIGHT_PITCH, self.yaw + 180 + LIGHT_SIDE, 0) * Vector3.forward
        story:SetCustomLight(true, rays)
    end
    self.state, self.lens, self.blur = "playing", lens, blur
    self.page:ShowControls(false)
    self:ShowLine(true)
    self:FadeTo(0, function() end)
    -- They go with the cut-scene's node when it is skipped.
    Tweens.DelayedCall(self.node, BLUR_AT, function() blur:Show(BLUR) end)
    Tweens.DelayedCall(self.node, BLUR_OFF_AT, function() blur:Hide() end)
    Tweens.DelayedCall(self.node, END_AT, function() self:End() end)
end

--- Fades to black, then gives the game back; skipping comes here too.
function Story:End()
    if not self.state or self.state == "ending" then return end
    self.state = "ending"
    self.page.skipButton.sceneNode:SetActive(false)
    self:FadeTo(1, function() self:Finish() end)
end

function Story:Finish()
    if self.node then self.node:Destroy() end
    self.node, self.component, self.lens, self.blur = nil, nil, nil, nil
    local page = self.page
    self:ShowLine(false)
    page:ShowControls(true)
    self:FadeTo(0, function()
        page.story:SetActive(false)
        self.state = nil
        local onEnd = self.onEnd
        self.onEnd = nil
        if onEnd then onEnd() end
    end)
end

--- Gone with the page: the cut-scene's node does not wait for its fades.
function Story:Destroy()
    if self.fading then self.fading:Kill() end
    if self.node then self.node:Destroy() end
    self.node, self.state = nil, nil
end

return Story
