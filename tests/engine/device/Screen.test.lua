local Screen = Engine.Screen

test("the render resolution changes at run time, and impossible sizes are ignored whole", function()
    Screen.SetResolution(800, 600, false)
    assertEqual({ Screen.width, Screen.height, Screen.fullScreen }, { 800, 600, false })
    expectLog("Screen.SetResolution ignores the impossible size")
    for _, size in ipairs({ { 0, 600 }, { 800, -1 }, { 8193, 600 }, { 2147483647, 1 } }) do
        Screen.SetResolution(size[1], size[2], true)
        assertEqual({ Screen.width, Screen.height, Screen.fullScreen }, { 800, 600, false })
    end
    Screen.SetResolution(8192, 1, true)
    assertEqual({ Screen.width, Screen.height, Screen.fullScreen }, { 8192, 1, true })
end)
