local Vector3 = Engine.Vector3

test("a trail switched off and on starts afresh, and its points expire", function()
    local trail = Engine.SceneNode("Comet"):AddComponent(Engine.TrailRenderer)
    trail.time = 1
    for x = 1, 10 do
        trail.transform.position = Vector3(x, 0, 0)
        step()
    end
    assertEqual(trail.positionCount, 10)
    trail.enabled = false
    trail.transform.position = Vector3(500, 0, 0)
    trail.enabled = true
    step()
    assertEqual(trail.positionCount, 1)
    trail.emitting = false
    step(31)
    assertEqual(trail.positionCount, 0)
end)

test("a trail at its most points lets the oldest go for each new one, and spans the newest", function()
    local trail = Engine.SceneNode("Comet"):AddComponent(Engine.TrailRenderer)
    trail.time, trail.startWidth, trail.endWidth = 1000, 0, 0
    for x = 1, 2500 do
        trail.transform.position = Vector3(x, 0, 0)
        step()
    end
    local bounds = trail.bounds
    assertEqual({ trail.positionCount, bounds.min, bounds.max },
        { 1000, Vector3(1501, 0, 0), Vector3(2500, 0, 0) })
end)

test("a line's points are bounded and checked", function()
    local line = Engine.SceneNode("Line"):AddComponent(Engine.LineRenderer)
    line.positionCount = 1 << 30
    assertEqual(line.positionCount, 10000)
    line.positionCount = -1
    assertEqual(line.positionCount, 0)
    line:SetPositions({ Vector3(1, 2, 3), Vector3(0 / 0, 0, 0) })
    assertEqual({ line.positionCount, line:GetPosition(0) }, { 2, Vector3(1, 2, 3) })
    assertRaises("point 2 is not one of the line's 2", line.SetPosition, line, 2, Vector3.zero)
    step()
end)
