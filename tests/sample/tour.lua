-- Walks through the sample as a player would: logs in, visits every page of the home screen, and
-- logs out. Any warning or error on the way fails it.
local menu = require("game.menu")
local shell = require("game.ui.shell")
local visit = require("visit")

local function logIn()
    local login = visit.awaitPage("login")
    click(login.enterButton)
    assertEqual(login.status.text, "请先输入角色名")
    click(login.languageButton)
    assertEqual({ login.heading.text, login.status.text }, { "Log in", "Please enter a name first" })
    click(login.languageButton)
    login.nameField.text = "Ann"
    click(login.enterButton)
end

return function()
    visit.start()
    logIn()
    local home = visit.awaitPage("home")
    waitUntil(function() return home.notice.text ~= "暂无公告" end)
    assertEqual({ home.playerName.text, home.greeting.text, home.notice.text },
        { "Ann", "Welcome, Ann!", "Ann has entered the world." })
    Test.Screen.Capture()
    for index, entry in ipairs(menu) do
        click(home.entries[index].button)
        visit.awaitPage(entry.page)
        shell.back()
        home = visit.awaitPage("home")
    end
    click(home.logoutButton)
    visit.awaitPage("login")
end
