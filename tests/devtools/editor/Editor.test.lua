local screen = require "drawing.screen"
local Vector2 = Engine.Vector2
local Vector3 = Engine.Vector3
local Input = Engine.Input

local background = 0.2

--- The stage, its camera settled on the focus target.
local function stage()
    local scene = XEditorScene.Instance()
    wait(1)
    return scene
end

--- Counts the picture's pixels by the test that each passes.
local function countPixels(picture, tests)
    local counts = {}
    for name in pairs(tests) do counts[name] = 0 end
    for y = 0, picture.height - 1 do
        for x = 0, picture.width - 1 do
            local pixel = picture:GetPixel(x, y)
            for name, passes in pairs(tests) do
                if passes(pixel) then counts[name] = counts[name] + 1 end
            end
        end
    end
    return counts
end

local function near(value, wanted) return math.abs(value - wanted) < 3 / 255 end
local function isBackground(p) return near(p.r, background) and near(p.g, background) and near(p.b, background) end

test("builds one stage, with a hidden grid and guide lines kept by name", function()
    local scene = XEditorScene.Instance()
    assertEqual(XEditorScene.Instance(), scene)
    local names = {}
    for i = 0, scene.transform.childCount - 1 do names[#names + 1] = scene.transform:GetChild(i).sceneNode.name end
    assertEqual(names, { "GridAssistLineParent", "GroundGrid", "CameraRoot", "FocusTarget" })
    assertEqual({ scene.groundGridVisible, scene.groundGridSize }, { false, 0 })
    scene.groundGridVisible = true
    scene.groundGridSize = 12
    assertEqual({ scene.groundGridVisible, scene.groundGridSize }, { true, 12 })

    local line = scene:TryGetGridAssistLine("skill")
    assertEqual(scene:TryGetGridAssistLine("skill"), line)
    assertEqual(line.transform.parent, nil)
    assertEqual(line.sceneNode.name, "skill")
    expectLog("XEditorScene::SetGridAssistLine name IsNullOrEmpty")
    assertEqual(scene:TryGetGridAssistLine(""), nil)

    local rig = scene.camera
    assertEqual(rig.Target, scene.focusTarget)
    assertEqual({ rig.RotateAngles.x, rig.RotateAngles.y, rig.ZoomRangeMax }, { 45, 0, 1000 })
end)

test("draws the grid in its colour with a red x axis and a blue z axis over the camera's picture", function()
    screen.start(160, 120)
    local scene = stage()
    local tests = {
        background = isBackground,
        black = function(p) return p.r < 0.05 and p.g < 0.05 and p.b < 0.05 end,
        red = function(p) return p.r > 0.9 and p.g < 0.1 and p.b < 0.1 end,
        blue = function(p) return p.b > 0.9 and p.r < 0.1 and p.g < 0.1 end,
    }
    local hidden = countPixels(screen.capture(), tests)
    assertEqual({ hidden.black, hidden.red, hidden.blue, hidden.background }, { 0, 0, 0, 160 * 120 })

    scene.groundGridSize = 10
    scene.groundGridVisible = true
    local shown = countPixels(screen.capture(), tests)
    assert(shown.black > 200, "grid lines: " .. shown.black)
    assert(shown.red > 20 and shown.blue > 20, ("axes: %d red, %d blue"):format(shown.red, shown.blue))
    -- Lines, not surfaces: most of the picture is still the stage's background.
    assert(shown.background > 160 * 120 * 0.6)
end)

test("fades each guide line from nothing at its ends to its strongest at its middle", function()
    screen.start(160, 120)
    stage()
    local line = XEditorScene.Instance():TryGetGridAssistLine("guide")
    line.color = Engine.Color(1, 1, 1, 0.01)
    line.size = 8
    line.transform.position = Vector3(-4, 0, -4)
    local brightest, lit = 0, 0
    local picture = screen.capture()
    for y = 0, picture.height - 1 do
        for x = 0, picture.width - 1 do
            local p = picture:GetPixel(x, y)
            if not isBackground(p) then
                lit = lit + 1
                brightest = math.max(brightest, p.r)
                assert(near(p.r, p.g) and near(p.g, p.b), "white lines blend into grey")
            end
        end
    end
    assert(lit > 100, "lines are drawn: " .. lit)
    -- Alpha reaches 4/8 in the middle of the middle lines: 0.2 blended halfway to white, and where
    -- the two middle lines cross, halfway again. The colour's own alpha counts for nothing.
    assert(brightest > 0.45 and brightest <= 0.8 + 3 / 255, "brightest " .. brightest)
end)

test("turns, pans and zooms the camera with the mouse, unless it is over the interface", function()
    local scene = stage()
    local rig = scene.camera
    local controller = scene.transform:Find("CameraRoot"):GetComponent(XEditorCameraController)
    assertEqual(controller.factor, 3)
    rig:SetControllValues(0, 45, 50)
    wait(2)
    assertNear(controller.factor, 5, 0.05)

    local function moveWith(button)
        Input.InjectMouseMove(Vector2(100, 100))
        step()
        Input.InjectMouseButton(button, true)
        step()
        Input.InjectMouseMove(Vector2(120, 90))
        step()
        Input.InjectMouseButton(button, false)
        wait(1)
    end
    local yaw = rig.RotateAngles.y
    moveWith(1)
    assert(rig.RotateAngles.y ~= yaw, "the right button turns")

    local target = scene.focusTarget.position
    moveWith(2)
    local moved = scene.focusTarget.position - target
    assert(moved.length > 1 and math.abs(moved.y) < 1e-4, "the middle button pans over the ground")

    local distance = rig.currentDist
    Input.InjectScroll(Vector2(0, 1))
    wait(2)
    assert(rig.currentDist < distance - 5, "a notch forward zooms in")

    -- Over a panel the mouse is the interface's; over the touch layer it is the camera's again.
    local panel = makeBox(makeCanvas(), "Panel", 0, 0, 4000, 4000)
    yaw = rig.RotateAngles.y
    moveWith(0)
    assertEqual(rig.RotateAngles.y, yaw)
    panel.name = "UITouchLayer"
    moveWith(0)
    assert(rig.RotateAngles.y ~= yaw, "the touch layer passes the mouse on")
end)

test("moves a timeline item along its track and stretches either edge, within the track", function()
    local track = makeBox(makeCanvas(), "Track", 0, 0, 1000, 40)
    track.transform.pivot = Vector2(0, 0.5)
    track.transform.anchoredPosition = Vector2(-500, 0)
    local item = makeBox(track, "Item", 100, 0, 300, 30)
    item.transform.anchorMin = Vector2(0, 0.5)
    item.transform.anchorMax = Vector2(0, 0.5)
    item.transform.pivot = Vector2(0, 0.5)
    item.transform.anchoredPosition = Vector2(100, 0)
    local dragged = item:AddComponent(XEditorSkillTrackDrag)
    local kinds = {}
    dragged.onDragChange = function(kind) kinds[kind] = (kinds[kind] or 0) + 1 end
    step()

    local function at(offset)
        local centre = screenPointOf(item)
        return Vector2(centre.x - item.transform.rect.width / 2 + offset, centre.y)
    end
    local function placement()
        return { item.transform.anchoredPosition.x, item.transform.rect.width }
    end

    drag(at(150), Vector2(200, 0), 10)
    assertEqual(placement(), { 300, 300 })
    assertEqual(kinds, { [3] = 10 })
    drag(at(15), Vector2(400, 0), 10)
    assertEqual(placement(), { 500, 100 }, "the left edge stops at the smallest width")
    assert(kinds[1] > 0)
    drag(at(90), Vector2(900, 0), 10)
    assertEqual(placement(), { 500, 500 }, "the right edge stops at the track's end")
    assert(kinds[2] > 0)
    drag(at(250), Vector2(-900, 0), 10)
    assertEqual(placement(), { 0, 500 }, "the item stops at the track's start")

    item:Destroy()
    step()
end)
