local Bezier = XGame.Fight.Util.BezierUtil2D
local Vector2 = Engine.Vector2

local arch = { Vector2(0, 0), Vector2(100, 200), Vector2(200, 0) }

test("a curve is evaluated by time, held at its end", function()
    local cases = {
        { 0.5, 1, arch, Vector2(100, 100) },
        { 2, 1, arch, Vector2(200, 0) },
        { 0.25, 0, arch, Vector2(50, 75) },    -- no total time counts as one second
        { -1, 1, arch, Vector2(-200, -800) },  -- before the start it extrapolates
        { 0.3, 1, { Vector2(7, 8) }, Vector2(7, 8) },
        { 0.3, 1, {}, Vector2(0, 0) },
    }
    for i, case in ipairs(cases) do
        assertNear(Bezier.Bezier2D(case[1], case[2], case[3]), case[4])
        assertEqual(Bezier.Bezier(case[1] / (case[2] > 0 and case[2] or 1), case[3]).z, 0, "case " .. i)
    end
    assertNear(Bezier.Bezier(0.5, arch), Engine.Vector3(100, 100, 0))
end)

test("sampling skips the start and may pass the end", function()
    for _, case in ipairs({ { 10, 10 }, { 12, 13 }, { 30, 30 }, { 40, 41 }, { 0, 1 }, { -5, 1 } }) do
        local samples = Bezier.Bezier2D(arch, case[1], nil)
        assertEqual(#samples, case[2], "samples of " .. case[1])
        assert(samples[1] ~= arch[1])
    end
    assertNear(Bezier.Bezier2D(arch, 10, { Vector2(9, 9) })[10], Vector2(200, 0))
    assertEqual(#Bezier.Bezier2D({}, 10, nil), 0)
    assertEqual(#Bezier.Bezier2D(arch, 1e30, nil), 65536)
end)
