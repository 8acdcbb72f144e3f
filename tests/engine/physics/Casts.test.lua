local V = Engine.Vector3

local function box(name, position, size, layer)
    local node = Engine.SceneNode(name)
    node.transform.position = position
    node:AddComponent(Engine.BoxCollider).size = size or V(1, 1, 1)
    if layer then node.layer = layer end
    return node
end

test("a ray meets the nearest collider, and all of them nearest first", function()
    box("Far", V(0, 0, 10))
    box("Near", V(0, 0, 4))
    local ball = Engine.SceneNode("Ball")
    ball.transform.position = V(0, 0, 7)
    ball:AddComponent(Engine.SphereCollider).radius = 1

    local isHit, hit = Engine.Physics.Raycast(V(0, 0, 0), V(0, 0, 3))
    assertEqual({ isHit, hit.transform.sceneNode.name }, { true, "Near" })
    assertNear(hit.point, V(0, 0, 3.5))
    assertNear(hit.normal, V(0, 0, -1))
    assertNear(hit.distance, 3.5)

    local names, distances = {}, {}
    for _, each in ipairs(Engine.Physics.RaycastAll(V(0, 0, 0), V(0, 0, 1))) do
        names[#names + 1] = each.collider.name
        distances[#distances + 1] = math.floor(each.distance * 10 + 0.5) / 10
    end
    assertEqual(names, { "Near", "Ball", "Far" })
    assertEqual(distances, { 3.5, 6, 9.5 })
    assertEqual(#Engine.Physics.RaycastAll(V(0, 0, 0), V(0, 0, 1), 5), 1)
end)

test("casts pass over colliders that they start in", function()
    box("Around", V(0, 0, 0), V(4, 4, 4))
    box("Ahead", V(0, 0, 6))
    local _, hit = Engine.Physics.Raycast(V(0, 0, 0), V(0, 0, 1))
    assertEqual(hit.collider.name, "Ahead")
    local _, swept = Engine.Physics.SphereCast(V(0, 0, 0), 0.5, V(0, 0, 1))
    assertEqual(swept.collider.name, "Ahead")
    assertNear(swept.distance, 5)
    assertNear(swept.point, V(0, 0, 5.5))
    assertEqual(#Engine.Physics.SphereCastAll(V(0, 0, 0), 0.5, V(0, 0, 1)), 1)
end)

test("casts see nodes moved, resized and re-layered earlier in the frame", function()
    local wall = box("Wall", V(0, 0, 5))
    step()
    wall.transform.position = V(0, 0, 8)
    local _, hit = Engine.Physics.Raycast(V(0, 0, 0), V(0, 0, 1))
    assertNear(hit.distance, 7.5)
    wall.transform.localScale = V(1, 1, 4)
    _, hit = Engine.Physics.Raycast(V(0, 0, 0), V(0, 0, 1))
    assertNear(hit.distance, 6)
    wall:GetComponent(Engine.BoxCollider).size = V(1, 1, 2)
    _, hit = Engine.Physics.Raycast(V(0, 0, 0), V(0, 0, 1))
    assertNear(hit.distance, 4)
    wall.layer = 3
    assertEqual(Engine.Physics.Raycast(V(0, 0, 0), V(0, 0, 1), 100, ~(1 << 3)), false)
    assertEqual(Engine.Physics.Raycast(V(0, 0, 0), V(0, 0, 1), 100, 1 << 3), true)
    wall:GetComponent(Engine.BoxCollider).enabled = false
    assertEqual(Engine.Physics.Raycast(V(0, 0, 0), V(0, 0, 1)), false)
end)

test("a sphere cast reports where it touches, and a triangle mesh only its front", function()
    local floor = Engine.SceneNode("Floor")
    floor.transform.position = V(0, 2, 0)
    floor:AddComponent(Engine.MeshCollider):SetTriangles(
        { V(-5, 0, -5), V(-5, 0, 5), V(5, 0, 5), V(5, 0, -5) }, { 0, 1, 2, 0, 2, 3 })
    local isHit, hit = Engine.Physics.SphereCast(V(1, 10, 1), 1, V(0, -1, 0))
    assertEqual(isHit, true)
    assertNear(hit.point, V(1, 2, 1))
    assertNear(hit.normal, V(0, 1, 0))
    assertNear(hit.distance, 7)
    assertEqual(Engine.Physics.Raycast(V(1, -10, 1), V(0, 1, 0)), false)
    assertEqual(Engine.Physics.Raycast(Engine.Ray(V(1, 10, 1), V(0, -1, 0)), 8.5), true)
    assertEqual(Engine.Physics.Raycast(Engine.Ray(V(1, 10, 1), V(0, -1, 0)), 7.5), false)
end)

test("zero, endless and broken casts meet nothing and break nothing", function()
    local wall = box("Wall", V(0, 0, 5))
    local nan, inf = 0 / 0, math.huge
    local cases = {
        { V(0, 0, 0), V(0, 0, 0), 10 },
        { V(0, 0, 0), V(0, 0, 1), 0 },
        { V(0, 0, 0), V(0, 0, 1), -1 },
        { V(0, 0, 0), V(0, 0, 1), nan },
        { V(nan, 0, 0), V(0, 0, 1), 10 },
        { V(0, 0, 0), V(0, inf, 1), 10 },
        { V(0, 0, -inf), V(0, 0, 1), inf },
    }
    for index, case in ipairs(cases) do
        assertEqual(Engine.Physics.Raycast(case[1], case[2], case[3]), false, "ray " .. index)
        assertEqual(Engine.Physics.SphereCast(case[1], 0.5, case[2], case[3]), false, "sphere " .. index)
        assertEqual(#Engine.Physics.RaycastAll(case[1], case[2], case[3]), 0, "all " .. index)
    end
    assertEqual(Engine.Physics.SphereCast(V(0, 0, 0), nan, V(0, 0, 1)), false)
    assertEqual(Engine.Physics.Raycast(V(0, 0, 0), V(0, 0, 1), inf), true)

    wall.transform.position = V(nan, 0, 5)
    assertEqual(Engine.Physics.Raycast(V(0, 0, 0), V(0, 0, 1)), false)
    assertEqual(wall:GetComponent(Engine.BoxCollider).bounds.size, V(0, 0, 0))
    wall.transform.position = V(0, 0, 5)
    wall.transform.localScale = V(0, 0, 0)
    assertEqual(Engine.Physics.Raycast(V(0, 0, 0), V(0, 0, 1)), true)
    assertRaises("not in the list", function()
        wall:AddComponent(Engine.MeshCollider):SetTriangles({ V(0, 0, 0) }, { 0, 0, 1 })
    end)
end)

test("casts after many colliders leave at once meet those that stay, and only once", function()
    -- A row along the ray: half placed in the last frame, half added in this one.
    local boxes = {}
    for i = 1, 120 do
        if i == 61 then step() end
        boxes[i] = box("Box" .. i, V(0, 0, i * 2))
    end
    -- On and off again and again, between two casts.
    local flicker = boxes[1]:GetComponent(Engine.BoxCollider)
    for _ = 1, 100 do
        flicker.enabled = false
        flicker.enabled = true
    end
    local kept = {}
    for i, node in ipairs(boxes) do
        if i % 3 == 0 then
            node:GetComponent(Engine.BoxCollider).enabled = false
        elseif i % 4 == 0 then
            node:SetActive(false)
        elseif i % 5 == 0 then
            node:SetActive(false)
            node:SetActive(true)
            kept[#kept + 1] = node.name
        else
            kept[#kept + 1] = node.name
        end
    end
    local function met()
        local names = {}
        for _, hit in ipairs(Engine.Physics.RaycastAll(V(0, 0, 0), V(0, 0, 1))) do
            names[#names + 1] = hit.collider.name
        end
        return names
    end
    assertEqual(met(), kept)
    step()
    assertEqual(met(), kept)

    for _, node in ipairs(boxes) do node:SetActive(false) end
    boxes[7]:SetActive(true)
    local isHit, hit = Engine.Physics.SphereCast(V(0, 0, 0), 0.5, V(0, 0, 1))
    assertEqual({ isHit, hit.collider.name }, { true, "Box7" })
    assertEqual(met(), { "Box7" })
end)
