local screen = require "drawing.screen"

--- The shown lines' heights and texts, newest first.
local function lines()
    local shown = {}
    for _, line in ipairs(SystemTipGUI.Instance.sceneNode:GetComponentsInChildren(Engine.Text)) do
        local group = line.sceneNode:GetComponent(Engine.CanvasGroup)
        if group.alpha > 0 then
            shown[#shown + 1] = { line.transform.anchoredPosition.y, line.text }
        end
    end
    table.sort(shown, function(a, b) return a[1] < b[1] end)
    return shown
end

test("tips stack above the middle, eight at most, and the rest wait for a line to fade", function()
    screen.start(1280, 720)
    local tips = SystemTipGUI.Instance
    assertEqual(tips.sceneNode.name, "SystemTipGUI")
    for i = 1, 10 do tips:Add("第 " .. i .. " 条提示：资源校验完成") end
    tips:Add("第 1 条提示：资源校验完成")
    wait(0.3)
    local shown = lines()
    assertEqual(#shown, 8)
    assertEqual({ shown[1], shown[8] }, { { 110, "第 8 条提示：资源校验完成" }, { 320, "第 1 条提示：资源校验完成" } })
    screen.capture()

    wait(5.6)
    assertEqual(#lines(), 8, "all eight are still fading")
    wait(0.3)
    assertEqual(lines(), { { 110, "第 10 条提示：资源校验完成" }, { 140, "第 9 条提示：资源校验完成" } })
    assertEqual(#tips.sceneNode:GetComponentsInChildren(Engine.Text), 8, "faded lines are reused")
    wait(7)
    assertEqual(#lines(), 0)
    tips:Add("第 1 条提示：资源校验完成")
    assertEqual(#lines(), 1, "a faded text may come again")
end)

test("only a debug run shows the tips of the start-up", function()
    SystemTipGUI.ShowTip("release")
    assertEqual(#lines(), 0)
    Engine.Device.isDebugBuild = true
    SystemTipGUI.ShowTip("debug")
    wait(0.3)
    assertEqual(lines(), { { 110, "debug" } })
end)
