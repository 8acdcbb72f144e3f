--- The hero's bag: a grid of ten thousand stacks, of which only the slots in view exist. Tapping a
--- slot shows the stack beside the grid; the buttons below it jump to either end.
local items = require("game.items")
local shell = require("game.ui.shell")
local text = require("game.text")

local Bag = {}

local SIZE = 10000
local JUMP_SECONDS = 0.3

--- The same bag every time: kinds, counts and rarities follow from the slot's number.
local function fill()
    local stacks = {}
    for slot = 1, SIZE do
        local kind = items.kinds[(slot * 7 + slot // 16) % #items.kinds + 1]
        local rarity = slot % 97 == 0 and 5 or slot % 23 == 0 and 4 or slot % 7 == 0 and 3
            or slot % 3 == 0 and 2 or 1
        local count = rarity >= 4 and 1 or (slot * 37) % 250 + 1
        stacks[slot] = items.stack(kind, count, rarity)
    end
    return stacks
end

function Bag:Open()
    self.stacks = fill()
    self.slots = {}
    self.backButton.onClick:Add(function() shell.back() end)
    self.grid.onCreateRenderer:Add(function(item) self:MakeSlot(item) end)
    self.grid.onUpdateRenderer:Add(function(item) self:ShowSlot(item) end)
    self.grid.dataCount = SIZE
    self.topButton.onClick:Add(function() self.grid:ScrollToIndex(0, JUMP_SECONDS, false) end)
    self.endButton.onClick:Add(function() self.grid:ScrollToIndex(SIZE - 1, JUMP_SECONDS, false) end)
    self.detail = items.slotOf(self.detailSlot)
    self:Select(1)
    self:Relabel()
end

function Bag:Relabel()
    self.title.text = text.get("bagTitle")
    self.backButton.label = text.get("back")
    self.summary.text = text.get("bagSummary", SIZE)
    self.topButton.label = text.get("bagTop")
    self.endButton.label = text.get("bagEnd")
    self:ShowDetail()
end

--- A slot object is made once and then shows whichever row the grid gives it.
function Bag:MakeSlot(item)
    local node = item.sceneNode
    local slot = items.slotOf(node)
    slot.selected = node.transform:Find("Selected").sceneNode
    -- The gold frame replaces the rarity's, beneath the icon and the count.
    slot.selected.transform:SetAsFirstSibling()
    node:GetComponent(XGUI.XButton).onClick:Add(function() self:Select(item.index + 1) end)
    self.slots[item.instanceID] = slot
end

function Bag:ShowSlot(item)
    local slot, number = self.slots[item.instanceID], item.index + 1
    items.show(slot, self.stacks[number])
    slot.selected:SetActive(number == self.selected)
end

function Bag:Select(number)
    self.selected = number
    for _, item in pairs(self.grid.listItems) do
        self.slots[item.instanceID].selected:SetActive(item.index + 1 == number)
    end
    self:ShowDetail()
end

function Bag:ShowDetail()
    local stack = self.stacks[self.selected]
    items.show(self.detail, stack)
    self.detailName.text = items.name(stack)
    self.detailName.color = items.rarities[stack.rarity]
    self.detailInfo.text = text.get("bagDetail", text.get("rarity" .. stack.rarity), stack.count, self.selected)
end

return Bag
