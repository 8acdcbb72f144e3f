local Vector3 = Engine.Vector3

local function makeFloatTexts(fields)
    local node = instantiate(([[{"rect": {"sizeDelta": [100, 100]},
        "components": [{"type": "XFloatTexts", "template": "./Line"%s}],
        "children": [{"name": "Line", "components": [{"type": "Text"}]}]}]]):format(fields or ""),
        makeCanvas().transform)
    return node:GetComponent(XGUI.XFloatTexts)
end

--- The texts under way, by their text, as height and alpha.
local function floating(texts)
    local seen = {}
    for i = 0, texts.transform.childCount - 1 do
        local child = texts.transform:GetChild(i)
        local y = child.anchoredPosition.y
        if child.sceneNode.activeSelf and y < 10000 then
            seen[child.sceneNode:GetComponent(Engine.Text).text] =
                { y, child.sceneNode:GetComponent(Engine.CanvasGroup).alpha }
        end
    end
    return seen
end

test("floating texts are released an interval apart, drift and fade", function()
    local texts = makeFloatTexts([[, "speed": 30]])
    texts:Show("a")
    texts:Show("b")
    texts:Show("")
    texts:Show("c")
    step()
    assertEqual(floating(texts).a ~= nil and floating(texts).b == nil, true)
    -- More than 0.2 s of unscaled time must pass between two releases.
    step(5)
    assertEqual(floating(texts).b, nil)
    step(2)
    assert(floating(texts).b and not floating(texts).c, "b alone should have been released")
    -- Eight frames of drifting, and of fading from 0.1 s after the release.
    local a = floating(texts).a
    assertNear(a[1], 30 * 8 / 30, 1e-3)
    assertNear(a[2], 1 - (8 / 30 - 0.1), 0.05)
    -- Faded after about a second: parked, and reused for the next string.
    wait(1.2)
    assertEqual(floating(texts).a, nil)
    local count = texts.transform.childCount
    texts:Show("d")
    step()
    assertEqual({ texts.transform.childCount, floating(texts).d[2] }, { count, 1 })
end)

test("with time stopped floating texts are released but hold still", function()
    local texts = makeFloatTexts([[, "direction": "DOWN"]])
    Engine.Time.scale = 0
    texts:Show("frozen")
    texts:Show("later")
    wait(0.5)
    assertEqual(floating(texts), { frozen = { 0, 1 }, later = { 0, 1 } })
    Engine.Time.scale = 1
    step()
    assert(floating(texts).frozen[1] < 0, "did not move down")
    texts:Show("gone")
    texts:Clear()
    step(10)
    assertEqual(floating(texts).gone, nil)
end)

--- A cell template with a text, under a content node.
local function makeCustomAlert(fields)
    local node = instantiate(([[{"rect": {"sizeDelta": [100, 100]},
        "components": [{"type": "XCstomAlert", "m_Content": "./Content", "m_Cell": "./Content/Cell"%s}],
        "children": [{"name": "Content", "children": [{"name": "Cell", "components": [{"type": "CanvasGroup"}],
            "children": [{"name": "Text", "components": [{"type": "XText"}]}]}]}]}]]):format(fields or ""),
        makeCanvas().transform)
    return node:GetComponent(XGUI.XCstomAlert), node.transform:Find("Content")
end

test("a custom alert's cells rise, grow and fade, and are parked when the fade ends", function()
    local alert, content = makeCustomAlert([[, "m_ScaleTime": 2, "m_MoveSpace": 40]])
    alert:Show("one")
    local cell = content:GetChild(1)
    assertEqual({ cell.localScale, cell.sceneNode:GetComponent(Engine.CanvasGroup).alpha },
        { Vector3(0.5, 0.5, 0.5), 1 })
    wait(0.5)
    assertNear(cell.anchoredPosition.y, 20, 1.5)
    assertNear(cell.localScale.x, 0.625, 0.02)
    wait(0.55)
    -- The fade has ended: the longer scale tween is cut short where it was.
    local scale = cell.localScale.x
    assertEqual(cell.sceneNode.activeSelf, false)
    wait(0.2)
    assertEqual(cell.localScale.x, scale)
    alert:Show("two")
    assertEqual({ content.childCount, cell.sceneNode.activeSelf, cell.anchoredPosition.y }, { 2, true, 0 })
    -- Cells on show during `isClear` still come back; parked ones are forgotten.
    alert:Show("three")
    alert:isClear()
    wait(1.1)
    alert:Show("four")
    alert:Show("five")
    assertEqual(content.childCount, 3)
    wait(1.1)
    alert:isClear()
    alert:Show("six")
    assertEqual(content.childCount, 4)
end)

local function makePromote()
    local node = instantiate([[{"rect": {"sizeDelta": [100, 100]},
        "components": [{"type": "CanvasGroup"}, {"type": "XFightPromote", "rootGroup": ".", "tweenText": "./Number",
            "point": "./Goal", "startTans": "./Marker", "baoGuang": "./Flash", "border": "./Frame"}],
        "children": [{"name": "Number", "components": [{"type": "Text"}]}, {"name": "Goal", "position": [300, 0, 0]},
            {"name": "Marker"}, {"name": "Flash"}, {"name": "Frame"}]}]], makeCanvas().transform)
    return node:GetComponent(XGUI.XFightPromote), node.transform
end

test("the power-up display counts up with a plus sign and then flies its marker", function()
    local promote, root = makePromote()
    local text = root:Find("Number").sceneNode:GetComponent(Engine.Text)
    local marker, goal = root:Find("Marker"), root:Find("Goal")
    local called = 0
    promote:PromoteAnim(100, function() called = called + 1 end)
    assertEqual({ marker.sceneNode.activeSelf, root:Find("Flash").sceneNode.activeSelf, text.text },
        { false, true, "" })
    wait(0.6)
    local value = tonumber(text.text:match("^%+(%d+)$"))
    assert(value and value > 0 and value < 100, text.text)
    wait(0.45)
    assertEqual(text.text, "+100")
    wait(0.85)
    assertEqual({ marker.sceneNode.activeSelf, root:Find("Frame").sceneNode.activeSelf, called }, { true, false, 0 })
    wait(0.5)
    assertEqual({ called, marker.sceneNode.activeSelf }, { 1, false })
    assertNear(Engine.Vector3.Distance(marker.position, goal.position), 0, 1e-3)

    -- Restarted halfway, the first callback never runs; a loss keeps the plus sign in front.
    promote:PromoteAnim(5, error)
    wait(0.5)
    promote:PromoteAnim(-5, function() called = called + 1 end)
    wait(1.1)
    assertEqual(text.text, "+-5")
    wait(1.3)
    assertEqual(called, 2)
end)
