local Vector2, Vector3 = Engine.Vector2, Engine.Vector3

local function moveMouse(x, y)
    Engine.Input.InjectMouseMove(Vector2(x, y or 100))
    step()
end

test("a swipe reports left or right, measured against the start plus five pixels", function()
    local slide = Engine.SceneNode("Slide"):AddComponent(XSlideDirection)
    local heard, ends = {}, 0
    slide.onDragDirectionHandler = function(isLeft) heard[#heard + 1] = isLeft end
    slide.onEndDragHandler = function() ends = ends + 1 end
    for _, case in ipairs({ { 5, {} }, { 6, { false } }, { 0, { true } }, { 3, { true } }, { -40, { true } } }) do
        heard = {}
        moveMouse(100)
        slide:OnBeginDrag(Engine.PointerEvent())
        moveMouse(100 + case[1])
        slide:OnEndDrag(Engine.PointerEvent())
        assertEqual(heard, case[2], "moved " .. case[1])
    end
    assertEqual(ends, 5)
end)

-- Four cells on an ellipse 200 by 100 about the centre of their parent.
local function makeRing(cellCount)
    local canvas = makeCanvas()
    local ring = makeBox(canvas, "Ring", 0, 0, 400, 300):AddComponent(XSlideRotate)
    ring.verticalValue = 100
    for index = 1, cellCount do
        ring:AddCell(makeBox(ring.sceneNode, "Cell" .. index, 0, 0, 40, 40).transform)
        ring:AddAngles((index - 1) * 90)
    end
    ring:AddCell(nil)
    return ring
end

test("a leftward swipe turns the ring a quarter turn, placing its cells as it goes", function()
    local ring = makeRing(4)
    local heard = {}
    ring.onBeginTurnHandler = function(turn) heard[#heard + 1] = "turn " .. turn end
    ring.onEndDragHandler = function() heard[#heard + 1] = "done" end
    ring:RunTar()
    assertNear(ring.cellList[1].anchoredPosition, Vector2(100, 0))
    drag(ring, Vector2(-60, 0))
    assertEqual(heard, { "turn 2" })
    -- No second turn starts while one is running.
    ring:LeftTurn(false)
    wait(1.1)
    assertEqual({ heard, ring.rotateAngles }, { { "turn 2", "done" }, 90 })
    assertNear(ring.cellList[1].anchoredPosition, Vector2(0, 50))
    assertNear(ring.cellList[2].anchoredPosition, Vector2(-100, 0))
    drag(ring, Vector2(60, 0))
    wait(1.1)
    assertEqual({ heard[3], ring.rotateAngles }, { "turn 1", 0 })
    ring.sceneNode:Destroy()
end)

test("a ring short of its count places nothing, even while turning", function()
    local ring = makeRing(3)
    ring:RightTurnEx()
    wait(0.5)
    assertEqual(ring.cellList[1].anchoredPosition, Vector2(0, 0))
    -- Destroyed in the middle of its turn.
    ring.sceneNode:Destroy()
    wait(1)
end)

-- A wheel with eight buttons, and a cell that rides on it.
local function makeWheel(fields)
    local canvas = makeCanvas()
    local node = makeBox(canvas, "Wheel", 0, 0, 300, 300)
    local wheel = node:AddComponent(XSlipTurn)
    wheel._turn = makeBox(node, "Turn", 0, 0, 300, 300).transform
    for k = 1, 8 do
        local cell = makeBox(wheel._turn.sceneNode, "Cell" .. k, 0, 0, 20, 20)
        cell:AddComponent(Engine.Button)
        wheel["cell" .. k] = cell.transform
    end
    for name, value in pairs(fields or {}) do wheel[name] = value end
    node:SetActive(false)
    node:SetActive(true)
    return wheel
end

local function turnTo(wheel, z)
    wheel._turn.localEulerAngles = Vector3(0, 0, z)
    return wheel:GetIndex()
end

test("the wheel names the position nearest its turn, and snaps there", function()
    local wheel = makeWheel()
    for _, case in ipairs({ { 0, 0 }, { 22.4, 0 }, { 22.5, 1 }, { 100, 2 }, { 200, 4 }, { 350, 0 } }) do
        assertEqual(turnTo(wheel, case[1]), case[2], "at " .. case[1])
    end
    local heard = {}
    turnTo(wheel, 100)
    step()
    wheel.onEndTurn = function(index, direction) heard[#heard + 1] = index .. "," .. direction end
    wheel.onMiddleIndex = function(index) heard[#heard + 1] = "middle " .. index end
    wheel:onClicks()
    wait(0.2)
    assert(wheel._turn.localEulerAngles.z > 90.5)
    wait(0.2)
    assertNear(wheel._turn.localEulerAngles.z, 90)
    assertEqual(heard[#heard - 1], "2,0")
    assertEqual(heard[#heard], "middle 5")
end)

test("with its bounds unset the wheel only snaps, and cells beyond it do nothing", function()
    local wheel = makeWheel()
    turnTo(wheel, 10)
    drag(wheel, Vector2(0, 60))
    wait(0.5)
    assertNear(wheel._turn.localEulerAngles.z, 0)
    local middles = {}
    wheel.onMiddleIndex = function(index) middles[#middles + 1] = index end
    for _, case in ipairs({ { 4, 0 }, { 5, 0 }, { 6, 0 }, { 2, 315 }, { 1, 270 } }) do
        turnTo(wheel, 0)
        wheel:btnTween(case[1])
        wait(0.6)
        assertNear(wheel._turn.localEulerAngles.z, case[2], 0.01)
    end
    assertEqual(middles, { 4, 5, 6, 2, 1 })
end)

test("within its bounds the wheel turns forwards to a clicked cell", function()
    local wheel = makeWheel({ UpValue = 2, maxValue = 7 })
    -- Each case is the cell, the upper bound and the turn that results.
    for _, case in ipairs({ { 1, 7, 315 }, { 4, 7, 45 }, { 5, 7, 45 }, { 5, 8, 90 } }) do
        turnTo(wheel, 0)
        wheel.maxValue = case[2]
        wheel:btnTween(case[1])
        wait(0.6)
        assertNear(wheel._turn.localEulerAngles.z, case[3], 0.01)
    end
    -- Dragged up at its right side, it turns by twice the pointer's angle, then snaps.
    local reports = {}
    wheel.onEndTurn = function(_, direction) reports[#reports + 1] = direction end
    turnTo(wheel, 0)
    step()
    pull(screenPointOf(wheel) + Vector2(100, 0), Vector2(0, 60))
    -- The first of the five steps only begins the drag.
    local turned = math.deg(math.atan(60, 100) - math.atan(12, 100))
    assertNear(wheel._turn.localEulerAngles.z, 2 * turned, 0.1)
    release()
    wait(1)
    assertNear(wheel._turn.localEulerAngles.z, 45, 0.01)
    assertEqual({ reports[1], reports[#reports] }, { 1, 1 })

    local cell = Engine.SceneNode("Rider", wheel.transform):AddComponent(XSlipTurnCell)
    cell.radius, cell.initAngles, cell._Turn = 100, 90, wheel._turn
    turnTo(wheel, 90)
    step()
    assertNear(cell.transform.localPosition, Vector3(-100, 0.16, 0), 0.01)
end)

-- Ten items 100 wide in a list 300 wide, whose middle one is row 1.
local function makeAidedList(aid)
    return instantiate(([[{"name": "List", "rect": {"sizeDelta": [300, 100], "pivot": [0, 0.5]},
        "components": [{"type": "Image"}, {"type": "RectMask"},
            {"type": "XScrollRect", "content": "./Content", "viewport": ".", "inertia": false},
            {"type": "XListView", "m_Template": "./Content/Item", "m_ListLayout": 0, "m_DataCount": 10},
            {"type": "XScroRectAid", "Target": "Icon", "mulriple": 1.2 %s}],
        "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]},
            "children": [{"name": "Item", "rect": {"sizeDelta": [100, 100]},
                "children": [{"name": "Icon", "rect": {"sizeDelta": [80, 80]},
                    "components": [{"type": "Image"}]}]}]}]}]]):format(aid), makeCanvas().transform)
        :GetComponent(XGUI.XListView)
end

test("the middle item of a list grows, and comes to the front", function()
    local list = makeAidedList([[, "IsOverlay": true]])
    step(2)
    local function iconScale(row)
        return list:GetItemRenderer(row).transform:Find("Icon").localScale.x
    end
    assertNear(iconScale(1), 1 + 0.2 * (1 - 0.8 ^ 2), 0.01)
    step(30)
    assertNear(iconScale(1), 1.2, 0.01)
    assertNear(iconScale(0), 1, 0.01)
    local content = list.content
    assertEqual(content:GetChild(content.childCount - 1), list:GetItemRenderer(1).transform)
end)

test("with a fall-off the items beside the middle shrink by their distance", function()
    local list = makeAidedList([[, "IsBuffer": true]])
    step(60)
    local function iconScale(row)
        return list:GetItemRenderer(row).transform:Find("Icon").localScale.x
    end
    -- Row 0 is 100 from the middle of a view whose half is 150.
    assertNear(iconScale(0), 1.2 - 100 * 0.2 / 150 - 0.1, 0.01)
    assertNear(iconScale(1), 1.2, 0.01)
end)
