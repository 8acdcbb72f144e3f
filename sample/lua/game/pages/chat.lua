--- The world channel: players' lines with emoji and links, the hero's own on the right, and notices
--- of the game in the middle. Names, places and items in a line are links; tapping one shows it on
--- the card beside the chat. New lines keep arriving while the page is open.
local shell = require("game.ui.shell")
local text = require("game.text")

local Chat = {}

local TextGenerator, Vector2 = Engine.TextGenerator, Engine.Vector2
local XInlineText = XGUI.EmojiText.XInlineText

--- The chat's templates cell_tpl1 to cell_tpl3.
local THEIRS, MINE, NOTICE = 1, 2, 3
--- The widest a bubble's text runs before it wraps, and the room around it.
local LINE_WIDTH, BUBBLE_PADDING = 480, Vector2(28, 20)
--- Where a bubble starts below the top of its message, with a name line above it or without; and
--- the gap below it.
local BUBBLE_TOP, MINE_TOP, GAP = 34, 12, 10
local ARRIVAL_SECONDS = 2
--- The emoji atlas that the chat's layers draw.
local EMOJI_ATLAS = 1

--- Links read &NAME#ID#COLOUR&; the first letter of the ID tells what it names.
local function link(name, id, color)
    return ("&%s#%s#%s&"):format(name, id, color)
end

local function emoji(name)
    return ("&%s#%d&"):format(name, EMOJI_ATLAS)
end

local li, anna, linger, bob = link("李逍遥", "u1001", "66AAFF"), link("Anna", "u1002", "FF8866"),
    link("赵灵儿", "u1003", "66DD88"), link("Bob", "u1004", "CC99FF")
local inn, gate, key = link("龙门客栈", "m7", "FFDD55"), link("Dragon Gate", "m8", "FFDD55"),
    link("宝箱钥匙", "i12", "FFAA33")

--- What the channel holds when the page opens, and what arrives afterwards.
local HISTORY = {
    { notice = "chatWelcome" },
    { from = li, says = "今晚一起打副本吗？" .. emoji("laugh") },
    { from = anna, says = "Count me in " .. emoji("cool") .. " see you at " .. gate },
    { from = linger, says = "集合点在 " .. inn .. "，别迟到" .. emoji("love") },
    { mine = true, says = "我也来！" .. emoji("smile") },
    { from = bob, says = "lol " .. emoji("laugh") .. emoji("laugh") .. " who has a spare " .. key .. "?" },
    { from = li, says = "长的消息在气泡里换行，气泡随之长高：今晚的首领过了午夜会狂暴，记得多带几瓶"
        .. "回血药，打完一起去 " .. inn .. " 喝一杯" .. emoji("sleep") },
}
local ARRIVALS = {
    { from = li, says = "刚开出一把传说武器 " .. emoji("wow") .. emoji("wow") },
    { from = bob, says = "GG " .. emoji("cry") .. " I was one hit away" },
    { notice = "chatRaid" },
    { from = linger, says = "有人组队去 " .. inn .. " 吗" .. emoji("smile") },
}

--- Player text may carry emoji and links, but never markup of its own.
local function plain(line)
    return (line:gsub("<", "＜"):gsub(">", "＞"))
end

function Chat:Open()
    -- Every message by its insert index, and the parts of each message object by its id.
    self.messages, self.bubbles = {}, {}
    self.backButton.onClick:Add(function() shell.back() end)
    self.sendButton.onClick:Add(function() self:Send() end)
    self.chat.onCreateRenderer:Add(function(node) self:MakeBubble(node) end)
    self.chat.onUpdateRendererLua:Add(function(id) self:ShowBubble(self.bubbles[id]) end)
    self:MakeEmojiBar()
    for _, message in ipairs(HISTORY) do self:Post(message) end
    local arrived = 0
    self.arrivals = TimerManager.AddTimer(function()
        arrived = arrived + 1
        if ARRIVALS[arrived] then self:Post(ARRIVALS[arrived]) end
    end, ARRIVAL_SECONDS, #ARRIVALS)
    self:Relabel()
end

function Chat:Relabel()
    self.title.text = text.get("chatTitle")
    self.backButton.label = text.get("back")
    self.sendButton.label = text.get("chatSend")
    self.hint.text = text.get("chatHint")
    if not self.shownLink then
        self.cardTitle.text = text.get("chatCard")
        self.cardText.text = text.get("chatCardHint")
    else
        self:ShowLink(table.unpack(self.shownLink))
    end
    for _, bubble in pairs(self.bubbles) do
        if bubble.node.sceneNode.activeSelf then self:ShowBubble(bubble) end
    end
end

function Chat:Post(message)
    self.messages[#self.messages + 1] = message
    self.chat:InsertItem(message.notice and NOTICE or message.mine and MINE or THEIRS, #self.messages)
end

function Chat:Send()
    local line = self.messageField.text:match("^%s*(.-)%s*$")
    if line == "" then return end
    self.messageField.text = ""
    self:Post({ mine = true, says = plain(line) })
end

--- Each emoji button adds its emoji to the line being written.
function Chat:MakeEmojiBar()
    local bar = self.emojiBar.transform
    for i = 0, bar.childCount - 1 do
        local button = bar:GetChild(i)
        local name = button.sceneNode.name
        button:GetComponent(XGUI.XButton).onClick:Add(function()
            self.messageField.text = self.messageField.text .. emoji(name)
        end)
    end
end

function Chat:MakeBubble(node)
    local transform = node.transform
    local function find(path)
        local found = transform:Find(path)
        return found and found:GetComponent(XInlineText)
    end
    local bubble = { node = node, name = find("Name"), line = find("Bubble/Line") or find("Line") }
    bubble.frame = transform:Find("Bubble")
    for _, part in ipairs({ bubble.name, bubble.line }) do
        part.OnHrefClick:Add(function(id, name) self:ShowLink(id, name) end)
    end
    self.bubbles[node.instanceID] = bubble
end

--- Fills a message object, and sizes its bubble to the text: the chat stacks messages by height.
function Chat:ShowBubble(bubble)
    local message = self.messages[bubble.node.index]
    if not message then return end
    if message.notice then
        bubble.line.text = text.get(message.notice)
        return
    end
    if bubble.name then bubble.name.text = text.get("chatWorld") .. " " .. message.from end
    local line, frame = bubble.line, bubble.frame
    line.text = message.says
    -- Measured as laid out, emoji quads included: a stretched text reports no more than its size.
    local width = math.min(TextGenerator.GetPreferredWidth(line.text, line:GetSettings()), LINE_WIDTH)
    frame.sizeDelta = Vector2(width, 0) + BUBBLE_PADDING
    local size = Vector2(width, TextGenerator.GetPreferredHeight(line.text, line:GetSettings())) + BUBBLE_PADDING
    frame.sizeDelta = size
    local top = message.mine and MINE_TOP or BUBBLE_TOP
    bubble.node.transform.sizeDelta = Vector2(0, top + size.y + GAP)
end

--- Shows what a tapped link names: a player, a place or an item.
function Chat:ShowLink(id, name)
    self.shownLink = { id, name }
    local kind = ({ u = "chatPlayer", m = "chatPlace", i = "chatItem" })[id:sub(1, 1)] or "chatLink"
    self.cardTitle.text = name
    self.cardText.text = text.get(kind, name, id)
end

function Chat:Close()
    TimerManager.DelTimer(self.arrivals)
end

return Chat
