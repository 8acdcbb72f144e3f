--- The sample's items: what each kind is called and looks like, and how rare a stack is. Pages that
--- show items (the bag, the events, the chest, the treasure house, the quest log) share it, so that a
--- potion looks the same everywhere.
local text = require("game.text")

local items = {}

--- Every kind, by its icon item_KIND.png and its caption item_KIND in game.text.
items.kinds = {
    "sword", "shield", "potion_red", "potion_blue", "gem_green", "gem_purple", "coin", "star",
    "scroll", "ring", "herb", "key", "crystal", "heart", "ore", "book",
}

--- The tint of a slot's frame, from common to legendary.
items.rarities = {
    Engine.Color(0.72, 0.74, 0.80, 1),
    Engine.Color(0.45, 0.85, 0.45, 1),
    Engine.Color(0.40, 0.65, 1.00, 1),
    Engine.Color(0.78, 0.50, 1.00, 1),
    Engine.Color(1.00, 0.66, 0.25, 1),
}

--- A stack of `count` of the kind `kind`, at `rarity` (1 to 5).
function items.stack(kind, count, rarity)
    return { kind = kind, count = count, rarity = rarity }
end

--- The sprite that shows a stack's kind.
function items.sprite(stack)
    return "item_" .. stack.kind .. ".png"
end

function items.name(stack)
    return text.get("item_" .. stack.kind)
end

--- "×12" under an icon; a single item needs no number.
function items.countLabel(stack)
    return stack.count > 1 and ("×%d"):format(stack.count) or ""
end

--- Shows a stack on a slot made from item_slot.preset: its frame takes the rarity's tint.
function items.show(slot, stack)
    slot.frame.color = items.rarities[stack.rarity]
    slot.icon.spriteAssetName = items.sprite(stack)
    slot.count.text = items.countLabel(stack)
end

--- The parts of a slot node made from item_slot.preset.
function items.slotOf(node)
    local transform = node.transform
    return {
        frame = node:GetComponent(Engine.Image),
        icon = transform:Find("Icon"):GetComponent(XGUI.XImage),
        count = transform:Find("Count"):GetComponent(Engine.Text),
    }
end

return items
