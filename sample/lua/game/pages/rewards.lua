--- A chest's rewards, revealed one after another: each pops in, and the grid scrolls down to it.
--- Opening the chest again rolls a new set, and a set that leaves its last line short centres it.
local fit = require("game.ui.fit")
local items = require("game.items")
local shell = require("game.ui.shell")
local text = require("game.text")

local Rewards = {}

local Vector3 = Engine.Vector3
local PER_LINE = 5
local POP_SECONDS = 0.25
--- How many rewards each opening gives, in turn.
local SET_SIZES = { 13, 7, 22 }

--- The rewards of the `opening`th chest: the same every run.
local function roll(opening)
    local size = SET_SIZES[(opening - 1) % #SET_SIZES + 1]
    local set = {}
    for i = 1, size do
        local seed = opening * 31 + i * 17
        local rarity = i == 1 and 5 or seed % 11 == 0 and 4 or seed % 5 == 0 and 3 or seed % 2 + 1
        set[i] = items.stack(items.kinds[seed % #items.kinds + 1], seed % 3 == 0 and 1 or seed % 40 + 2, rarity)
    end
    return set
end

function Rewards:Open()
    -- Cards by their object; those showing a reward now, by their object too.
    self.openings, self.cards, self.live, self.popped = 0, {}, {}, {}
    self.backButton.onClick:Add(function() shell.back() end)
    self.openButton.onClick:Add(function() self:OpenChest() end)
    self.gifts.totalRow = PER_LINE
    self.gifts.onCreateRenderer:Add(function(item)
        local transform = item.transform
        self.cards[item.instanceID] = {
            slot = items.slotOf(transform:Find("Slot").sceneNode),
            name = transform:Find("Name"):GetComponent(Engine.Text),
        }
    end)
    self.gifts.onUpdateRenderer:Add(function(item)
        self.live[item.instanceID] = item
        self:ShowGift(item)
    end)
    self.gifts.onRecycleRenderer:Add(function(item) self.live[item.instanceID] = nil end)
    self:OpenChest()
    self:Relabel()
end

function Rewards:Relabel()
    self.title.text = text.get("rewardsTitle")
    self.backButton.label = text.get("back")
    self.heading.text = text.get("rewardsHeading", #self.set)
    self.openButton.label = text.get("rewardsAgain")
    for _, item in pairs(self.live) do self:ShowGift(item) end
end

function Rewards:OpenChest()
    self.openings = self.openings + 1
    self.set, self.live, self.popped = roll(self.openings), {}, {}
    self.heading.text = text.get("rewardsHeading", #self.set)
    self.gifts.dataCount = #self.set
    self.gifts:PlayGiftAnim()
end

--- Shows a reward on its card; the first time, the card pops in.
function Rewards:ShowGift(item)
    local card, stack = self.cards[item.instanceID], self.set[item.index + 1]
    items.show(card.slot, stack)
    fit(card.name, items.name(stack))
    card.name.color = items.rarities[stack.rarity]
    if self.popped[item.index] then return end
    self.popped[item.index] = true
    local transform = item.transform
    Engine.Tweens.Kill(transform)
    Engine.Tweens.To(transform, 0.3, 1, POP_SECONDS, function(scale)
        transform.localScale = Vector3(scale, scale, 1)
    end):SetEase(Engine.Ease.OutBack)
end

return Rewards
