local screen = require "drawing.screen"
local Color, Vector3 = Engine.Color, Engine.Vector3

--- An orthographic camera for which a unit is a pixel, and the origin the bottom left corner.
local function start()
    screen.start(100, 100)
    local camera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
    camera.orthographic, camera.orthographicSize = true, 50
    camera.backgroundColor = Color.black
    camera.transform.position = Vector3(50, 50, -10)
end

local function system(x, y, color, settings)
    local node = Engine.SceneNode("Effect")
    node.transform.position = Vector3(x, y, 0)
    local particles = node:AddComponent(Engine.ParticleSystem)
    particles.startColor = Engine.ParticleColors(color, color)
    particles.startSpeed, particles.emissionRate = Engine.ParticleRange(0, 0), 0
    for key, value in pairs(settings) do particles[key] = value end
    return particles
end

test("particles rise in a column, fade over their lives and follow their node in local space", function()
    start()
    local fountain = system(20, 20, Color.red, {
        emissionRate = 30, startSpeed = Engine.ParticleRange(60, 60), startSize = Engine.ParticleRange(8, 8),
        startLifetime = Engine.ParticleRange(1, 1), shapeAngle = 0, shapeRadius = 0,
        simulationSpace = Engine.ParticleSpace.World })
    fountain.transform.eulerAngles = Vector3(-90, 0, 0)
    local fading = system(70, 30, Color.white, { startSize = Engine.ParticleRange(20, 20),
        startLifetime = Engine.ParticleRange(2, 2),
        colorOverLifetime = Engine.ParticleColors(Color.white, Color.black) })
    local follower = system(70, 75, Color.green, { startSize = Engine.ParticleRange(14, 14),
        startLifetime = Engine.ParticleRange(9, 9), startRotation = Engine.ParticleRange(45, 45) })
    fading:Emit(1)
    follower:Emit(1)
    step(30)
    follower.transform.position = Vector3(50, 75, 0)
    step()
    screen.assertShows({
        { 20, 30, Color.red }, { 20, 60, Color.red }, { 10, 40, Color.black }, { 30, 40, Color.black },
        { 70, 30, Color(29 / 60, 29 / 60, 29 / 60) }, { 50, 75, Color.green }, { 70, 75, Color.black },
    })
end)

test("a line joins its points and a trail follows its node", function()
    start()
    local line = Engine.SceneNode("Line"):AddComponent(Engine.LineRenderer)
    line.positionCount, line.startWidth, line.endWidth = 3, 6, 2
    line.startColor, line.endColor = Color.blue, Color(0, 1, 1)
    line:SetPosition(0, Vector3(10, 10, 0))
    line:SetPosition(1, Vector3(50, 10, 0))
    line:SetPosition(2, Vector3(50, 50, 0))
    local trail = Engine.SceneNode("Comet"):AddComponent(Engine.TrailRenderer)
    trail.time, trail.startWidth, trail.endWidth = 10, 4, 4
    trail.startColor, trail.endColor = Color.yellow, Color.yellow
    for x = 60, 90, 2 do
        trail.transform.position = Vector3(x, 80, 0)
        step()
    end
    screen.assertShows({
        { 30, 10, Color(0, 0.25, 1) }, { 30, 16, Color.black }, { 50, 30, Color(0, 0.75, 1) },
        { 70, 80, Color.yellow }, { 88, 80, Color.yellow }, { 70, 86, Color.black }, { 55, 80, Color.black },
    })
end)

test("a line redrawn with fewer and then more points draws each of its segments", function()
    start()
    local line = Engine.SceneNode("Line"):AddComponent(Engine.LineRenderer)
    line.startWidth, line.endWidth = 4, 4
    line.startColor, line.endColor = Color.white, Color.white
    local corners = { Vector3(10, 20, 0), Vector3(50, 20, 0), Vector3(50, 60, 0), Vector3(90, 60, 0),
        Vector3(90, 90, 0) }
    for _, count in ipairs({ 3, 2, 4, 1, 5 }) do
        line.positionCount = count
        for index = 1, count do line:SetPosition(index - 1, corners[index]) end
        step()
    end
    screen.assertShows({
        { 30, 20, Color.white }, { 50, 40, Color.white }, { 70, 60, Color.white }, { 90, 75, Color.white },
        { 70, 20, Color.black }, { 30, 60, Color.black },
    })
end)

test("a trail narrows and fades towards its oldest point, and lets each point go after its time", function()
    start()
    local trail = Engine.SceneNode("Comet"):AddComponent(Engine.TrailRenderer)
    trail.time, trail.minVertexDistance, trail.startWidth, trail.endWidth = 0.99, 0, 12, 0
    trail.startColor, trail.endColor = Color.white, Color(1, 1, 1, 0)
    -- Round a circle every 45 frames for 20 seconds: a point a frame, each kept for 30 frames.
    local function circle(degrees)
        local angle = math.rad(degrees)
        return Vector3(50 + 35 * math.cos(angle), 50 + 35 * math.sin(angle), 0)
    end
    for frame = 1, 600 do
        trail.transform.position = circle(frame * 8)
        step()
    end
    assertEqual(trail.positionCount, 30)
    -- The node stands at 120 degrees; the oldest point 232 degrees behind it, at 248.
    local picture = screen.capture()
    local function brightness(degrees)
        local at = circle(degrees)
        return picture:GetPixel(math.floor(at.x + 0.5), math.floor(at.y + 0.5)).r
    end
    assert(brightness(120) > 0.9, "the trail is whole at its node")
    local halfway = brightness(0)
    assert(halfway > 0.3 and halfway < 0.7, "halfway along, the trail is half faded: " .. halfway)
    screen.assertShows({
        { 50, 50, Color.black }, { 20, 67, Color.black }, { 32, 20, Color.black },
    }, picture)
end)
