local screen = require "drawing.screen"

test("calls back once after what it waits for, a whole routine included", function()
    screen.start(1280, 720)
    Test.LaunchedGame():Install()
    local alert = DefaultAlertGUI.Open("", "", "", "", DefaultAlertGUI.ButtonOpt.Sure)
    local waiter = Engine.SceneNode("Waiter"):AddComponent(LuaCoroutine)
    local called = {}
    local pressing = alert:Wait()
    waiter:YieldAndCallback(pressing, function()
        called[#called + 1] = pressing.isPending and "early" or "pressed"
    end)
    waiter:YieldAndCallback(Engine.Seconds(1), function() called[#called + 1] = "second" end)
    waiter:YieldAndCallback(nil, function() called[#called + 1] = "frame" end)
    step()
    assertEqual(called, { "frame" })
    wait(1)
    assertEqual(called, { "frame", "second" })
    click(alert.sureBtn)
    step()
    assertEqual(called, { "frame", "second", "pressed" })
    wait(1)
    assertEqual(#called, 3)
end)
