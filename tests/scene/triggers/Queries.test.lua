local V = Engine.Vector3
local Util = XGame.Scene.SceneUtil
local field = require "field"

-- A floor 10 by 10 with its top at 1 and a wall across it at z = 3; a ledge at 990; a walkable
-- step at x = 50 on no floor layer; a box at x = 70 on layer 31.
local function makeField()
    field.add(field.Floor, true, { { V(0, 0.5, 0), V(10, 1, 10) } })
    field.add(field.Floor, false, { { V(30, 989.5, 0), V(4, 1, 4) } })
    field.add(field.Wall, false, { { V(0, 2, 3), V(10, 2, 0.5) } })
    field.add(0, true, { { V(50, 0, 0), V(6, 1, 6) } })
    field.add(31, false, { { V(70, 2, 0), V(2, 4, 2) } })
    field.bake()
    step()
end

test("floor heights come from the floor layer, by ray or by ball", function()
    makeField()
    local cases = {
        { "terrain", Util.GetTerrainHeight(1, 1, false), 1 },
        { "terrain at 990", Util.GetTerrainHeight(30, 0, false), 990 },
        { "terrain over nothing", Util.GetTerrainHeight(90, 0, true), 0 },
        { "terrain past the edge", Util.GetTerrainHeight(5.5, 0, false), 0 },
        { "terrain past the edge by ball", Util.GetTerrainHeight(5.5, 0, true), 1 },
        { "floor", Util.GetFloorHeight(0, 5, 0), 1 },
        { "floor out of reach", Util.GetFloorHeight(0, 200, 0), 0 },
        { "floor past the edge by ball", Util.GetFloorHeight2(5.3, 5, 0), 1 },
        { "point on the wall", Util.GetPointHeight(0, 3, 50, "Wall"), 3 },
        { "point on no wall", Util.GetPointHeight(0, 0, 50, "Wall"), 0 },
        -- An unknown layer name is layer -1, whose bit wraps to 31.
        { "point on an unknown layer", Util.GetPointHeight(70, 0, 50, "Nope"), 4 },
        { "navigation over the floor", Util.GetNavMeshHeight(1, 1), 1 },
        { "navigation over no floor", Util.GetNavMeshHeight(50, 0), 0.5, 0.2 },
        { "navigation over nothing", Util.GetNavMeshHeight(90, 0), 0 },
    }
    for _, case in ipairs(cases) do
        local label, actual, expected, tolerance = table.unpack(case)
        if math.abs(actual - expected) > (tolerance or 1e-2) then
            error(("%s: expected %s, got %s"):format(label, expected, actual))
        end
    end
    assertNear(Util.GetFloorPoint(1, 2, 50, 1 << field.Floor), V(1, 1, 2))
    assertEqual(Util.GetFloorPoint(1, 2, 50, 1 << field.Wall), V(0, 0, 0))
    local hit, info = Util.RayRaycaset(Engine.Ray(V(1, 10, 1), V(0, -1, 0)), 20)
    assertEqual(hit, true)
    assertNear(info.point, V(1, 1, 1))
end)

test("a super floor point tries a ray, then a wide ball, then gives the point at height 0", function()
    makeField()
    assertNear(V(Util.GetSuperFloorHeight(1, 2, 50, "Floor")), V(1, 1, 2))
    local x, y, z = Util.GetSuperFloorHeight(6, 0, 50, "Floor")
    assertNear(V(x, y, z), V(5, 1, 0), 0.05)
    assertEqual({ Util.ray.origin, Util.ray.direction }, { V(6, 50, 0), V(0, -1, 0) })
    assertEqual({ Util.GetSuperFloorHeight(90, 4, 50, "Floor") }, { 90, 0, 4 })
end)

