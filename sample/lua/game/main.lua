--- The sample game. The launcher requires this module once the content is current and the sound and
--- the shaders are ready, and calls `main`, or `main_editor` in the editor.
local audio = require("game.audio")
local shell = require("game.ui.shell")

local game = {}

-- The profiler of a debug build opens and closes pages through this global.
GUIManager = require("game.framework.GUIManager") -- luacheck: ignore 111

function game.main()
    audio.start()
    local isFirstPage = true
    shell.onOpen = function()
        -- The launcher leaves its loading screen up until the game has something to show.
        if isFirstPage then DefaultLoaderGUI.Close() end
        isFirstPage = false
    end
    shell.start(function() shell.open("login") end)
end

game.main_editor = game.main

return game
