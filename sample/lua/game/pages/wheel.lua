--- An eight-position wheel: drag it up or down, or press a number, and it snaps to a position.
local shell = require("game.ui.shell")
local text = require("game.text")

local Wheel = {}

local captions = {
    zh = { title = "转 盘", back = "返回", middle = "中间：%d\n拖动转盘或点击数字" },
    en = { title = "WHEEL", back = "Back", middle = "In the middle: %d\nDrag the wheel or press a number" },
}

function Wheel:Open()
    self.backButton.onClick:Add(shell.back)
    self.middle = 3
    self.wheel.onMiddleIndex = function(index)
        self.middle = index
        self:Relabel()
    end
    -- A snap reports the middle only to a wheel that also hears its turns.
    self.wheel.onEndTurn = function() end
    self:Relabel()
end

function Wheel:Relabel()
    local words = captions[text.language()]
    self.title.text, self.backButton.label = words.title, words.back
    self.status.text = words.middle:format(self.middle)
end

return Wheel
