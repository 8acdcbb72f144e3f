local screen = require "drawing.screen"

local Vector3, Color, SceneNode = Engine.Vector3, Engine.Color, Engine.SceneNode
local Draw = XGame.Fight.FightDebugDraw

local function startFight()
    assertEqual(Draw.Instance(), nil)
    XGame.Mapfting.MapFtingPro.instance:AwakeFight()
    local draw = Draw.Instance()
    assertEqual(Draw.Instance(), draw)
    return draw
end

--- The outline drawn under the shape's name.
local function outline(draw, name)
    local node = draw.transform:Find(name)
    return node and node.sceneNode:GetComponent(Engine.LineRenderer)
end

local function assertPositions(line, expected)
    assertEqual(line.positionCount, #expected)
    for i, point in ipairs(expected) do
        assertNear(Vector3.Distance(line:GetPosition(i - 1), point), 0, 1e-4)
    end
end

local function flatAngle(from, to)
    local d = to - from
    return math.deg(math.atan(d.x, d.z))
end

test("hit areas are outlined at the attacker or the defender, for five seconds", function()
    local draw = startFight()
    local attacker, defender = SceneNode("Attacker"), SceneNode("Defender")
    defender.transform.position = Vector3(0, 1, 10)

    draw:DrawArea(7, "[1,1,6,2]", Vector3(0, 0, 10), attacker.transform, defender.transform)
    step()
    assertEqual(outline(draw, "矩形范围"), nil)

    draw:DrawArea(8, "[1,1,6,2][3,2,4,3,90][2,1,5,100,0]", Vector3(0, 0, 10), attacker.transform,
        defender.transform)
    step()
    -- The rectangle's near edge is centred on the attacker, and it reaches 6 toward the fight point.
    assertPositions(outline(draw, "矩形范围"),
        { Vector3(-1, 0, 0), Vector3(-1, 0, 6), Vector3(1, 0, 6), Vector3(1, 0, 0), Vector3(-1, 0, 0) })
    -- The circle's centre is 3 from the fight point, a right angle from the way back to the attacker.
    local circle = outline(draw, "圆形范围")
    assertEqual(circle.positionCount, 101)
    assertPositions({ positionCount = 101, GetPosition = function(_, i) return circle:GetPosition(i) end },
        (function()
            local points = {}
            for i = 0, 100 do
                local turn = math.rad(3.6 * i)
                points[#points + 1] = Vector3(3 + 4 * math.sin(turn), 1, 10 + 4 * math.cos(turn))
            end
            return points
        end)())
    -- A sector of 100 degrees spans from -50 to +47 about the forward direction, both ends at the centre.
    local sector = outline(draw, "扇形范围")
    assertEqual(sector.positionCount, 100)
    assertEqual({ sector:GetPosition(0), sector:GetPosition(99) }, { Vector3.zero, Vector3.zero })
    assertNear(flatAngle(Vector3.zero, sector:GetPosition(1)), -50, 1e-3)
    assertNear(flatAngle(Vector3.zero, sector:GetPosition(98)), 47, 1e-3)
    assertNear(Vector3.Distance(sector:GetPosition(50), Vector3.zero), 5, 1e-4)

    -- Without a defender, the defender's areas are not drawn.
    draw:DrawArea(15, "[3,2,4,3,90][1,1,2,2]", Vector3(0, 0, 10), attacker.transform, nil)
    step()
    assertEqual({ outline(draw, "圆形范围"), outline(draw, "矩形范围") ~= nil }, { nil, true })

    wait(4.9)
    assert(outline(draw, "矩形范围"), "the outline stays for five seconds")
    wait(0.2)
    step()
    assertEqual(outline(draw, "矩形范围"), nil)
    draw:DrawArea(8, "[1,1,6,2]", Vector3(0, 0, 10), attacker.transform, nil)
    draw:Clean()
    step()
    assertEqual(outline(draw, "矩形范围"), nil)
end)

test("a short or non-numeric group is an error, and draws nothing", function()
    local draw = startFight()
    local attacker = SceneNode("Attacker")
    for _, bad in ipairs({ "[1,1,6]", "[2,1,5,100]", "[1,x,6,2]", "[]", "[3,2,4,3,ninety]" }) do
        local ok, message = pcall(draw.DrawArea, draw, 8, "[1,1,6,2]" .. bad, Vector3(0, 0, 10),
            attacker.transform, nil)
        assertEqual(ok, false, bad)
        assert(message:find("【战斗】 DrawArea", 1, true), message)
        step()
        assertEqual(outline(draw, "矩形范围"), nil, bad)
    end
    -- With the drawing bit clear, the description is not read at all.
    draw:DrawArea(0, "[x]", Vector3(0, 0, 10), attacker.transform, nil)
end)

test("areas, a bolt and a link are drawn as lines", function()
    local draw = startFight()
    screen.start(160, 160)
    local eye = SceneNode("Eye"):AddComponent(Engine.Camera)
    eye.orthographic, eye.orthographicSize, eye.backgroundColor = true, 10, Color.black
    eye.transform.position = Vector3(0, 20, 5)
    eye.transform:LookAt(Vector3(0, 0, 5), Vector3.forward)
    local attacker = SceneNode("Attacker")
    draw:DrawArea(8, "[1,1,6,2][2,1,5,100,0]", Vector3(0, 0, 10), attacker.transform, nil)

    local bolt = SceneNode("Bolt"):AddComponent(XGame.Fight.UVChainLightning)
    bolt:UpdateLinePos(-8, 0, 8, 8, 0, 8)
    local link = SceneNode("Link"):AddComponent(XGame.Fight.UVLineLink)
    link:AddPos(-8, 0, 0)
    link:AddPos(-6, 0, 2)
    link:AddPos(-4, 0, 0)
    link:UpdateLinePos()
    for _, line in ipairs({ bolt.sceneNode:GetComponent(Engine.LineRenderer),
        link.sceneNode:GetComponent(Engine.LineRenderer) }) do
        line.startWidth, line.endWidth = 0.3, 0.3
    end
    step()
    -- Outlines are thin for a scene; widened here to show at this scale.
    for _, name in ipairs({ "矩形范围", "扇形范围" }) do
        local line = outline(draw, name)
        line.startWidth, line.endWidth = 0.4, 0.4
    end
    step()
    local picture = screen.capture()
    -- 8 pixels a unit, the screen's centre at (0, 5): the rectangle's sides at x -1 and 1, the arc's
    -- middle at z 5, the link's first segment, and empty ground between them.
    screen.assertShows({ { 72, 64, Color.white }, { 88, 64, Color.white }, { 80, 80, Color.white },
        { 24, 48, Color.white }, { 140, 60, Color.black }, { 80, 70, Color.black } }, picture)
    local boltPixels = 0
    for x = 30, 130, 10 do
        for y = 80, 128 do
            if picture:GetPixel(x, y).r > 0.5 then
                boltPixels = boltPixels + 1
                break
            end
        end
    end
    assertEqual(boltPixels, 11)
end)

test("a bolt has 2^k + 1 points from its end to its start, and stays straight when it cannot halve", function()
    local bolt = SceneNode("Bolt"):AddComponent(XGame.Fight.UVChainLightning)
    local line = bolt.sceneNode:GetComponent(Engine.LineRenderer)
    bolt.yOffset = 1
    bolt:UpdateLinePos(0, 0, 0, 10, 0, 0)
    assertEqual({ line.positionCount, line:GetPosition(0), line:GetPosition(4) },
        { 5, Vector3(10, 1, 0), Vector3(0, 1, 0) })
    bolt.displacement = 0.5
    bolt:UpdateLinePos(0, 0, 0, 10, 0, 0)
    assertEqual({ line.positionCount, line:GetPosition(0), line:GetPosition(1) },
        { 2, Vector3(10, 1, 0), Vector3(0, 1, 0) })
    for _, detail in ipairs({ 0, -1 }) do
        bolt.detail, bolt.displacement = detail, 2
        bolt:UpdateLinePos(0, 0, 0, 10, 0, 0)
        assertEqual(line.positionCount, 2)
    end
    bolt.detail, bolt.displacement = 1, 1e30
    bolt:UpdateLinePos(0, 0, 0, 10, 0, 0)
    assertEqual(line.positionCount, 2 ^ 13 + 1)
    bolt:Clean()
    assertEqual(line.positionCount, 0)

    local link = SceneNode("Link"):AddComponent(XGame.Fight.UVLineLink)
    link.yOffset = 2
    link:AddPos(1, 0, 0)
    link:AddPos(2, 1, 0)
    link:AddPos(3, 0, 1)
    link:UpdateLinePos()
    local linked = link.sceneNode:GetComponent(Engine.LineRenderer)
    assertEqual({ linked.positionCount, linked:GetPosition(1), linked:GetPosition(2) },
        { 3, Vector3(2, 3, 0), Vector3(3, 2, 1) })
    link:Clean()
    assertEqual(linked.positionCount, 0)
end)
