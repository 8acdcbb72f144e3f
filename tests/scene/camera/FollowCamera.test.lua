local Vector3 = Engine.Vector3

-- A rig looking at a target at the origin from `distance` behind, level.
local function makeRig(distance)
    local camera = MMOCamera.CreateCamera()
    camera:SetControllValues(0, 0, distance or 5)
    local target = Engine.SceneNode("Hero")
    camera.Target = target.transform
    return camera, target
end

local function lensOf(camera)
    return camera.transform:Find("Pivot/Camera")
end

-- Runs until the camera has settled.
local function settle()
    step(90)
end

test("a rig is built round its camera and follows its target", function()
    local camera, target = makeRig(5)
    assertEqual(camera.sceneNode.name, "MMOCamera")
    assertNear(camera.transform:Find("Pivot").localPosition, Vector3(0, 1.45, 0))
    assertEqual(camera.mcamera, Engine.Camera.main)
    assertEqual(lensOf(camera).sceneNode.tag, "MainCamera")

    target.transform.position = Vector3(3, 0, 1)
    step()
    assertNear(camera.transform.position, Vector3(3, 0, 1))
    -- A near target is approached by lerp, a far one reached at once.
    camera.FollowSmooth = 2
    target.transform.position = Vector3(4, 0, 1)
    step()
    assertNear(camera.transform.position, Vector3(3 + 2 / 30, 0, 1))
    target.transform.position = Vector3(40, 0, 1)
    step()
    assertNear(camera.transform.position, Vector3(40, 0, 1))

    -- Without a target nothing moves, not even the distance smoothing.
    camera:SimpleControllZ(3)
    camera.Target = nil
    local distance = camera.currentDist
    step(5)
    assertEqual(camera.currentDist, distance)
    assertNear(camera.transform.position, Vector3(40, 0, 1))
end)

test("input turns within its ranges, wrapping through the remainder", function()
    local camera = makeRig(5)
    for _, case in ipairs({
        { from = { 350, 10 }, input = { 20, 0 }, want = { 10, 10 } },
        { from = { -350, 10 }, input = { -20, 0 }, want = { -10, 10 } },
        { from = { 0, 10 }, input = { 0, 100 }, want = { 0, 73 } },
        { from = { 0, 10 }, input = { 0, -100 }, want = { 0, -5 } },
    }) do
        camera:SetControllValues(case.from[1], case.from[2], 5)
        camera:SimpleControll(case.input[1], case.input[2], 0)
        local angles = camera.RotateAngles
        assertEqual({ angles.y, angles.x }, case.want)
    end
    -- An axis that the control type leaves out is ignored.
    camera:SetControllValues(0, 10, 5)
    camera.ControlType = MMOCamera.Control.Vertical
    camera:SimpleControll(30, 5, 2)
    assertEqual({ camera.RotateAngles.y, camera.RotateAngles.x, camera.RotateAngles.z }, { 0, 15, 5 })
end)

test("a turn is smoothed toward the input, or made at once without smoothing", function()
    local camera = makeRig(5)
    local pivot = camera.transform:Find("Pivot")
    step()
    camera:SimpleControll(90, 30, 0)
    step()
    local yaw = camera.transform.localEulerAngles.y
    assert(yaw > 1 and yaw < 89, "the yaw is on its way: " .. yaw)
    settle()
    assertNear(camera.transform.localEulerAngles.y, 90, 0.2)
    assertNear(pivot.localEulerAngles.x, 30, 0.2)

    camera.TurnSmoothing = 0
    camera:SimpleControll(-45, 10, 0)
    step()
    assertNear(camera.transform.localEulerAngles.y, 45)
    assertNear(pivot.localEulerAngles.x, 40)
    camera:SimpleControll(10, 0, 0)
    step()
    assertNear(camera.transform.localEulerAngles.y, 55)
end)

test("zoom keeps to its range and the camera eases to the new distance", function()
    local camera = makeRig(5)
    settle()
    camera:SimpleControllZ(20)
    assertEqual(camera.RotateAngles.z, 10)
    -- The target distance is taken anew with the wall test, on every fifth frame, and eased toward
    -- from the next one.
    step(6)
    assert(camera.currentDist > 5 and camera.currentDist < 10, "eases out: " .. camera.currentDist)
    settle()
    assertNear(camera.currentDist, 10)
    assertNear(lensOf(camera).localPosition, Vector3(0, 0, -10))
    camera:SimpleControll(0, 0, -100)
    assertEqual(camera.RotateAngles.z, 1)

    -- Without MoveCamera the distance is still smoothed, but the lens stays where it was put.
    camera.MoveCamera = false
    lensOf(camera).localPosition = Vector3(0, 2, -7)
    settle()
    assertNear(camera.currentDist, 1)
    assertNear(lensOf(camera).localPosition, Vector3(0, 2, -7))
end)

