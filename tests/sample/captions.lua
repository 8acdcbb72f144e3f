-- A menu entry whose caption game/text.lua lacks shows its page's name, and the home screen
-- still shows the rest of its labels and its notices.
local menu = require("game.menu")
local text = require("game.text")
local visit = require("visit")

return function()
    table.insert(menu, 1, { page = "bag", caption = "noSuchCaption" })
    expectLog("home: ")
    visit.start()
    local home = visit.logIn()
    assertEqual(home.entries[1].button.label, "bag")
    assertEqual(home.entries[2].button.label, text.get(menu[2].caption))
    assertEqual(home.logoutButton.label, text.get("logout"))
    assert(home.notice.text ~= "", "the notices are shown")
    table.remove(menu, 1)
    click(home.logoutButton)
    visit.awaitPage("login")
end
