--- An eight-position wheel: drag it up or down, or press a number, and it snaps to a position. The
--- number in the middle stands at the arrow; a press turns the wheel at most two places, so the
--- numbers beyond that are dimmed until the wheel comes nearer.
local shell = require("game.ui.shell")
local text = require("game.text")

local Wheel = {}

local POSITIONS = 8
local REACH = 2
local DIM = 0.35

local captions = {
    zh = { title = "转 盘", back = "返回", middle = "中间：%d\n拖动转盘或点击数字" },
    en = { title = "WHEEL", back = "Back", middle = "In the middle: %d\nDrag the wheel or press a number" },
}

function Wheel:Open()
    self.backButton.onClick:Add(shell.back)
    self.middle = 3
    self.cells = {}
    for number = 1, POSITIONS do
        local cell = self.wheel.transform:Find("Cell" .. number).sceneNode
        self.cells[number] = {
            button = cell:GetComponent(Engine.Button),
            group = cell:GetComponent(Engine.CanvasGroup),
        }
    end
    self.wheel.onMiddleIndex = function(index)
        self.middle = index
        self:Relabel()
        self:ShowReach()
    end
    -- A snap reports the middle only to a wheel that also hears its turns.
    self.wheel.onEndTurn = function() end
    self:Relabel()
    self:ShowReach()
end

--- Lets only the numbers that a press can bring to the middle be pressed.
function Wheel:ShowReach()
    for number, cell in ipairs(self.cells) do
        local apart = math.abs(number - self.middle)
        local near = math.min(apart, POSITIONS - apart) <= REACH
        cell.button.interactable = near
        cell.group.alpha = near and 1 or DIM
    end
end

function Wheel:Relabel()
    local words = captions[text.language()]
    self.title.text, self.backButton.label = words.title, words.back
    self.status.text = words.middle:format(self.middle)
end

return Wheel
