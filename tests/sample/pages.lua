-- Opens a page of the sample's home screen, as a player would.
local menu = require("game.menu")
local shell = require("game.ui.shell")
local visit = require("visit")

local pages = {}

--- Starts the sample, logs in and opens the page `name`.
function pages.open(name)
    visit.start()
    local home = visit.logIn()
    for index, entry in ipairs(menu) do
        if entry.page == name then click(home.entries[index].button) end
    end
    return visit.awaitPage(name)
end

--- True once the world page's fight stands: the scene there, the hero dressed and animated, the
--- boars in their bodies and their head bars made. Each loads in turn, in real time.
local function isFightReady(page)
    local fight = page.fight
    if not (page.isArrived and fight.hero:IsDressed() and next(fight.bars)) then return false end
    for _, monster in ipairs(fight.monsters) do
        if not monster.body then return false end
    end
    return true
end

--- Waits for the pictures that the page shown is still loading, and the world page's fight, which
--- arrive in real time.
function pages.settle()
    local page = shell.current()
    waitUntil(function()
        for _, image in ipairs(page.node:GetComponentsInChildren(XGUI.XImage)) do
            if image.spriteAssetName ~= "" and not image.sprite then return false end
        end
        return not page.fight or isFightReady(page)
    end)
end

--- Goes back home from the page shown, and logs out.
function pages.leave()
    shell.back()
    click(visit.awaitPage("home").logoutButton)
    visit.awaitPage("login")
end

return pages
