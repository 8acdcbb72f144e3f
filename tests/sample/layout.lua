-- What a player would call broken on the sample's pages: controls off the screen, rows cut in
-- half, toasts on top of each other, names clipped mid-letter.
local menu = require("game.menu")
local fit = require("game.ui.fit")
local shell = require("game.ui.shell")
local visit = require("visit")

--- A node's rectangle on the screen, as its lowest and highest corner.
local function screenRect(target)
    Engine.Canvas.ForceUpdate()
    local transform = target.transform
    local camera = transform.sceneNode:GetComponentInParent(Engine.Canvas).eventCamera
    local low, high
    for _, corner in ipairs(transform:GetWorldCorners()) do
        local point = Engine.ScreenSpace.FromWorldPoint(corner, camera)
        low = low and Engine.Vector2(math.min(low.x, point.x), math.min(low.y, point.y)) or point
        high = high and Engine.Vector2(math.max(high.x, point.x), math.max(high.y, point.y)) or point
    end
    return { low = low, high = high }
end

local function inside(inner, outer)
    local slack = 0.5
    return inner.low.x >= outer.low.x - slack and inner.low.y >= outer.low.y - slack
        and inner.high.x <= outer.high.x + slack and inner.high.y <= outer.high.y + slack
end

local function apart(a, b)
    return a.high.x <= b.low.x or b.high.x <= a.low.x or a.high.y <= b.low.y or b.high.y <= a.low.y
end

local function onScreen(target)
    local screen = { low = Engine.Vector2(0, 0), high = Engine.Vector2(Engine.Screen.width, Engine.Screen.height) }
    return inside(screenRect(target), screen)
end

--- Opens a page from the home screen's menu.
local function open(home, name)
    for index, entry in ipairs(menu) do
        if entry.page == name then click(home.entries[index].button) end
    end
    return visit.awaitPage(name)
end

return function()
    visit.start()
    local home = visit.logIn()

    -- The chest's thirteen rewards show whole, in whole rows; a name too long for its card ends in "…".
    local chest = open(home, "rewards")
    wait(2.5)
    local view = screenRect(chest.gifts)
    local shown = 0
    for _, item in pairs(chest.live) do
        shown = shown + 1
        assert(inside(screenRect(item), view), "reward " .. item.index .. " lies inside the grid")
    end
    assertEqual(shown, 13)
    local _, card = next(chest.cards)
    local name = card.name
    local function fits()
        return Engine.TextGenerator.GetPreferredWidth(name.text, name:GetSettings()) <= name.transform.rect.width
    end
    fit(name, "Scroll of Return to the Dragon Gate")
    assert(fits() and name.text:sub(-3) == "…" and name.text:sub(1, 6) == "Scroll", name.text)
    fit(name, "灵草")
    assertEqual(name.text, "灵草")
    shell.back()
    home = visit.awaitPage("home")

    -- Toasts of each kind, at once, each in a place of its own.
    local toasts = open(home, "toasts")
    click(toasts.toastButton)
    click(toasts.popButton)
    click(toasts.sideButton)
    -- Through their animations, in steps of a tenth of a second, while all three show.
    for moment = 1, 15 do
        local boxes = {}
        for _, queue in ipairs({ toasts.alert, toasts.magicalAlert, toasts.sideAlert }) do
            local transform = queue.transform
            for i = 0, transform.childCount - 1 do
                local toast = transform:GetChild(i)
                if toast.sceneNode.activeSelf and toast.localPosition.y > -999 then
                    boxes[#boxes + 1] = screenRect(toast)
                end
            end
        end
        if moment == 1 then assertEqual(#boxes, 3) end
        for i = 1, #boxes do
            for j = i + 1, #boxes do assert(apart(boxes[i], boxes[j]), ("toasts %d and %d overlap"):format(i, j)) end
        end
        wait(0.1)
    end
    shell.back()
    home = visit.awaitPage("home")

    -- A longer menu than the screen has room for: every entry can be reached, and "Log out" stays.
    for i = 1, 8 do menu[#menu + 1] = { page = "sound", caption = "soundPage", extra = i } end
    -- A send worker may start only after logging out has closed the connection.
    allowLog("NetworkSender::AsyncSend(): network interface invalid!")
    click(home.logoutButton)
    home = visit.logIn()
    assert(onScreen(home.logoutButton), "the log-out button is on the screen")
    local last = home.entries[#home.entries].button
    assert(not onScreen(last), "twenty-one entries do not fit at once")
    drag(home.entries[1].button, Engine.Vector2(-1200, 0), 10)
    wait(1)
    assert(onScreen(last), "the dock scrolls to the last entry")
    assert(onScreen(home.logoutButton), "the log-out button stays")
    for _ = 1, 8 do table.remove(menu) end
    click(home.logoutButton)
    visit.awaitPage("login")
end
