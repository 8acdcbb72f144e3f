--- The treasure house: an endless carousel of rare goods. Dragging spins it, tapping a card or the
--- arrows brings one to the middle, and the card in the middle is described below.
local items = require("game.items")
local shell = require("game.ui.shell")
local text = require("game.text")

local Treasures = {}

local stack = items.stack
--- The goods on the ring, with their prices in gems; the carousel's data count matches.
local GOODS = {
    { stack("sword", 1, 5), 980 }, { stack("shield", 1, 4), 640 }, { stack("gem_purple", 5, 4), 300 },
    { stack("star", 10, 5), 1280 }, { stack("ring", 1, 5), 860 }, { stack("book", 3, 4), 420 },
    { stack("crystal", 20, 3), 200 }, { stack("key", 5, 3), 150 }, { stack("heart", 1, 5), 520 },
    { stack("potion_blue", 50, 2), 99 },
}
local SLIDE_SPEED = 0

function Treasures:Open()
    -- The cards by their carousel item, and the data index of the card in the middle.
    self.cards, self.centred = {}, 0
    self.backButton.onClick:Add(function() shell.back() end)
    self.previousButton.onClick:Add(function() self:Step(-1) end)
    self.nextButton.onClick:Add(function() self:Step(1) end)
    self.roll.CreatEvent:Add(function(item) self:MakeCard(item) end)
    self.roll.SelectEvent:Add(function(item)
        self.centred = item.Index
        self:ShowDetail()
    end)
    -- The carousel makes its cards as it wakes, so it wakes once the listeners are in place.
    self.roll.sceneNode:SetActive(true)
    for _, item in ipairs(self.roll.Items) do
        if math.abs(item.TimeValue - 0.5) < 0.01 then self.centred = item.Index end
    end
    self:Relabel()
end

function Treasures:Relabel()
    self.title.text = text.get("treasuresTitle")
    self.backButton.label = text.get("back")
    self.previousButton.label = "◀"
    self.nextButton.label = "▶"
    for _, card in pairs(self.cards) do self:ShowCard(card) end
    self:ShowDetail()
end

function Treasures:MakeCard(item)
    local transform = item.transform
    local card = {
        item = item,
        slot = { frame = item.sceneNode:GetComponent(Engine.Image),
                 icon = transform:Find("Icon"):GetComponent(XGUI.XImage) },
        name = transform:Find("Name"):GetComponent(Engine.Text),
        price = transform:Find("Price"):GetComponent(Engine.Text),
    }
    item.UpdataRender:Add(function() self:ShowCard(card) end)
    self.cards[item] = card
    self:ShowCard(card)
end

--- A card shows whichever of the goods its place on the ring holds now.
function Treasures.ShowCard(_, card)
    local goods = GOODS[card.item.Index % #GOODS + 1]
    local shown = goods[1]
    card.slot.frame.color = items.rarities[shown.rarity]
    card.slot.icon.spriteAssetName = items.sprite(shown)
    card.name.text = items.name(shown)
    card.price.text = text.get("treasuresPrice", goods[2])
end

function Treasures:Step(by)
    self.roll:ScrollToIndex((self.centred + by) % #GOODS, SLIDE_SPEED)
end

function Treasures:ShowDetail()
    local goods = GOODS[self.centred % #GOODS + 1]
    self.itemName.text = items.name(goods[1])
    self.itemName.color = items.rarities[goods[1].rarity]
    self.itemInfo.text = text.get("treasuresInfo", text.get("rarity" .. goods[1].rarity), goods[1].count, goods[2],
        self.centred + 1, #GOODS)
end

return Treasures
