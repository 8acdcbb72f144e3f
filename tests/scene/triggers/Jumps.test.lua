local V = Engine.Vector3
local Links = AutoJumpLinks
local field = require "field"

--- A group with one jump from (0, 0, 0) over (5, 10, 0) to (10, 0, 0), sampled 12 times.
local function makeJumps(link)
    local root = instantiate(([[{"name": "Jumps", "components": [{"type": "AutoJumpGroup"}],
        "children": [{"name": "Jump", "components": [{"type": "BoxCollider"}, {"type": "LineRenderer"},
            %s{"type": "AutoJumpLinks", "start": "./Start", "end": "./End", "corners": ["./Top"],
              "pointLenth": 12, "group": "..", "configCode": 7}],
          "children": [{"name": "Start"}, {"name": "Top", "position": [5, 10, 0]},
                       {"name": "End", "position": [10, 0, 0]}]}]}]]):format(link or ""))
    step()
    local jump = root.transform:Find("Jump")
    return root:GetComponent(AutoJumpGroup), jump:GetComponent(Links), jump
end

--- The quadratic curve of the jump.
local function onCurve(t)
    local s = 1 - t
    return V(0, 0, 0) * (s * s) + V(5, 10, 0) * (2 * s * t) + V(10, 0, 0) * (t * t)
end

test("a jump samples its path once, after its start and up to its end exactly", function()
    local _, link, jump = makeJumps()
    assertEqual({ link.pointLenth, link.configCode }, { 12, 7 })
    local samples = link:GetPosList()
    assertEqual(#samples, 12)
    for i, point in ipairs(samples) do assertNear(point, onCurve(i / 12), 1e-4) end
    assertEqual(samples[12], V(10, 0, 0))
    assertNear(V(link:BezierTimeLua(1, 2)), onCurve(0.5), 1e-4)

    jump:Find("Top").localPosition = V(5, 20, 0)
    assertEqual(link:GetCorners(), { V(0, 0, 0), V(5, 20, 0), V(10, 0, 0) })
    local again = link:GetPosList()
    assertEqual(#again, 12)
    assertNear(again[6], onCurve(0.5), 1e-4)
end)

test("a point by time holds at the end and takes a time of 0 or less as 1", function()
    local _, link = makeJumps()
    local cases = {
        { 1, 2, onCurve(0.5) },
        { 5, 2, V(10, 0, 0) },
        { 0.25, 0, onCurve(0.25) },
        { 0.25, -3, onCurve(0.25) },
        { 0, 4, V(0, 0, 0) },
    }
    for _, case in ipairs(cases) do
        local curTime, totalTime, expected = table.unpack(case)
        assertNear(link:BezierTime(curTime, totalTime, {}), expected, 1e-4)
        assertNear(V(link:BezierTimeLua(curTime, totalTime)), expected, 1e-4)
    end
end)

test("sampling ends on the last point for a whole count, and gives nothing without points", function()
    local line = { V(0, 0, 0), V(3, 0, 6) }
    local cases = { { 12, 12 }, { 15, 15 }, { 1, 1 }, { 0, 1 }, { -4, 1 }, { 1e12, 65536 } }
    for _, case in ipairs(cases) do
        local count, expected = table.unpack(case)
        local samples = Links.Bezier(line, count, nil)
        assertEqual(#samples, expected, "count " .. count)
        assertEqual(samples[#samples], V(3, 0, 6), "count " .. count)
    end
    -- A fractional count steps by its own fraction, up to the first step at or past the end.
    local samples = Links.Bezier(line, 2.5, nil)
    assertEqual(#samples, 3)
    assertNear(samples[1], V(1.2, 0, 2.4))
    assertNear(samples[3], V(3.6, 0, 7.2))
    -- Without corners a jump is the straight line.
    assertNear(Links.Bezier(0.5, line), V(1.5, 0, 3))
    assertEqual(#Links.Bezier({}, 15, nil), 0)
    assertEqual(Links.Bezier({}, 15, { V(1, 1, 1) }), {})
    assertEqual(#Links.Bezier(line, 3, { V(1, 1, 1), V(2, 2, 2), V(3, 3, 3), V(4, 4, 4) }), 3)
end)

test("a jump becomes a gate in its group, with a one-way link of its own", function()
    local group, link, jump = makeJumps()
    local node = jump.sceneNode
    assertEqual({ node.layer, node.tag }, { 11, "SkipGate" })
    assertEqual({ node:GetComponent(Engine.BoxCollider).isTrigger, node:GetComponent(Engine.LineRenderer).enabled },
        { true, false })
    local offLink = node:GetComponent(Engine.OffMeshLink)
    assertEqual({ offLink.startTransform, offLink.endTransform, offLink.biDirectional, offLink.area },
        { link.start, link["end"], false, 0 })

    assertEqual({ AutoJumpGroup.count, group.groupName, group.jumpFinish }, { 1, "group_1", false })
    group.jumpstep = 1
    assertEqual(group.jumpFinish, true)
    group.jumpstep = 0
    node:Destroy()
    step()
    assertEqual(group.jumpFinish, true)
    group.sceneNode:Destroy()
    step()
    assertEqual(AutoJumpGroup.count, 0)
end)

test("a jump keeps a link of its own ends and adds one beside a link of others", function()
    local _, _, jump = makeJumps([[{"type": "OffMeshLink", "startTransform": "./Start", "endTransform": "./End"},]])
    assertEqual(#jump.sceneNode:GetComponents(Engine.OffMeshLink), 1)
    _, _, jump = makeJumps([[{"type": "OffMeshLink", "startTransform": "./End", "endTransform": "./Start"},]])
    local links = jump.sceneNode:GetComponents(Engine.OffMeshLink)
    assertEqual({ #links, links[1].biDirectional, links[2].biDirectional }, { 2, true, false })
    assertEqual(AutoJumpGroup.count, 2)
end)

test("paths take a jump from its start to its end only", function()
    field.add(field.Floor, true, { { V(0, 0.5, 0), V(10, 1, 10) }, { V(14, 0.5, 0), V(10, 1, 10) } })
    field.bake()
    instantiate([[{"name": "Jump", "components": [{"type": "AutoJumpLinks", "start": "./Start", "end": "./End"}],
        "children": [{"name": "Start", "position": [4, 1, 0]}, {"name": "End", "position": [10, 1, 0]}]}]])
    step()
    local function status(from, to)
        local path = Engine.NavMeshPath()
        Engine.NavMesh.CalculatePath(from, to, Engine.NavMesh.AllAreas, path)
        return path.status
    end
    local Status = Engine.NavMeshPathStatus
    assertEqual({ status(V(-3, 1, 0), V(15, 1, 0)), status(V(15, 1, 0), V(-3, 1, 0)) },
        { Status.PathComplete, Status.PathPartial })
end)

test("a jump gate finds its link and makes its box a trigger", function()
    local gate = instantiate([[{"name": "Gate", "components": [{"type": "BoxCollider"},
        {"type": "OffMeshLink", "startTransform": "./Near", "endTransform": "./Far"},
        {"type": "SkipTriggerScript", "jumpIdBack": "201"}],
        "children": [{"name": "Near"}, {"name": "Far", "position": [0, 0, 4]}]}]])
    local skip = gate:GetComponent(SkipTriggerScript)
    assertEqual({ skip.offLink, skip.jumpIdForward, skip.jumpIdBack, gate:GetComponent(Engine.BoxCollider).isTrigger },
        { gate:GetComponent(Engine.OffMeshLink), "100", "201", true })
end)
