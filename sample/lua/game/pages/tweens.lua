--- Things in motion: rocking, shaking, pulsing and breathing, endless loops, a counter, coins that
--- fly to a chest, a wave, a ball thrown along a curve, a dice, and a panel that folds away.
local shell = require("game.ui.shell")
local text = require("game.text")

local Vector2, Vector3 = Engine.Vector2, Engine.Vector3

local Tweens = {}

local THROW_SECONDS = 0.8
local ROLL_SECONDS = 1.2
local COUNT_SECONDS = 1.5

local captions = {
    zh = {
        title = "动 效",
        back = "返回",
        fold = "收起",
        unfold = "展开",
        effect = "摇摆与震动",
        shake = "震动",
        pulse = "缩放与呼吸",
        pulseHint = "一直在跳动",
        loops = "循环动画",
        loopHint = "上下、变色、旋转",
        count = "数字滚动",
        go = "开始",
        fly = "金币飞入",
        collect = "收集",
        wave = "波浪",
        waveHint = "一个接一个",
        path = "贝塞尔曲线",
        throw = "抛出",
        dice = "骰子",
        roll = "掷骰",
    },
    en = {
        title = "MOTION",
        back = "Back",
        fold = "Fold",
        unfold = "Unfold",
        effect = "Rock and shake",
        shake = "Shake",
        pulse = "Pulse and breathe",
        pulseHint = "For ever",
        loops = "Loops",
        loopHint = "Bob, fade, turn",
        count = "Counter",
        go = "Go",
        fly = "Coins",
        collect = "Collect",
        wave = "Wave",
        waveHint = "One after another",
        path = "Bezier path",
        throw = "Throw",
        dice = "Dice",
        roll = "Roll",
    },
}

local caption = text.captions(captions)

function Tweens:Open()
    self.backButton.onClick:Add(function() shell.back() end)
    self.foldButton.onClick:Add(function()
        self.isFolded = not self.isFolded
        self:Relabel()
    end)
    self.shakeButton.onClick:Add(function() self.shaker:Play() end)
    self.countButton.onClick:Add(function() self:Count() end)
    self.collected = 0
    self.landed.text = "0"
    self.flyButton.onClick:Add(function() self:Collect() end)
    self.wave:PlayAutoAnim()
    self.throwButton.onClick:Add(function() self:Throw() end)
    self.face.text = "6"
    self.rollButton.onClick:Add(function() self:Roll() end)
    self:Relabel()
end

function Tweens:Relabel()
    self.title.text = caption("title")
    self.backButton.label = caption("back")
    self.foldButton.label = caption(self.isFolded and "unfold" or "fold")
    self.foldButton.transform:Find("Arrow"):GetComponent(Engine.Text).text = "▲"
    local labels = {
        { self.shakeLabel, "effect" }, { self.shakeButton, "shake" }, { self.pulseLabel, "pulse" },
        { self.pulseHint, "pulseHint" }, { self.loopLabel, "loops" }, { self.loopHint, "loopHint" },
        { self.countLabel, "count" }, { self.countButton, "go" }, { self.flyLabel, "fly" },
        { self.flyButton, "collect" }, { self.waveLabel, "wave" }, { self.waveHint, "waveHint" },
        { self.pathLabel, "path" }, { self.throwButton, "throw" }, { self.diceLabel, "dice" },
        { self.rollButton, "roll" },
    }
    for _, entry in ipairs(labels) do
        local target, key = entry[1], entry[2]
        if target.label ~= nil then target.label = caption(key) else target.text = caption(key) end
    end
    if not self.number.text:match("%d") then self.number.text = "0" end
end

--- Counts from what is shown to a new number.
function Tweens:Count()
    local from = tonumber(self.number.text) or 0
    GlideXExtension.GlideFloatText(self.number, from, math.random(0, 99999), COUNT_SECONDS)
end

--- Each coin that reaches the chest counts, and shakes it.
function Tweens:Collect()
    self.coins:PlayFlyAnim(function()
        self.collected = self.collected + 1
        self.landed.text = tostring(self.collected)
        self.chest:Play()
    end)
end

--- Throws the ball to the other side over an arc of a new height.
function Tweens:Throw()
    local side = self.ballSide or -1
    local from, to = Vector2(100 * side, -30), Vector2(-100 * side, -30)
    local top = Vector2(0, math.random(60, 140))
    self.ballSide = -side
    self.throwButton.interactable = false
    self.ball:Play({ from, top, to }, THROW_SECONDS, function() self.throwButton.interactable = true end)
end

function Tweens:Roll()
    self.face.text = "?"
    self.rollButton.interactable = false
    local face = math.random(1, 6)
    self.dice:StartRotate(Vector3(0, 0, 0), ROLL_SECONDS, function()
        self.face.text = tostring(face)
        self.rollButton.interactable = true
    end)
end

return Tweens
