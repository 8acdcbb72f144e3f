-- Every widget, destroyed while it is busy: in the middle of its animation, its load or its callback.
local busyWidgets = {}
for _, group in ipairs({ "input" }) do
    for name, start in pairs(require("widgets.busy." .. group)) do busyWidgets[name] = start end
end

test("each widget can be destroyed while it is busy", function()
    allowLog("127.0.0.1")
    Test.Game.Install({ ["a.mp4"] = Test.Widgets.TinyVideo(storageFolder .. "/a.mp4") })
    local names = {}
    for name in pairs(busyWidgets) do names[#names + 1] = name end
    table.sort(names)
    for _, name in ipairs(names) do
        local canvas = makeCanvas()
        local function never() error(name .. " called back after it was destroyed") end
        local target, check = busyWidgets[name](canvas, never)
        if not EngineExtension.IsNull(target) then target:Destroy() end
        step()
        if not EngineExtension.IsNull(canvas) then canvas:Destroy() end
        wait(2)
        if check then check() end
    end
end)

test("teardown of the services and carousels may run twice", function()
    for _, class in ipairs({ XGUI.XVideoHelper, XGUI.XDeviveSignal, ViewLoader, XSlideRotate, XGUI.XJoystick }) do
        local node = Engine.SceneNode("Twice")
        node:AddComponent(class)
        node:Destroy()
        node:SetActive(false)
    end
    step()
    local helper = Engine.SceneNode("Video"):AddComponent(XGUI.XVideoHelper)
    helper:Release()
    helper:Release()
    local signal = Engine.SceneNode("Signal"):AddComponent(XGUI.XDeviveSignal)
    signal:CleanPing()
    signal:CleanPing()
end)
