local V = Engine.Vector3
local Status = Engine.NavMeshPathStatus

--- Two floors of 10 by 10 with a gap of 2 between them, and a wall across the first.
local function makeField()
    local boxes = {
        Engine.Bounds(V(0, 0.5, 0), V(10, 1, 10)),
        Engine.Bounds(V(12, 0.5, 0), V(10, 1, 10)),
        Engine.Bounds(V(-1, 2, 0), V(1, 2, 6)),
    }
    local node = Engine.SceneNode("Navigation")
    node:SetActive(false)
    local surface = node:AddComponent(Engine.NavMeshSurface)
    surface.navMeshData = Test.NavField.Bake(boxes, {})
    node:SetActive(true)
    return surface
end

local function findPath(from, to, mask)
    local path = Engine.NavMeshPath()
    local found = Engine.NavMesh.CalculatePath(from, to, mask or Engine.NavMesh.AllAreas, path)
    return path, found
end

test("a path goes round a wall, from its start, and ends where asked", function()
    makeField()
    local path, found = findPath(V(-4, 1, 0), V(3, 1, 0))
    assertEqual({ found, path.status }, { true, Status.PathComplete })
    local corners = path.corners
    assertEqual(#corners > 2, true)
    assertNear(corners[1], V(-4, 1, 0), 0.3)
    assertNear(corners[#corners], V(3, 1, 0), 0.3)
    for _, corner in ipairs(corners) do
        assertEqual(math.abs(corner.z) >= 3.3 or corner.x < -1.9 or corner.x > -0.1, true)
    end
end)

test("a path is partial across a gap and invalid from off the mesh", function()
    makeField()
    local path, found = findPath(V(3, 1, 0), V(12, 1, 0))
    assertEqual({ found, path.status }, { true, Status.PathPartial })
    assertEqual(path.corners[#path.corners].x < 5, true)

    path, found = findPath(V(3, 1, 0), V(40, 1, 0))
    assertEqual({ found, path.status, #path.corners }, { false, Status.PathInvalid, 0 })
    path, found = findPath(V(0 / 0, 1, 0), V(3, 1, 0))
    assertEqual({ found, path.status }, { false, Status.PathInvalid })
    path, found = findPath(V(3, 1, 0), V(4, 1, 0), 1 << 3)
    assertEqual({ found, path.status }, { false, Status.PathInvalid })
end)

test("a one-way link added while the game runs joins the floors, and goes with its removal", function()
    makeField()
    local start = Engine.SceneNode("Start")
    start.transform.position = V(4.2, 1, 0)
    local finish = Engine.SceneNode("End")
    finish.transform.position = V(7.8, 1, 0)
    local link = Engine.SceneNode("Gate"):AddComponent(Engine.OffMeshLink)
    link.biDirectional = false
    link.startTransform = start.transform
    link.endTransform = finish.transform
    assertEqual(findPath(V(3, 1, 0), V(12, 1, 0)).status, Status.PathComplete)
    assertEqual(findPath(V(12, 1, 0), V(3, 1, 0)).status, Status.PathPartial)

    finish.transform.position = V(7.8, 1, 4)
    link:UpdatePositions()
    local corners = findPath(V(3, 1, 0), V(12, 1, 0)).corners
    assertEqual(#corners >= 3, true)
    link.enabled = false
    assertEqual(findPath(V(3, 1, 0), V(12, 1, 0)).status, Status.PathPartial)
    link.enabled = true
    link.sceneNode:Destroy()
    step()
    assertEqual(findPath(V(3, 1, 0), V(12, 1, 0)).status, Status.PathPartial)
end)

test("samples lie within a true radius, and rays stop at the mesh's edge", function()
    makeField()
    local found, hit = Engine.NavMesh.SamplePosition(V(3, 3, 0), 3, Engine.NavMesh.AllAreas)
    assertEqual({ found, hit.hit, hit.mask }, { true, true, 1 })
    assertNear(hit.position, V(3, 1, 0), 0.2)
    assertNear(hit.distance, 2, 0.2)
    assertEqual(Engine.NavMesh.SamplePosition(V(3, 3, 0), 1.5, -1), false)
    assertEqual(Engine.NavMesh.SamplePosition(V(3, 1, 0), 0 / 0, -1), false)
    assertEqual(Engine.NavMesh.SamplePosition(V(3, 1, 0), math.huge, -1), true)

    local stopped, ray = Engine.NavMesh.Raycast(V(2, 1, 2), V(9, 1, 2), -1)
    assertEqual({ stopped, ray.hit, ray.mask }, { true, true, 1 })
    assertNear(ray.position.x, 4.6, 0.25)
    assertNear(ray.normal, V(-1, 0, 0), 0.05)
    local clear, through = Engine.NavMesh.Raycast(V(2, 1, 2), V(3, 1, 2), -1)
    assertEqual({ clear, through.hit }, { false, false })
    assertNear(through.distance, 1, 0.05)
    assertEqual(Engine.NavMesh.GetAreaFromName("Walkable"), 0)
    assertEqual(Engine.NavMesh.GetAreaFromName("Nowhere"), -1)
end)

test("without a mesh, or with one baked for another scene, nothing is found", function()
    assertEqual(findPath(V(3, 1, 0), V(4, 1, 0)).status, Status.PathInvalid)
    local node = Engine.SceneNode("Navigation")
    node:SetActive(false)
    node:AddComponent(Engine.NavMeshSurface).navMeshData =
        Test.NavField.Bake({ Engine.Bounds(V(0, 0.5, 0), V(10, 1, 10)) }, {}, "Elsewhere")
    expectLog("the navigation mesh was baked for the scene \"Elsewhere\"")
    node:SetActive(true)
    assertEqual(findPath(V(3, 1, 0), V(4, 1, 0)).status, Status.PathInvalid)
    assertEqual(Engine.NavMesh.SamplePosition(V(3, 1, 0), 10, -1), false)
    assertEqual(Engine.NavMesh.Raycast(V(3, 1, 0), V(4, 1, 0), -1), true)
end)
