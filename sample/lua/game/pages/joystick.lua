--- A hero that the on-screen stick moves about a field; a double tap on the stick brings it home.
local shell = require("game.ui.shell")
local text = require("game.text")

local Joystick = {}

--- Field units a second at full tilt.
local SPEED = 360

local captions = {
    zh = { title = "摇 杆", back = "返回", hint = "拖动左下角的摇杆移动角色，双击摇杆让它回到中央" },
    en = { title = "STICK", back = "Back",
           hint = "Drag the stick at the bottom left to move; double-tap it to go home" },
}

function Joystick:Open()
    self.backButton.onClick:Add(shell.back)
    -- With a tap handler, a press alone leaves the knob still; only a drag moves it.
    self.stick.onSingleCall = function() end
    self.stick.onDoubleCall = function() self.hero.transform.anchoredPosition = Engine.Vector2(0, 0) end
    self.mover = TimerManager.AddFrame(function() self:Move() end, 1)
    self:Relabel()
end

function Joystick:Relabel()
    local words = captions[text.language()]
    self.title.text, self.backButton.label, self.hint.text = words.title, words.back, words.hint
end

--- Keeps the hero inside the field, facing the way it goes.
function Joystick:Move()
    local x, y = Engine.Input.GetAxis(self.stick.horizontalAxisName), Engine.Input.GetAxis(self.stick.verticalAxisName)
    if x == 0 and y == 0 then return end
    local step = SPEED * Engine.Time.delta
    local hero = self.hero.transform
    local room = (self.field.transform.rect.size - hero.rect.size) * 0.5
    local place = hero.anchoredPosition
    hero.anchoredPosition = Engine.Vector2(math.max(-room.x, math.min(room.x, place.x + x * step)),
        math.max(-room.y, math.min(room.y, place.y + y * step)))
    if x ~= 0 then hero.localScale = Engine.Vector3(x < 0 and -1 or 1, 1, 1) end
end

function Joystick:Close()
    TimerManager.DelTimer(self.mover)
end

return Joystick
