--- Puts a caption on a one-line text, shortened with "…" when it would be wider than the text's
--- rectangle: a clipped word reads as a fault, an ellipsis as a name too long to show.
local TextGenerator = Engine.TextGenerator

local ELLIPSIS = "…"

--- The caption cut after its `count`th character.
local function head(caption, count)
    return caption:sub(1, (utf8.offset(caption, count + 1) or #caption + 1) - 1)
end

return function(label, caption)
    local settings, room = label:GetSettings(), label.transform.rect.width
    local function fits(candidate) return TextGenerator.GetPreferredWidth(candidate, settings) <= room end
    if fits(caption) then
        label.text = caption
        return
    end
    -- The longest head that fits with the ellipsis, found by halving.
    local low, high = 0, (utf8.len(caption) or #caption) - 1
    while low < high do
        local middle = (low + high + 1) // 2
        if fits(head(caption, middle) .. ELLIPSIS) then low = middle else high = middle - 1 end
    end
    label.text = head(caption, low) .. ELLIPSIS
end
