--- What the developer tools know of the game's interface: `__allView`, the views it can show (keyed
--- by name), and the global `GUIManager`, which tells whether a view is open and opens or closes it.
local menu = require("game.menu")
local shell = require("game.ui.shell")

local Context = { __allView = { login = true, home = true } }
for _, entry in ipairs(menu) do Context.__allView[entry.page] = true end

local function isOpen(name)
    local page = shell.current()
    return page ~= nil and page.name == name
end

_G.GUIManager = {
    --- The view `name` as the tools see it: `is_open` while it is the page shown.
    getView = function(name) return { is_open = isOpen(name) } end,
    openView = function(name) shell.open(name) end,
    --- Closing the page shown goes back to the one before it.
    closeView = function(name) if isOpen(name) then shell.back() end end,
}

return Context
