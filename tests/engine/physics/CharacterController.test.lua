local V = Engine.Vector3

local function solid(name, position, size, rotation)
    local node = Engine.SceneNode(name)
    node.transform.position = position
    if rotation then node.transform.eulerAngles = rotation end
    node:AddComponent(Engine.BoxCollider).size = size
    return node
end

--- A floor whose top is at height 0, and a controller standing on it.
local function makeField()
    solid("Floor", V(0, -0.5, 0), V(40, 1, 40))
    local node = Engine.SceneNode("Walker")
    local controller = node:AddComponent(Engine.CharacterController)
    controller.center = V(0, 1, 0)
    controller.skinWidth = 0.02
    return controller
end

test("it slides along a wall that it meets at an angle", function()
    local walker = makeField()
    solid("Wall", V(0, 1, 3), V(20, 2, 1))
    local flags = walker:Move(V(2, 0, 4))
    local place = walker.transform.position
    assertEqual(flags, Engine.CollisionFlags.Sides | Engine.CollisionFlags.Below)
    assertNear(place.z, 2.5 - 0.5 - 0.02, 0.01)
    assertEqual(place.x > 1, true)
    assertNear(place.y, 0, 0.03)
    assertEqual(walker.isGrounded, true)
end)

test("it steps onto what is lower than its step offset, and no higher", function()
    local walker = makeField()
    solid("Step", V(0, 0.1, 3), V(4, 0.2, 2))
    solid("Ledge", V(0, 0.25, -3), V(4, 0.5, 2))
    walker:Move(V(0, 0, 3))
    assertNear(walker.transform.position.z, 3, 0.01)
    assertNear(walker.transform.position.y, 0.2, 0.03)
    assertEqual(walker.collisionFlags, Engine.CollisionFlags.Below)

    walker.transform.position = V(0, 0, 0)
    assertEqual(walker:Move(V(0, 0, -3)), Engine.CollisionFlags.Sides | Engine.CollisionFlags.Below)
    -- Its round foot meets the ledge's edge before its side would, and slips back off it.
    assertNear(walker.transform.position.z, -1.45, 0.15)
    assertNear(walker.transform.position.y, 0, 0.03)
end)

test("it climbs slopes up to its limit, and is told how far to go down", function()
    local walker = makeField()
    solid("Ramp", V(0, 2, 6), V(4, 0.2, 8), V(-30, 0, 0))
    walker:Move(V(0, 0, 4))
    assertNear(walker.transform.position.y, 0.95, 0.15)
    walker.slopeLimit = 20
    walker.transform.position = V(0, 0, 0)
    walker:Move(V(0, 0, 4))
    assertEqual(walker.transform.position.y < 0.35, true)

    walker.transform.position = V(10, 3, 0)
    assertEqual(walker:Move(V(0, -5, 0)), Engine.CollisionFlags.Below)
    assertNear(walker.transform.position.y, 0.02, 0.02)
end)

test("it ignores moves that are too short, broken or made while disabled", function()
    local walker = makeField()
    walker.minMoveDistance = 0.5
    assertEqual(walker:Move(V(0.1, 0, 0)), Engine.CollisionFlags.None)
    walker.minMoveDistance = 0
    assertEqual(walker:Move(V(0 / 0, 0, 1)), Engine.CollisionFlags.None)
    walker.enabled = false
    walker:Move(V(1, 0, 0))
    assertEqual(walker.transform.position, V(0, 0, 0))
    assertRaises("radius", function() walker.radius = -1 end)
    walker.isTrigger = true
    assertEqual(walker.isTrigger, false)
end)