test("walls are met ahead, floors below, and a miss gives zeros", function()
    makeField()
    assertEqual({
        Util.CrashWallTest(0, 2, 0, 0, 0, 1, 5),
        Util.CrashWallTest(0, 2, 0, 0, 0, -1, 5),
        Util.CrashWallTest(0, 20, 0, 0, 0, -1, 5),
    }, { 1, 2, 0 })
    assertNear(V(Util.WallRaycast(0, 2, 0, 0, 0, 1, 5)), V(0, 2, 2.75))
    assertEqual({ Util.WallRaycast(0, 2, 0, 0, 0, -1, 5) }, { 0, 0, 0 })
    assertEqual({ Util.CrashWallEx2(V(0, 2, 0), V(0, 0, 1), 2), Util.CrashWallEx2(V(0, 2, 0), V(0, 0, 1), 5) },
        { false, true })
    local hit, point = Util.CrashWallEx(V(0, 2, 0), V(0, 0, 1), 5)
    assertEqual(hit, true)
    assertNear(point, V(0, 2, 2.75))
    assertEqual({ Util.CrashWallEx(V(0, 2, 0), V(0, 0, -1), 5) }, { false, V(0, 0, 0) })
end)

test("paths are found again from the mesh near an off-mesh start, or not at all", function()
    makeField()
    local path = Util.FindNavMeshPath(V(-3, 1, 0), V(3, 1, 0))
    assertEqual(path.status, Engine.NavMeshPathStatus.PathComplete)
    path = Util.FindNavMeshPath(V(-3, 1, -6.5), V(3, 1, 0))
    assertEqual(path.status, Engine.NavMeshPathStatus.PathComplete)
    assertNear(path.corners[1], V(-3, 1, -4.6), 0.3)
    assertEqual(Util.FindNavMeshPath(V(-3, 1, -20), V(3, 1, 0)), nil)

    assertNear(Util.NavMeshSamplePosition(0, 1, -6, 3, -1), V(0, 1, -4.6), 0.3)
    assertEqual(Util.NavMeshSamplePosition(0, 1, -6, 0.5, -1), V(0, 1, -6))
    assertEqual({ Util.GetPointNavArea(0, 1, 0), Util.GetPointNavArea(90, 0, 0) }, { 1, -1 })
end)

test("a way is unimpeded when complete, partial but near enough, or invalid", function()
    makeField()
    local cases = {
        { V(3, 1, -1), 0, true },
        -- The step at x = 50 is walkable but out of reach.
        { V(50, 0.5, 0), 1, false },
        { V(50, 0.5, 0), 100, true },
        -- Off the mesh: movement relies on this passing.
        { V(90, 1, 0), 0, true },
        { V(90, 1, 0), -1, false },
    }
    for _, case in ipairs(cases) do
        local to, offset, expected = table.unpack(case)
        assertEqual(Util.PathUnimpeded(-3, 1, 0, to.x, to.y, to.z, offset), expected, tostring(to) .. " " .. offset)
    end
end)

test("a mesh ray reports where it stops short of its end", function()
    makeField()
    local hit = Util.NavMeshRaycast(-3, 1, 0, 10, 1, 0, -1)
    assertEqual(hit.hit, true)
    assertNear(hit.position, V(4.6, 1, 0), 0.3)
    assertNear(V(Util.NavMeshRaycast2(-3, 1, 0, 10, 1, 0)), hit.position)
    assertEqual({ Util.NavMeshRaycast2(-3, 1, 0, 3, 1, 0) }, { 0, 0, 0 })
end)

test("a point is in view in front of the camera and within its viewport and clip planes", function()
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    camera.transform.position = V(0, 2, -10)
    camera.farPlane = 100
    step()
    local cases = {
        { V(0, 1, 0), true, true },
        { V(0, 2, -20), false, false },
        { V(100, 1, 0), false, false },
        { V(0, 1, 200), true, false },
    }
    for _, case in ipairs(cases) do
        local point, inScene, inCamera = table.unpack(case)
        assertEqual({ Util.IsInSceneView(camera, point), Util.IsAPointInACamera(camera, point) },
            { inScene, inCamera }, tostring(point))
    end
    assertEqual(Util.IsInSceneView(nil, V(0, 1, 0)), false)
    assertRaises("cam", Util.IsAPointInACamera, nil, V(0, 1, 0))
end)
