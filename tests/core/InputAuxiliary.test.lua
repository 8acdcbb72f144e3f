local Input, Key = Engine.Input, Engine.KeyCode

test("a release runs the key's actions, or its other ones while Left Control is held", function()
    local heard = ""
    InputAuxiliary.RegisterKey(Key.A, function() heard = heard .. "1" end)
    InputAuxiliary.RegisterKey(Key.A, function() heard = heard .. "2" end)
    InputAuxiliary.RegisterCtrlKey(Key.A, function() heard = heard .. "c" end)
    for _, isHeld in ipairs({ false, true }) do
        Input.InjectKey(Key.LeftControl, isHeld)
        Input.InjectKey(Key.A, true)
        step()
        Input.InjectKey(Key.A, false)
        step(3)
    end
    assertEqual(heard, "12c")
end)
