local Color = Engine.Color

--- A toast template: a label on a background, a framed item icon, and a column of four slots 30
--- apart.
local toastTemplate = [[{"name": "Toast", "active": false, "rect": {"sizeDelta": [200, 30]},
    "components": [{"type": "CanvasGroup"}, {"type": "XImage"}],
    "children": [
        {"name": "Text", "components": [{"type": "XText"}, {"type": "GradientEffect"},
            {"type": "Outline"}, {"type": "Shadow"}]},
        {"name": "item", "children": [{"name": "backBoder", "components": [{"type": "XImage"}]},
            {"name": "icon", "components": [{"type": "XImage"}]}]}]}]]

local function makeAlert(class, fields)
    local node = instantiate(([[{"rect": {"sizeDelta": [300, 200]},
        "components": [{"type": "%s", "m_Template": "./Toast", "m_OffsetPos": [0, 30, 0]%s}],
        "children": [%s]}]]):format(class, fields or "", toastTemplate), makeCanvas().transform)
    local alert = node:GetComponent(XGUI[class])
    local closed = 0
    alert.onCloseFunLua:Add(function() closed = closed + 1 end)
    return alert, function() return closed end
end

--- The toasts on show, oldest first, as their text and height.
local function shown(alert)
    local rows = {}
    for i = 0, alert.transform.childCount - 1 do
        local child = alert.transform:GetChild(i)
        local y = child.localPosition.y
        if child.sceneNode.activeSelf and y > -999 then
            rows[#rows + 1] = { child:Find("Text").sceneNode:GetComponent(XGUI.XText).text, y }
        end
    end
    table.sort(rows, function(a, b) return a[2] > b[2] end)
    return rows
end

local function texts(alert)
    local result = {}
    for i, row in ipairs(shown(alert)) do result[i] = row[1] end
    return result
end

test("toasts rise one after another, faster when three are up, and close once", function()
    local alert, closed = makeAlert("XAlert")
    for i = 1, 4 do alert:ShowAlert("toast" .. i, false, 0) end
    assertEqual(texts(alert), { "toast1" })
    -- The next waits until the newest has risen above slot 1, at 30: 130 per second, 8 frames.
    step(7)
    assertEqual(#shown(alert), 1)
    step()
    assertEqual(texts(alert), { "toast1", "toast2" })
    -- The older one is pushed along while it is within `Space` of the newer.
    local before = shown(alert)
    step()
    local after = shown(alert)
    assertNear(after[1][2] - before[1][2], 130 / 30, 1e-3)
    assertNear(after[2][2] - before[2][2], 130 / 30, 1e-3)
    waitUntil(function() return #shown(alert) == 3 end, 1 / 30)
    -- Three are up: the newest moves at 190 per second.
    before = shown(alert)[3][2]
    step()
    assertNear(shown(alert)[3][2] - before, 190 / 30, 1e-3)
    -- Each older one is pushed on to the exit slot, long before its fade; the newest rests once
    -- past slot 2.
    waitUntil(function() return #shown(alert) == 1 and shown(alert)[1][2] > 60 end, 1 / 30)
    assertEqual(texts(alert), { "toast4" })
    local last = shown(alert)
    step(5)
    assertEqual(shown(alert), last)
    -- Each lasts 2 s; the close event fires 2.5 s after the last one appeared.
    assertEqual(closed(), 0)
    wait(2.6)
    assertEqual({ closed(), #shown(alert) }, { 1, 0 })
    wait(3)
    assertEqual(closed(), 1)
end)

test("a gated message within a fifth of a second of the last is dropped", function()
    local alert = makeAlert("XAlert")
    alert:ShowAlert("first", true, 0)
    wait(0.1)
    alert:ShowAlert("second", true, 0)
    alert:ShowAlert("ungated", false, 0)
    wait(0.15)
    alert:ShowAlert("third", true, 0)
    waitUntil(function() return #shown(alert) == 3 end)
    assertEqual(texts(alert), { "first", "ungated", "third" })
end)

test("hiding the alert just after a gated message leaves the gate open", function()
    local alert = makeAlert("XAlert")
    alert:ShowAlert("first", true, 0)
    alert.sceneNode:SetActive(false)
    wait(0.3)
    alert.sceneNode:SetActive(true)
    alert:ShowAlert("second", true, 0)
    waitUntil(function() return #shown(alert) == 2 end, 1 / 30)
    assertEqual(texts(alert), { "first", "second" })
end)

test("an item code asks the scripts for its icon and frame", function()
    local asked = {}
    _G.ItemCodeToImage = function(code)
        asked[#asked + 1] = code
        return { icon = "Icon" .. code, backBoder = "Frame" .. code }
    end
    allowLog("Icon7.png")
    allowLog("Frame7.png")
    allowLog("labelBg.png")
    local alert = makeAlert("XAlert")
    alert:ShowAlert("coded", false, 7, "labelBg.png")
    local toast = alert.transform:GetChild(1)
    local frame = toast:Find("item/backBoder").sceneNode
    local icon = toast:Find("item/icon").sceneNode
    local background = toast.sceneNode:GetComponent(XGUI.XImage)
    assertEqual({ asked, frame.activeSelf, icon.activeSelf }, { { 7 }, true, true })
    assertEqual({ frame:GetComponent(XGUI.XImage).spriteAssetName, icon:GetComponent(XGUI.XImage).spriteAssetName },
        { "Frame7.png", "Icon7.png" })
    -- Reused at once after it has gone: no code hides the item, no background keeps the last one.
    wait(2.1)
    alert:ShowAlert("plain", false, 0)
    assertEqual({ toast.sceneNode:GetComponent(XGUI.XText) == nil, alert.transform.childCount }, { true, 2 })
    assertEqual({ frame.activeSelf, icon.activeSelf, background.spriteAssetName, asked },
        { false, false, "labelBg.png", { 7 } })
end)

test("stopping drops the waiting messages and the close event", function()
    local alert, closed = makeAlert("XAlert")
    alert.Space = 10
    alert.DelayTime = 0.5
    assertEqual({ alert.Space, alert.DelayTime, alert.VisibleNum }, { 10, 0.5, 4 })
    alert:ShowAlert("one", false, 0)
    alert:ShowAlert("two", false, 0)
    alert:StopAnim()
    local place = shown(alert)
    step(10)
    assertEqual(shown(alert), place)
    wait(3)
    assertEqual({ closed(), #shown(alert) }, { 0, 0 })
end)

test("a magical toast pops in and a side toast bounces to a fixed beat", function()
    local magical = makeAlert("XMagicalAlert")
    magical:ShowAlert("pop")
    local toast = magical.transform:GetChild(1)
    assertEqual(toast.localScale.x, 0.5)
    wait(0.15)
    assertNear(toast.localScale.x, 1.3, 0.05)
    wait(0.45)
    assertEqual({ toast.localScale.x, texts(magical) }, { 1, { "pop" } })

    local side = makeAlert("XSideAlert")
    side.DelayTime = 10
    side:ShowAlert("side", Color.red, Color.blue, Color.green, Color.white)
    local item = side.transform:GetChild(1)
    local text = item:Find("Text").sceneNode
    local gradient = text:GetComponent(GradientEffect)
    assertEqual({ gradient.topColor, gradient.bottomColor }, { Color.red, Color.blue })
    assertEqual(text:GetComponent(Engine.Outline).effectColor ~= Color.green, true)
    assertEqual(item.sceneNode:GetComponent(Engine.CanvasGroup).alpha, 0)
    wait(0.1)
    assertNear(item.localScale.x, 2, 0.05)
    wait(1.0)
    assertEqual(#shown(side), 1)
    wait(0.2)
    assertEqual(#shown(side), 0)
end)
