--- A ring of cards that a swipe turns a quarter at a time, the front card largest, and a short
--- film beside it.
local shell = require("game.ui.shell")
local text = require("game.text")

local Carousel = {}

--- The cards, front first; each shows a picture and a caption.
local CARDS = {
    { icon = "card_coin.png", caption = "coin" },
    { icon = "card_gem.png", caption = "gem" },
    { icon = "avatar.png", caption = "hero" },
    { icon = "card_medal.png", caption = "medal" },
}
--- How much smaller the card at the back is than the one in front.
local DEPTH_SHRINK = 0.35
--- What the ring reports for a turn to the right.
local RIGHT_TURN = 1

local captions = {
    zh = { title = "轮 播", back = "返回", play = "播放", pause = "暂停", coin = "金币", gem = "宝石",
           hero = "英雄", medal = "勋章", front = "当前：%s", swipe = "左右滑动卡片" },
    en = { title = "CAROUSEL", back = "Back", play = "Play", pause = "Pause", coin = "Coins", gem = "Gems",
           hero = "Heroes", medal = "Medals", front = "In front: %s", swipe = "Swipe the cards sideways" },
}

local caption = text.captions(captions)

function Carousel:Open()
    self.backButton.onClick:Add(shell.back)
    self.cards = {}
    for index, card in ipairs(CARDS) do
        local node = self.card:Clone(self.ring.transform)
        node.name = card.caption
        node:SetActive(true)
        self.ring:AddCell(node.transform)
        self.cards[index] = { node = node, caption = card.caption,
            label = node.transform:Find("Label"):GetComponent(Engine.Text) }
        node.transform:Find("Icon"):GetComponent(XGUI.XImage).spriteAssetName = card.icon
    end
    self.front = 1
    self.ring.onBeginTurnHandler = function(turn) self:Turn(turn) end
    self.ring:RunTar()
    self.stacker = TimerManager.AddFrame(function() self:Stack() end, 1)
    self.video.onComplete = function() self.video:Play() end
    self.playButton.onClick:Add(function() self.video:Play() end)
    self.pauseButton.onClick:Add(function() self.video:Pause() end)
    self:Relabel()
end

--- A right turn brings the card from the left to the front.
function Carousel:Turn(turn)
    local step = turn == RIGHT_TURN and 1 or -1
    self.front = (self.front - 1 + step) % #self.cards + 1
    self:Relabel()
end

function Carousel:Relabel()
    self.title.text, self.backButton.label = caption("title"), caption("back")
    self.playButton.label, self.pauseButton.label = caption("play"), caption("pause")
    for _, card in ipairs(self.cards) do card.label.text = caption(card.caption) end
    self.chosen.text = caption("front", caption(self.cards[self.front].caption))
end

--- Nearer cards, lower on the ellipse, are larger and drawn over the farther ones. The ring places
--- its cards in the frame after it turns, so they are stacked until it has rested for two frames.
function Carousel:Stack()
    local angle = self.ring.rotateAngles
    self.restingFrames = angle == self.stackedAngle and self.restingFrames + 1 or 0
    self.stackedAngle = angle
    if self.restingFrames > 2 then return end
    local depth = self.ring.verticalValue * 0.5
    local order = {}
    for _, card in ipairs(self.cards) do
        local y = card.node.transform.anchoredPosition.y
        local scale = 1 - DEPTH_SHRINK * (y + depth) / (2 * depth)
        card.node.transform.localScale = Engine.Vector3(scale, scale, 1)
        order[#order + 1] = { transform = card.node.transform, y = y }
    end
    table.sort(order, function(a, b) return a.y > b.y end)
    for _, entry in ipairs(order) do entry.transform:SetAsLastSibling() end
end

function Carousel:Close()
    TimerManager.DelTimer(self.stacker)
end

return Carousel