-- A wall across the camera's line, its near face 3.75 behind the pivot.
local function makeWall()
    local wall = Engine.SceneNode("Wall")
    wall.transform.position = Vector3(0, 1.45, -4)
    wall:AddComponent(Engine.BoxCollider).size = Vector3(10, 10, 0.5)
    return wall
end

test("a wall pushes the camera in, zoom starts from there, and it goes back out", function()
    local camera = makeRig(8)
    settle()
    assertNear(camera.currentDist, 8)
    local wall = makeWall()
    settle()
    assertNear(camera.currentDist, 3.75, 0.01)
    assertNear(lensOf(camera).localPosition, Vector3(0, 0, -3.75), 0.01)
    -- Zoom input starts from the shortened distance, not the one asked for before.
    camera:SimpleControllZ(0.5)
    assertNear(camera.RotateAngles.z, 4.25, 0.01)
    wall:Destroy()
    settle()
    assertNear(camera.currentDist, 4.25, 0.01)
    -- Disabled wall tests leave the requested distance alone.
    camera.WallCollisionEnable = false
    makeWall()
    settle()
    assertNear(camera.currentDist, 4.25, 0.01)
end)

test("players, triggers and the angle zoom are told apart from walls", function()
    for _, case in ipairs({
        { tag = "Player", want = 8 },
        { trigger = true, want = 8 },
        { tag = "Untagged", want = 3.75 },
    }) do
        local camera = makeRig(8)
        local wall = makeWall()
        wall.tag = case.tag or "Untagged"
        wall:GetComponent(Engine.BoxCollider).isTrigger = case.trigger or false
        settle()
        assertNear(camera.currentDist, case.want, 0.01)
        camera.sceneNode:Destroy()
        wall:Destroy()
        step()
    end

    -- At a low pitch the camera comes in, all the way to the nearest zoom at the lowest pitch.
    local camera = makeRig(8)
    camera.EnabledAngleZoom = true
    camera:SetControllValues(0, 10, 8)
    settle()
    local t = (10 - 25) / (-5 - 25)
    assertNear(camera.currentDist, 8 + (1 - 8) * t, 0.01)
    camera:SetControllValues(0, -5, 8)
    settle()
    assertNear(camera.currentDist, 1, 0.01)
end)

test("an attack target far enough from the target turns the camera to frame both", function()
    local camera, target = makeRig(5)
    local foe = Engine.SceneNode("Foe")
    camera.AttackTarget = foe.transform
    for _, case in ipairs({
        { at = Vector3(3, 0, 0), active = true, yaw = 0 },
        { at = Vector3(10, 0, 0), active = false, yaw = 0 },
        { at = Vector3(0, 0, -10), active = true, yaw = 180 },
        { at = Vector3(10, 0, 0), active = true, yaw = 90 },
    }) do
        camera:SetControllValues(0, 0, 5)
        foe.transform.position = case.at
        foe:SetActive(case.active)
        step()
        assertNear(math.abs(camera.RotateAngles.y), case.yaw, 1e-2)
    end
    -- The turn is slow across a wide gap and quickens as it closes.
    step()
    local early = camera.transform.localEulerAngles.y
    settle()
    settle()
    assert(early < 10, "a slow start: " .. early)
    assertNear(camera.transform.localEulerAngles.y, 90, 0.5)
    assertEqual(target.transform.position, Vector3(0, 0, 0))
end)

test("tail follow swings the yaw behind a target that turns and walks away", function()
    local camera, target = makeRig(5)
    camera.TailFollow = true
    step()
    target.transform.eulerAngles = Vector3(0, 90, 0)
    target.transform.position = Vector3(1, 0, 0)
    step()
    local yaw = camera.RotateAngles.y
    assertNear(yaw, 90 * 0.1 / 30, 1e-3)
    -- Standing still, it waits.
    step()
    assertEqual(camera.RotateAngles.y, yaw)
end)

test("the pivot moves at once or by tween", function()
    local camera = makeRig(5)
    local pivot = camera.transform:Find("Pivot")
    camera:SetPivot(0, 2, 0, false, 0)
    assertEqual(pivot.localPosition, Vector3(0, 2, 0))
    camera:SetPivot(0, 3, 1, true, 0.5)
    step()
    assert(pivot.localPosition.y > 2 and pivot.localPosition.y < 3, "on its way")
    wait(0.6)
    assertNear(pivot.localPosition, Vector3(0, 3, 1))
end)
