--- The quest log: chapters that open onto their quests. Tapping a chapter opens or closes it,
--- tapping a quest shows it beside the tree; the tree keeps what is open across a change of language.
local items = require("game.items")
local shell = require("game.ui.shell")
local text = require("game.text")

local Quests = {}

local Color = Engine.Color
local stack = items.stack

--- How far along a quest is, with the colour of its word.
local STATES = {
    done = Color(0.55, 0.85, 0.55, 1),
    active = Color(1, 0.8, 0.35, 1),
    open = Color(0.6, 0.8, 1, 1),
    locked = Color(0.55, 0.55, 0.65, 1),
}

local CHAPTERS = {
    { "questChapter1", {
        { "questElder", "done", stack("coin", 200, 1) },
        { "questBandits", "done", stack("sword", 1, 3) },
        { "questHerbs", "active", stack("herb", 10, 2) },
    } },
    { "questChapter2", {
        { "questInn", "active", stack("key", 2, 3) },
        { "questSword", "open", stack("gem_purple", 3, 4) },
        { "questDuel", "locked", stack("shield", 1, 4) },
    } },
    { "questChapter3", {
        { "questGate", "locked", stack("crystal", 5, 5) },
        { "questRealms", "locked", stack("star", 1, 5) },
    } },
}

local function jsonText(value)
    return '"' .. value:gsub('[%c"\\]', function(c) return ("\\u%04x"):format(c:byte()) end) .. '"'
end

--- The tree as the view takes it, titled in the current language.
local function treeJson()
    local chapters = {}
    for c, chapter in ipairs(CHAPTERS) do
        local quests = {}
        for q, quest in ipairs(chapter[2]) do quests[q] = ('{"title": %s}'):format(jsonText(text.get(quest[1]))) end
        chapters[c] = ('{"title": %s, "list": [%s]}'):format(jsonText(text.get(chapter[1])), table.concat(quests, ", "))
    end
    return ('{"list": [%s]}'):format(table.concat(chapters, ", "))
end

--- The chapter and quest of a key: "1" is the second chapter, "1_2" its third quest.
local function parse(key)
    local c, q = key:match("^(%d+)_?(%d*)$")
    local chapter = CHAPTERS[tonumber(c) + 1]
    return chapter, q ~= "" and chapter[2][tonumber(q) + 1] or nil
end

function Quests:Open()
    -- The key that each row object shows, by the object's id.
    self.keys = {}
    self.backButton.onClick:Add(function() shell.back() end)
    self.tree.onShowItem = function(key) self:Decorate(key) end
    self.tree.onItemSelected = function(id, isSelected)
        local key = self.keys[id]
        if key then self:Decorate(key) end
        local _, quest = parse(key or "")
        if quest and isSelected then self:ShowQuest(key) end
    end
    self:Relabel()
    self.tree:SetSeleIndex("0_2")
end

function Quests:Relabel()
    self.title.text = text.get("questsTitle")
    self.backButton.label = text.get("back")
    self.tree:SetData(treeJson())
    if self.shownKey then self:ShowQuest(self.shownKey) else self:ShowQuest("0_2") end
end

--- Gives a row what the tree leaves to the script: the chapter's arrow and progress, the
--- quest's state and highlight.
function Quests:Decorate(key)
    local row = self.tree:GetTreeItem(key)
    if not row or not row.sceneNode then return end
    self.keys[row.sceneNode:GetInstanceID()] = key
    local transform = row.sceneNode.transform
    local chapter, quest = parse(key)
    if quest then
        local state = transform:Find("State"):GetComponent(Engine.Text)
        state.text, state.color = text.get("quest_" .. quest[2]), STATES[quest[2]]
        transform:Find("Selected").sceneNode:SetActive(row.isSelected)
    else
        local done = 0
        for _, each in ipairs(chapter[2]) do
            if each[2] == "done" then done = done + 1 end
        end
        -- A chapter is open while it is selected.
        transform:Find("Arrow"):GetComponent(Engine.Text).text = row.isSelected and "▼" or "▶"
        transform:Find("Progress"):GetComponent(Engine.Text).text = ("%d/%d"):format(done, #chapter[2])
    end
end

function Quests:ShowQuest(key)
    local chapter, quest = parse(key)
    self.shownKey = key
    self.questName.text = text.get(quest[1])
    self.questName.color = STATES[quest[2]]
    self.questInfo.text = text.get("questAbout", text.get(chapter[1]), text.get("quest_" .. quest[2]))
    local reward = quest[3]
    items.show(items.slotOf(self.rewardSlot), reward)
    self.rewardName.text = text.get("reward", items.name(reward), reward.count)
end

return Quests
