--- A chat view 100 high whose templates 1, 2 and 3 are 40, 60 and 30 high.
local function makeChat(settings)
    local function cell(index, height)
        return ([[{"name": "cell_tpl%d", "active": false, "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1],
            "pivot": [0, 1], "sizeDelta": [0, %d]}, "components": [{"type": "Image"}]}]]):format(index, height)
    end
    local node = instantiate(([[{"name": "Chat", "rect": {"sizeDelta": [200, 100]},
        "components": [{"type": "Image"}, {"type": "XScrollRect", "content": "./Viewport/Content",
            "viewport": "./Viewport", "horizontal": false, "inertia": false},
            {"type": "XChatComponent", %s}],
        "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1]},
            "components": [{"type": "RectMask"}],
            "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                "pivot": [0, 1], "sizeDelta": [0, 100]}, "children": [%s, %s, %s]}]}]}]]):format(
        settings or '"m_limitNum": 0', cell(1, 40), cell(2, 60), cell(3, 30)), makeCanvas().transform)
    step()
    return node:GetComponent(XGUI.XChatComponent)
end

--- The shown messages, by insert index, as their y in the content.
local function placed(chat)
    local content, found = chat.scrollRect.content, {}
    for i = 0, content.childCount - 1 do
        local child = content:GetChild(i)
        local y = child.localPosition.y
        if child.sceneNode.activeSelf and y > -9e6 then found[#found + 1] = math.floor(y + 0.5) end
    end
    table.sort(found, function(a, b) return a > b end)
    return found
end

test("messages stack from the top, and the limit drops the oldest", function()
    local chat = makeChat('"m_limitNum": 3')
    local created, updated, removed = 0, {}, {}
    chat.onCreateRenderer:Add(function(node) created = created + 1 assert(node.sceneNode) end)
    chat.onUpdateRendererLua:Add(function(id) updated[#updated + 1] = id end)
    chat.onRemoveRendererLua:Add(function(index) removed[#removed + 1] = index end)
    chat:CalculatePos(false, 0)
    for index, template in ipairs({ 1, 2, 3 }) do assert(chat:InsertItem(template, index)) end
    assertEqual(placed(chat), { 0, -40, -100 })
    assertEqual(chat.scrollRect.content.sizeDelta.y, 130)

    assert(chat:InsertItem(1, 4))
    assertEqual(removed, { 1 })
    assertEqual(placed(chat), { 0, -60, -90 })
    assertEqual({ created, #updated }, { 4, 4 })
end)

test("messages far out of view give their objects back, and take one again", function()
    local chat = makeChat()
    chat:CalculatePos(false, 0)
    for index = 1, 20 do chat:InsertItem(2, index) end
    chat.scrollRect:ScrollToBottom(0)
    step(3)
    local content = chat.scrollRect.content
    assert(#placed(chat) < 12, "only messages near the view keep objects")
    assertEqual(placed(chat)[#placed(chat)], -19 * 60)
    local updated = {}
    chat.onUpdateRendererLua:Add(function(id) updated[#updated + 1] = id end)
    chat.scrollRect:ScrollToTop(0)
    step(3)
    assertEqual(placed(chat)[1], 0)
    assert(#updated > 0)
    assertEqual(content.sizeDelta.y, 20 * 60)
end)

test("at its limit the history moves up, and a message scrolled back comes where it moved", function()
    local chat = makeChat('"m_limitNum": 30')
    local removed = {}
    chat.onRemoveRendererLua:Add(function(index) removed[#removed + 1] = index end)
    chat:CalculatePos(false, 0)
    for index = 1, 40 do chat:InsertItem(index % 2 == 0 and 2 or 1, index) end
    assertEqual({ #removed, removed[1], removed[10] }, { 10, 1, 10 })
    -- Messages 11 to 40 remain, 40 and 60 high in turn from 40 and 60: 15 of each.
    assertEqual(chat.scrollRect.content.sizeDelta.y, 15 * 40 + 15 * 60)
    chat.scrollRect:ScrollToTop(0)
    step(3)
    assertEqual(placed(chat)[1], 0)
    assertEqual(placed(chat)[2], -40)
    chat.scrollRect:ScrollToBottom(0)
    step(3)
    assertEqual(placed(chat)[#placed(chat)], -(15 * 40 + 15 * 60) + 60)
end)

test("a message after a pooled one still goes below it", function()
    local chat = makeChat()
    chat:CalculatePos(false, 0)
    for index = 1, 10 do chat:InsertItem(2, index) end
    chat.scrollRect:ScrollToTop(0)
    step(3)
    chat:InsertItem(1, 11)
    chat.scrollRect:ScrollToBottom(0)
    step(3)
    assertEqual(placed(chat)[#placed(chat)], -600)
end)

test("insertions wait for a template that loads, and a failed one loads again", function()
    local template = [[{"rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 50]},
        "components": [{"type": "Image"}]}]]
    Test.Game.Install({ ["chat_2.preset"] = template, ["chat_3.preset"] = template })
    local chat = makeChat('"m_fontName": "chat_"')
    chat:CalculatePos(false, 0)
    assertEqual({ chat:InsertItem(2, 1), chat:InsertItem(2, 2) }, { false, false })
    waitUntil(function() return #placed(chat) == 2 end)
    assertEqual(placed(chat), { 0, -50 })

    allowLog("chat_7.preset")
    assertEqual(chat:InsertItem(7, 3), false)
    step(3)
    local failures = countLog("chat_7.preset")
    assertEqual(chat:InsertItem(2, 3), true, "a failed load leaves nothing to wait for")
    assertEqual(chat:InsertItem(7, 4), false)
    step(3)
    assertEqual(countLog("chat_7.preset"), 2 * failures, "the template is asked for again")

    chat:ClearAll()
    assert(chat:InsertItem(2, 1))
    assertEqual(placed(chat), { 0 })

    -- Clearing stops a load; the next insertion of its template starts it again.
    assertEqual(chat:InsertItem(3, 2), false)
    chat:ClearAll()
    assertEqual(chat:InsertItem(3, 1), false)
    waitUntil(function() return #placed(chat) == 2 end)
end)

test("listeners may clear or destroy the chat while it shows a message", function()
    local chat = makeChat()
    chat:CalculatePos(false, 0)
    chat.onUpdateRendererLua:Add(function() chat:ClearAll() end)
    chat:InsertItem(1, 1)
    chat.onUpdateRendererLua = function() chat.sceneNode:Destroy() end
    chat:InsertItem(1, 2)
    step()
    assert(EngineExtension.IsNull(chat))
end)

test("a replay ends while a template is still missing", function()
    local chat = makeChat()
    allowLog("has no template cell_tpl9")
    chat:CalculatePos(false, 0)
    assertEqual(chat:InsertItem(9, 1), false)
    chat:CheckInsertOrder(9)
    assertEqual(chat:InsertItem(1, 2), true)
    assertEqual(countLog("has no template cell_tpl9"), 2)
end)

test("a chat of emoji and links looks right while it scrolls", function()
    local emoji = require "ui.text.emoji"
    local screen = require "drawing.screen"
    emoji.install()
    screen.start(340, 200)
    local node = instantiate([[{"name": "Chat", "rect": {"sizeDelta": [330, 190]},
        "components": [{"type": "Image", "color": [0.12, 0.14, 0.2, 1]},
            {"type": "XScrollRect", "content": "./Viewport/Content", "viewport": "./Viewport", "horizontal": false},
            {"type": "XChatComponent"}, {"type": "XInlineManager", "_spriteGraphics": ["./Viewport/Layer"]}],
        "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1],
                "sizeDelta": [-10, -10]},
            "components": [{"type": "RectMask"}],
            "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                    "sizeDelta": [0, 0]},
                "children": [{"name": "cell_tpl1", "active": false, "rect": {"anchorMin": [0, 1],
                    "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 30]},
                    "children": [{"name": "Line",
                        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-8, 0]},
                        "components": [{"type": "XInlineText", "fontSize": 19, "color": [0.9, 0.9, 0.9, 1]}]}]}]},
                {"name": "Layer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    "components": [{"type": "SpriteGraphic", "m_TemplateAsset": "emoji.asset", "id": 3,
                        "size": 22, "width": 1}]}]}]}]], makeCanvas().transform)
    local chat = node:GetComponent(XGUI.XChatComponent)
    local lines = {
        "[世界] &李逍遥#u1001#66AAFF&: 今晚打副本&smile#3&",
        "[World] &Anna#u1002#FF8866&: count me in &cool#3&",
        "[帮派] &赵灵儿#u1003#66DD88&: 集合点 &龙门客栈#g88#FFDD55&",
        "[World] &Bob#u1004#66AAFF&: lol &smile#3&&smile#3&",
    }
    local nodes, clicked = {}, {}
    -- Templates are inactive, so a node finds no text of its own: scripts look it up.
    chat.onCreateRenderer:Add(function(item)
        assertEqual(item.hreftext, nil)
        local text = item.sceneNode:GetComponentInChildren(XGUI.EmojiText.XInlineText)
        nodes[item.instanceID] = { item = item, text = text }
        text.OnHrefClick:Add(function(id) clicked[#clicked + 1] = id end)
    end)
    chat.onUpdateRendererLua:Add(function(id)
        local shown = nodes[id]
        shown.text.text = lines[(shown.item.index - 1) % #lines + 1]
    end)
    step()
    for index = 1, 24 do chat:InsertItem(1, index) end
    waitUntil(function() return node:GetComponent(XGUI.EmojiText.XInlineManager).IndexSpriteInfo[3] end)
    step(3)
    screen.capture()
    chat.scrollRect:ScrollToTop(0)
    step(3)
    screen.capture()
    assertEqual(clicked, {})
end)
