--- The hero's events, in tabs: sign-in gifts, mail, friends and deeds. Every notice is a red dot
--- under "events/TAB/N", so a tab's dot counts what is left in it, and the dots stay as they are
--- when the player leaves the page and comes back.
local items = require("game.items")
local shell = require("game.ui.shell")
local text = require("game.text")

local Tabs = {}

local XHotSpot = XGUI.XHotSpot
local stack = items.stack
--- A tab's caption, on its dark face and on the gold one of the chosen tab.
local CAPTION = Engine.Color(1, 0.95, 0.85, 1)
local CHOSEN_CAPTION = Engine.Color(0.25, 0.12, 0.02, 1)

--- Each tab: its button's binding, its caption, the caption of its rows' button, and its notices,
--- each a caption with its arguments and what claiming it gives.
local TABS = {
    { button = "signinTab", caption = "tabSignin", action = "claim", path = "events/signin", notices = {
        { "signinDay", 1, reward = stack("coin", 500, 1) },
        { "signinDay", 2, reward = stack("potion_red", 5, 2) },
        { "signinDay", 3, reward = stack("gem_purple", 1, 4) },
    } },
    { button = "mailTab", caption = "tabMail", action = "claim", path = "events/mail", notices = {
        { "mailUpkeep", reward = stack("gem_green", 20, 3) },
        { "mailSiege", reward = stack("shield", 1, 4) },
        { "mailFestival", reward = stack("star", 8, 5) },
        { "mailWelcome", reward = stack("scroll", 3, 2) },
    } },
    { button = "friendsTab", caption = "tabFriends", action = "accept", path = "events/friends", notices = {
        { "friendAsks", "李逍遥", reward = stack("heart", 1, 3) },
        { "friendAsks", "Anna", reward = stack("heart", 1, 3) },
    } },
    { button = "deedsTab", caption = "tabDeeds", action = "claim", path = "events/deeds", notices = {
        { "deedFoes", 100, reward = stack("sword", 1, 3) },
        { "deedLevel", 10, reward = stack("book", 2, 4) },
        { "deedFoes", 1000, reward = stack("crystal", 10, 5) },
    } },
}

local isRaised = false

local function leafOf(tab, index)
    return tab.path .. "/" .. index
end

--- Raises every notice once, the first time the page opens in a run.
local function raiseNotices()
    if isRaised then return end
    isRaised = true
    for _, tab in ipairs(TABS) do
        for index in ipairs(tab.notices) do XHotSpot.SetHotSpotActive(leafOf(tab, index), true) end
    end
end

local function pendingIn(tab)
    local pending = 0
    for index in ipairs(tab.notices) do
        if XHotSpot.IsShowing(leafOf(tab, index)) then pending = pending + 1 end
    end
    return pending
end

function Tabs:Open()
    raiseNotices()
    -- Row objects, and those that show the chosen tab's notices.
    self.rowObjects, self.shown = {}, {}
    self.backButton.onClick:Add(function() shell.back() end)
    for _, tab in ipairs(TABS) do
        self[tab.button].onSelect:Add(function() self:Show(tab) end)
    end
    self.claimAllButton.onClick:Add(function() self:ClaimAll() end)
    self[TABS[1].button]:SetSelected(true, true)
    self:Relabel()
end

function Tabs:Relabel()
    self.title.text = text.get("eventsTitle")
    self.backButton.label = text.get("back")
    self.claimAllButton.label = text.get("claimAll")
    for _, tab in ipairs(TABS) do self[tab.button].label = text.get(tab.caption) end
    self:ShowState()
end

--- Shows the rows of `tab`. Row objects are made once and reused from tab to tab.
function Tabs:Show(tab)
    self.tab = tab
    for _, other in ipairs(TABS) do
        local caption = self[other.button].transform:Find("Text"):GetComponent(Engine.Text)
        caption.color = other == tab and CHOSEN_CAPTION or CAPTION
    end
    for index = #self.rowObjects + 1, #tab.notices do self.rowObjects[index] = self:MakeRow() end
    self.shown = {}
    for index, row in ipairs(self.rowObjects) do
        local notice = tab.notices[index]
        row.node:SetActive(notice ~= nil)
        if notice then
            row.notice, row.leaf = notice, leafOf(tab, index)
            items.show(row.slot, notice.reward)
            self.shown[index] = row
        end
    end
    self:ShowState()
end

function Tabs:MakeRow()
    local node = self.row:Clone(self.rows.transform)
    local transform = node.transform
    local row = {
        node = node,
        slot = items.slotOf(transform:Find("Icon").sceneNode),
        title = transform:Find("Title"):GetComponent(Engine.Text),
        detail = transform:Find("Detail"):GetComponent(Engine.Text),
        claim = transform:Find("Claim"):GetComponent(XGUI.XButton),
        done = transform:Find("Done"):GetComponent(Engine.Text),
        dot = transform:Find("Claim/Dot"):GetComponent(XHotSpot),
    }
    row.claim.onClick:Add(function() self:Claim(row) end)
    return row
end

function Tabs:Claim(row)
    XHotSpot.SetHotSpotActive(row.leaf, false)
    self:ShowState()
end

function Tabs:ClaimAll()
    for _, row in ipairs(self.shown) do XHotSpot.SetHotSpotActive(row.leaf, false) end
    self:ShowState()
end

--- Captions every row, swaps the button of a row that is done for a word, and leaves the heading
--- with what is left. Buttons go rather than grey out: they are pressed when they change.
function Tabs:ShowState()
    local tab = self.tab
    if not tab then return end
    local pending = pendingIn(tab)
    self.heading.text = text.get("eventsPending", text.get(tab.caption), pending)
    self.claimAllButton.sceneNode:SetActive(pending > 0)
    for _, row in ipairs(self.shown) do
        local notice, isPending = row.notice, XHotSpot.IsShowing(row.leaf)
        row.title.text = text.get(table.unpack(notice))
        row.detail.text = text.get("reward", items.name(notice.reward), notice.reward.count)
        row.claim.label = text.get(tab.action)
        row.done.text = text.get("done")
        row.claim.sceneNode:SetActive(isPending)
        row.done.sceneNode:SetActive(not isPending)
        -- A dot forgets its name whenever it is hidden.
        if isPending then row.dot.hotName = row.leaf end
    end
end

return Tabs
