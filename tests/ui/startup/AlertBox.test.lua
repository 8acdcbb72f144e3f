local screen = require "drawing.screen"
local Alert, Opt = DefaultAlertGUI, DefaultAlertGUI.ButtonOpt

local function shown(alert)
    return {
        close = alert.closeBtn.sceneNode.activeSelf,
        sure = alert.sureBtn.sceneNode.activeSelf,
        cancel = alert.cancelBtn.sceneNode.activeSelf,
    }
end

test("shows the buttons that the option names, with default captions", function()
    screen.start(1280, 720)
    Test.SampleScreens.Install({})
    DefaultLoaderGUI.Open()
    local alert = Alert.Open("", "网络连接失败，请检查网络后重试。", "重新连接", "", Opt.All)
    assertEqual(shown(alert), { close = true, sure = true, cancel = true })
    assertEqual(alert.sureBtn.transition, Engine.Selectable.Transition.None)
    assert(alert.sureBtn.sceneNode:GetComponent(XGUI.XButtonScaleTween))
    assertEqual({ alert.titleText.text, alert.sureBtn.label, alert.cancelBtn.label },
        { "提示", "重新连接", "取消" })
    step()
    screen.capture()

    for _, case in ipairs({
        { Opt.Sure, { close = false, sure = true, cancel = false } },
        { Opt.Close | Opt.Cancel, { close = true, sure = false, cancel = true } },
        { Opt.None, { close = false, sure = false, cancel = false } },
    }) do
        assertEqual(shown(Alert.Open("标题", "内容", "", "", case[1])), case[2], "option " .. case[1])
    end
    assertEqual({ alert.sureBtn.label, alert.cancelBtn.label }, { "确定", "取消" })
    wait(1)
    assert(alert.instanceObject, "a box without buttons waits for its caller")
    Alert.Close()
    assertEqual({ alert.instanceObject, alert.btnResult }, { nil, Opt.None })
end)

test("a press records its button and closes the box, which a wait then sees", function()
    screen.start(1280, 720)
    Test.SampleScreens.Install({})
    for _, case in ipairs({ { "closeBtn", Opt.Close }, { "sureBtn", Opt.Sure }, { "cancelBtn", Opt.Cancel } }) do
        local alert = Alert.Open("", "", "", "", Opt.All)
        local node = alert.instanceObject
        local waiting = alert.sceneNode:GetComponent(Alert):StartRoutine(alert:Wait())
        step()
        assert(waiting.isPending)
        click(alert[case[1]])
        assertEqual({ alert.btnResult, alert.instanceObject, EngineExtension.IsNull(node) },
            { case[2], nil, true }, case[1])
        step()
        assert(not waiting.isPending)
        local late = alert.sceneNode:GetComponent(Alert):StartRoutine(alert:Wait())
        assert(not late.isPending, "a wait after the press ends at once")
    end
end)

test("a missing bundle warns and shows nothing", function()
    expectLog("DefaultAlertGUI::Load . there is no file " .. appFolder .. "/gui_default_alert")
    local alert = Alert.Open("", "", "", "", Opt.All)
    assertEqual({ alert.instanceObject, alert.sureBtn }, {})
end)
