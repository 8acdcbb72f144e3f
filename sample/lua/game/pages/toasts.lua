--- Toasts, floating texts, bars and gauges: each button below the title plays one of them, and a
--- power-up feeds the bars, the circle and the stars.
local shell = require("game.ui.shell")
local text = require("game.text")

local Toasts = {}

local Color = Engine.Color
local MAX_STARS = 3
local GAIN = 25

local captions = {
    zh = {
        title = "提示与进度",
        back = "返回",
        Toast = "提示",
        ItemToast = "获得物品",
        Pop = "弹出",
        Side = "侧边",
        Float = "飘字",
        Custom = "暴击",
        Power = "战力",
        toasts = "提示与飘字",
        bars = "进度条与仪表",
        toast = "第 %d 条提示",
        item = "获得 头像框 ×1",
        pop = "任务完成！",
        side = "连击 ×%d",
        crit = "暴击 %d",
        noStars = "点这里加星",
        valueCaption = "数值",
        lengthCaption = "长度",
        fillCaption = "填充",
        timeCaption = "时间线",
        ringCaption = "圆环",
        starsCaption = "星级",
    },
    en = {
        title = "TOASTS AND GAUGES",
        back = "Back",
        Toast = "Toast",
        ItemToast = "Item",
        Pop = "Pop",
        Side = "Side",
        Float = "Float",
        Custom = "Critical",
        Power = "Power",
        toasts = "Toasts and floating texts",
        bars = "Bars and gauges",
        toast = "Toast number %d",
        item = "Got an avatar frame ×1",
        pop = "Quest complete!",
        side = "Combo ×%d",
        crit = "Critical %d",
        noStars = "Tap for stars",
        valueCaption = "Value",
        lengthCaption = "Length",
        fillCaption = "Fill",
        timeCaption = "Timeline",
        ringCaption = "Ring",
        starsCaption = "Stars",
    },
}

local caption = text.captions(captions)

--- The game's art for an item code, which an alert reads when it wakes.
function _G.ItemCodeToImage(_)
    return { icon = "avatar", backBoder = "button" }
end

local BUTTONS = { "Toast", "ItemToast", "Pop", "Side", "Float", "Custom", "Power" }
--- The captions beside the bars and under the gauges, by their binding.
local GAUGES = { "valueCaption", "lengthCaption", "fillCaption", "timeCaption", "ringCaption", "starsCaption" }

function Toasts:Open()
    self.count = 0
    self.backButton.onClick:Add(function() shell.back() end)
    self.toastButton.onClick:Add(function()
        self.count = self.count + 1
        self.alert:ShowAlert(caption("toast", self.count), false, 0)
    end)
    -- Gated: a burst of taps gives one toast.
    self.itemToastButton.onClick:Add(function() self.alert:ShowAlert(caption("item"), true, 1001) end)
    self.popButton.onClick:Add(function() self.magicalAlert:ShowAlert(caption("pop")) end)
    self.sideButton.onClick:Add(function()
        self.count = self.count + 1
        self.sideAlert:ShowAlert(caption("side", self.count), Color(1, 1, 0.6, 1), Color(1, 0.4, 0.2, 1),
            Color.black, Color.black)
    end)
    self.floatButton.onClick:Add(function() self.floats:Show("+" .. math.random(10, 999)) end)
    self.customButton.onClick:Add(function() self.custom:Show(caption("crit", math.random(1000, 9999))) end)
    self.powerButton.onClick:Add(function() self:PowerUp() end)
    self.starsButton.onClick:Add(function() self.stars.starNum = (self.stars.starNum + 1) % (MAX_STARS + 1) end)
    self.progress.onProgress = function() self:Follow() end
    self.progress:setValue(0)
    self:Follow()
    self:Relabel()
end

--- The capped bar and the circle show what the value bar shows.
function Toasts:Follow()
    local fraction = self.progress:getPercentage()
    self.capped.fillAmount = fraction
    self.circle.fillAmount = fraction
end

--- Counts a gain up, then fills the bars and earns a star when the marker lands.
function Toasts:PowerUp()
    self.promote:PromoteAnim(GAIN, function()
        local target = self.progress:getValue() + GAIN
        if target > self.progress.maxValue then
            self.progress:setValue(0)
            target = GAIN
        end
        self.progress:runProgress2(target, 0.6)
        self.level:SetValue(target, self.progress.maxValue, 0.6, true)
        self.stars.starNum = math.min(self.stars.starNum + 1, MAX_STARS)
    end)
end

function Toasts:Relabel()
    self.title.text = caption("title")
    self.backButton.label = caption("back")
    for _, name in ipairs(BUTTONS) do
        self[name:sub(1, 1):lower() .. name:sub(2) .. "Button"].label = caption(name)
    end
    self.toastsLabel.text = caption("toasts")
    self.barsLabel.text = caption("bars")
    self.emptyLabel.text = caption("noStars")
    for _, name in ipairs(GAUGES) do self[name].text = caption(name) end
end

function Toasts:Close()
    self.alert:StopAnim()
    self.floats:Clear()
end

return Toasts
