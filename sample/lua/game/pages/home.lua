--- The hero's home screen: who they are, what the server has to say, and the way to every page.
local menu = require("game.menu")
local world = require("game.net.world")
local shell = require("game.ui.shell")
local text = require("game.text")

local Home = {}

--- What a new hero starts with, until the server keeps a purse.
local NEW_HERO = { level = 1, coins = 12800, gems = 320 }

local function grouped(number)
    local digits = tostring(number)
    return (digits:reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", ""))
end

function Home:Open(player)
    self.player = player
    self.playerName.text = player.name
    self.coins.text = grouped(NEW_HERO.coins)
    self.gems.text = grouped(NEW_HERO.gems)
    self.greeting.text = player.greeting
    self.entries = {}
    for _, entry in ipairs(menu) do self:AddEntry(entry) end
    -- Debug builds also offer the editing stage, which players never see.
    if Engine.Device.isDebugBuild then self:AddEntry({ page = "editor", caption = "editorPage" }) end
    self:FitEntries()
    self.logoutButton.onClick:Add(function()
        world.leave()
        shell.open("login")
    end)
    -- The board closes until the server has something new to say.
    self.boardCloseButton.onClick:Add(function() self.board:SetActive(false) end)
    world.onNotice = function()
        self.board:SetActive(true)
        self:ShowNotices()
    end
    world.onLost = function() shell.open("login", "disconnected") end
    self:Relabel()
end

function Home:AddEntry(entry)
    local button = self.entry.sceneNode:Clone(self.menu.transform):GetComponent(XGUI.XButton)
    button.sceneNode:SetActive(true)
    button.onClick:Add(function() shell.open(entry.page, self.player) end)
    self.entries[#self.entries + 1] = { button = button, caption = entry.caption, page = entry.page }
end

--- The narrowest that an entry may get for its caption to fit.
local NARROWEST_ENTRY = 116

--- Every entry in sight: when the dock's rows would run past its edge, their cells narrow to fit;
--- when even the narrowest would not, the dock scrolls, and an arrow at its edge says there is more.
function Home:FitEntries()
    local grid = self.menu:GetComponent(Engine.GridLayoutGroup)
    local columns = math.ceil(#self.entries / grid.constraintCount)
    local room = self.menu.transform.parent.rect.width
    local cell, gap = grid.cellSize, grid.spacing.x
    local fitting = math.floor((room - (columns - 1) * gap) / columns)
    if fitting >= cell.x then return end
    if fitting >= NARROWEST_ENTRY then
        grid.cellSize = Engine.Vector2(fitting, cell.y)
        return
    end
    local function showMore(at) self.more:SetActive(at.x < 0.99) end
    self.dock.onValueChanged = showMore
    showMore(Engine.Vector2(0, 0))
end

function Home:Relabel()
    self.playerLevel.text = text.get("level", NEW_HERO.level)
    self.boardTitle.text = text.get("board")
    self.logoutButton.label = text.get("logout")
    for _, entry in ipairs(self.entries) do
        -- A caption missing from game/text.lua is logged; its page's name stands in, and the
        -- notices still show.
        local found, label = pcall(text.get, entry.caption)
        if not found then XLogger.ERROR("home: " .. tostring(label)) end
        entry.button.label = found and label or entry.page
    end
    self:ShowNotices()
end

function Home:ShowNotices()
    local notices = world.notices
    self.notice.text = #notices > 0 and table.concat(notices, "\n") or text.get("noNotice")
end

function Home.Close()
    world.onNotice, world.onLost = nil, nil
end

return Home
