-- Logs in, visits every page of the home screen, and logs out.
local menu = require("game.menu")
local pages = require("tour.pages")
local player = require("tour.player")
local shell = require("game.ui.shell")

local step, waitUntil, click, assertEqual, look =
    player.step, player.waitUntil, player.click, player.assertEqual, pages.look

local function awaitPage(name)
    waitUntil(function()
        local page = shell.current()
        return page and page.name == name
    end)
    step(2)
    pages.look(name)
    return shell.current()
end

local function logIn()
    local login = awaitPage("login")
    click(login.enterButton)
    assertEqual(login.status.text, "请先输入角色名")
    click(login.languageButton)
    assertEqual({ login.heading.text, login.status.text }, { "Log in", "Please enter a name first" })
    look("login-english")
    click(login.languageButton)
    login.nameField.text = "Ann"
    click(login.enterButton)
end

return function()
    logIn()
    local home = awaitPage("home")
    waitUntil(function() return #home.notice.text > 0 and home.notice.text ~= "暂无公告" end)
    assertEqual({ home.playerName.text, home.greeting.text, home.notice.text },
        { "Ann", "Welcome, Ann!", "Ann has entered the world." })
    look("home")
    -- The notice board closes; the home screen opened again shows it anew.
    click(home.boardCloseButton)
    assertEqual(home.board.activeSelf, false)
    for index, entry in ipairs(menu) do
        click(home.entries[index].button)
        local page = awaitPage(entry.page)
        if pages[entry.page] then pages[entry.page](page) end
        pages.settle(page)
        shell.back()
        home = awaitPage("home")
    end
    click(home.logoutButton)
    awaitPage("login")
end
