local Vector2 = Engine.Vector2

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
    Test.Game.Install({ ["chat_2.preset"] = template })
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
