--- Opens and closes the game's views by name, for the profiler's list of views: a view is a page of
--- game.ui.shell, opened with what the page shown was given (the player, on the home screen's pages).
local shell = require("game.ui.shell")

local GUIManager = {}

--- The page `name` while it is shown, with `is_open` set; nil otherwise.
function GUIManager.getView(name)
    local shown = shell.current()
    if shown and shown.name == name then return { is_open = true } end
end

function GUIManager.openView(name)
    local shown = shell.current()
    local arguments = shown and shown.arguments or { n = 0 }
    shell.open(name, table.unpack(arguments, 1, arguments.n))
end

--- Closing the page shown goes back to the one before it.
function GUIManager.closeView(name)
    if GUIManager.getView(name) then shell.back() end
end

return GUIManager
