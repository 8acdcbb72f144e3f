--- Asks for the hero's name and takes the player into the world.
local world = require("game.net.world")
local shell = require("game.ui.shell")
local text = require("game.text")

local Login = {}

local NAME_SETTING = "sample.lastName"

--- `reason`, a caption key, says why the player is back here.
function Login:Open(reason)
    self.nameField.text = LocalCacheUtility.GetString(NAME_SETTING)
    self.enterButton.onClick:Add(function() self:Enter() end)
    self.languageButton.onClick:Add(function()
        text.toggleLanguage()
        shell.relabel()
    end)
    self:Relabel()
    if reason then self:Say(reason) end
end

function Login:Relabel()
    self.heading.text = text.get("login")
    self.hint.text = text.get("nameHint")
    self.enterButton.label = text.get("enter")
    self.languageButton.label = text.get("language")
    self.version.text = text.get("version", Engine.Application.version)
    if self.said then self:Say(table.unpack(self.said, 1, self.said.n)) end
end

--- Shows the caption `key` below the button, in whichever language is chosen.
function Login:Say(key, ...)
    self.said = table.pack(key, ...)
    self.status.text = text.get(key, ...)
end

function Login:Enter()
    local name = self.nameField.text:match("^%s*(.-)%s*$")
    if name == "" then return self:Say("needName") end
    LocalCacheUtility.SaveString(NAME_SETTING, name)
    self.enterButton.interactable = false
    world.enter(name, function(stage) self:Say(stage) end, function(player)
        shell.open("home", player)
    end, function(reason, detail)
        self.enterButton.interactable = true
        self:Say(reason, detail)
    end)
end

return Login
