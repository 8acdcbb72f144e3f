--- A tutorial step: the screen dims but for a hole over the button to press. The dimming layer
--- takes every press; the guide layer in the hole hands its presses to the button beneath.
local shell = require("game.ui.shell")
local text = require("game.text")

local Guide = {}

--- The guide mask's shapes.
local RECTANGLE = 2
--- Screen pixels between the button and the edge of the hole.
local MARGIN = 12

local captions = {
    zh = {
        title = "新手引导", back = "返回", claim = "领取奖励", shop = "商店", again = "再来一次",
        tip = "点击这里领取你的第一份奖励", waiting = "请按引导操作", claimed = "已领取：金币 ×100",
        shopping = "商店还没开张",
    },
    en = {
        title = "TUTORIAL", back = "Back", claim = "Claim", shop = "Shop", again = "Show me again",
        tip = "Tap here to claim your first reward", waiting = "Follow the guide", claimed = "Claimed: 100 coins",
        shopping = "The shop is not open yet",
    },
}

local caption = text.captions(captions)

function Guide:Open()
    self.backButton.onClick:Add(shell.back)
    self.claimButton.onClick:Add(function()
        self.overlay:SetActive(false)
        self:Say("claimed")
    end)
    self.shopButton.onClick:Add(function() self:Say("shopping") end)
    self.againButton.onClick:Add(function() self:Show() end)
    self:Relabel()
    self:Show()
end

function Guide:Relabel()
    self.title.text, self.backButton.label = caption("title"), caption("back")
    self.claimButton.label, self.shopButton.label = caption("claim"), caption("shop")
    self.againButton.label, self.tipText.text = caption("again"), caption("tip")
    self.status.text = caption(self.said or "waiting")
end

function Guide:Say(key)
    self.said = key
    self.status.text = caption(key)
end

--- Cuts the hole around the claim button, in screen pixels, and puts the tip above it.
function Guide:Show()
    Engine.Canvas.ForceUpdate()
    local corners = self.claimButton.transform:GetWorldCorners()
    local low = Engine.ScreenSpace.FromWorldPoint(corners[1], nil)
    local high = Engine.ScreenSpace.FromWorldPoint(corners[3], nil)
    local centre, half = (low + high) * 0.5, (high - low) * 0.5
    self.mask:SetMaterial(RECTANGLE, Engine.Screen.width,
        Engine.Vector4(centre.x, centre.y, half.x + MARGIN, half.y + MARGIN))
    local target = self.claimButton.transform
    self.hole.transform.position = target.position
    self.hole.transform.sizeDelta = target.rect.size + Engine.Vector2(MARGIN, MARGIN) * 2
    local above = Engine.Vector3(0, half.y + MARGIN + self.tip.transform.rect.height, 0)
    self.tip.transform.position = target.position + above
    self.overlay:SetActive(true)
    self:Say("waiting")
end

return Guide
