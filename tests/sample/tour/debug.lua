-- A debug run: logs in, and opens the profiler over the home screen, the bag and the world; then it
-- quits in the world.
local pages = require("tour.pages")
local player = require("tour.player")
local profiler = require("tour.profiler")
local shell = require("game.ui.shell")

local step, waitUntil, click, drag = player.step, player.waitUntil, player.click, player.drag
local Vector2 = Engine.Vector2

local function awaitPage(name)
    waitUntil(function()
        local page = shell.current()
        return page and page.name == name
    end)
    step(2)
    pages.settle(shell.current())
    return shell.current()
end

--- Opens the page of the home screen's menu named `name`, and the profiler over it.
local function visit(home, name, ready, stays)
    local menu = require("game.menu")
    for index, entry in ipairs(menu) do
        if entry.page == name then
            -- Debug builds add a page to the dock, which then scrolls: bring the button into view.
            local button = home.entries[index].button
            drag(button.transform.parent.parent, Vector2(-600, 0), 20)
            step(20)
            click(button)
        end
    end
    local page = awaitPage(name)
    if ready then waitUntil(function() return ready(page) end) end
    if stays then return page end
    profiler.visit(name)
    shell.back()
    return awaitPage("home")
end

return function()
    local login = awaitPage("login")
    login.nameField.text = "Ann"
    click(login.enterButton)
    local home = awaitPage("home")
    waitUntil(function() return home.notice.text ~= "" and home.notice.text ~= "暂无公告" end)
    profiler.visit("home")
    home = visit(home, "bag", function(bag) return #bag.grid.listItems > 0 end)
    home = visit(home, "world", function(world) return world.avatar:IsDressed() end)
    -- The run ends in the world, after a blow: quitting closes the page with everything it set.
    local world = visit(home, "world", function(page) return page.avatar:IsDressed() end, true)
    click(world.attackButton)
    waitUntil(function() return not world.fight.swing and not world.fight.chase end)
end
