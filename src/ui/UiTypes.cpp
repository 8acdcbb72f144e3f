#include "ui/UiTypes.h"

#include "audio/AudioTypes.h"
#include "engine/script/TypeRegistry.h"
#include "engine/video/VideoTypes.h"
#include "net/NetTypes.h"
#include "ui/startup/CameraNotFog.h"
#include "ui/startup/DefaultAlertGUI.h"
#include "ui/startup/DefaultLoaderGUI.h"
#include "ui/startup/SystemTipGUI.h"
#include "ui/views/XHotSpot.h"
#include "ui/views/XImage.h"
#include "ui/views/XScrollRect.h"
#include "ui/views/XSlider.h"
#include "ui/views/XView.h"
#include "ui/views/buttons/XButtonGroup.h"
#include "ui/views/buttons/XButtonMusic.h"
#include "ui/views/buttons/XButtonRandomMusic.h"
#include "ui/views/buttons/XButtonScaleTween.h"
#include "ui/views/buttons/XButtonTime.h"
#include "ui/widgets/input/XClickComponent.h"
#include "ui/widgets/input/XDoubleClick.h"
#include "ui/widgets/input/XGuideMask.h"
#include "ui/widgets/input/XGuidePass.h"
#include "ui/widgets/input/XJoystick.h"
#include "ui/widgets/input/XPassEvent.h"
#include "ui/widgets/input/XPreventClick.h"
#include "ui/widgets/input/XTouchClick.h"
#include "ui/widgets/input/XTouchDrag.h"
#include "ui/widgets/input/XTouchRotTarget.h"
#include "ui/widgets/services/ViewLoader.h"
#include "ui/widgets/services/XDeviveSignal.h"
#include "ui/widgets/services/XVideoHelper.h"

namespace xgame {

namespace {

using namespace XGUI;
using engine::Component;
using engine::TypeRegistry;

void RegisterViews(TypeRegistry& types) {
    types.Add<EngineObjectStructure>("EngineObjectStructure");
    types.Add<EngineObjectStructure::EngineObject>("EngineObjectStructure.EngineObject");
    types.Add<XView, Component>("XGUI.XView");
    types.Add<XSlider, engine::Slider>("XGUI.XSlider");
    types.Add<XScrollRect, engine::ScrollRect>("XGUI.XScrollRect");
    types.Add<XImage, engine::Image>("XGUI.XImage");
    types.Add<XHotSpot, Component>("XGUI.XHotSpot");
    types.Add<HotSpotNode>("XGUI.XHotSpot.HotSpotNode");
}

void RegisterButtons(TypeRegistry& types) {
    using Transition = XButton::ToggleTransition;
    types.Add<XButton, engine::Button>("XGUI.XButton");
    types.AddEnum<Transition>("XGUI.XButton.ToggleTransition",
                              {{"None", Transition::None}, {"Fade", Transition::Fade}});
    types.Add<XButtonGroup, Component>("XGUI.XButtonGroup");
    types.Add<XButtonTime, XButton>("XGUI.XButtonTime");
    types.Add<XButtonMusic, Component>("XGUI.XButtonMusic");
    types.Add<XButtonRandomMusic, Component>("XGUI.XButtonRandomMusic");
    types.Add<XButtonScaleTween, Component>("XGUI.XButtonScaleTween");
}

void RegisterPointerInput(TypeRegistry& types) {
    types.Add<XPassEvent, Component>("XPassEvent");
    types.Add<XPreventClick, Component>("XPreventClick");
    types.Add<XGuidePass, Component>("XGuidePass");
    types.Add<XGuideMask, Component>("XGuideMask");
    types.Add<XClickComponent, Component>("XGUI.XClickComponent");
    types.Add<XDoubleClick, Component>("XGUI.XDoubleClick");
    using Axes = XJoystick::AxisOption;
    types.Add<XJoystick, Component>("XGUI.XJoystick");
    types.AddEnum<Axes>("XGUI.XJoystick.AxisOption", {{"Both", Axes::Both},
                                                      {"OnlyHorizontal", Axes::OnlyHorizontal},
                                                      {"OnlyVertical", Axes::OnlyVertical}});
    types.Add<XTouchClick, Component>("XGUI.XTouchClick");
    using Direction = XTouchDrag::DragDir;
    types.Add<XTouchDrag, Component>("XGUI.XTouchDrag");
    types.AddEnum<Direction>("XGUI.XTouchDrag.DragDir", {{"None", Direction::None},
                                                         {"Up", Direction::Up},
                                                         {"Down", Direction::Down},
                                                         {"Left", Direction::Left},
                                                         {"Right", Direction::Right}});
    types.Add<XTouchRotTarget, Component>("XGUI.XTouchRotTarget");
}

void RegisterServices(TypeRegistry& types) {
    types.Add<ViewLoader, Component>("ViewLoader");
    types.Add<XVideoHelper, Component>("XGUI.XVideoHelper");
    types.Add<XDeviveSignal, Component>("XGUI.XDeviveSignal");
}

void RegisterStartup(TypeRegistry& types) {
    using ButtonOpt = DefaultAlertGUI::ButtonOpt;
    types.Add<DefaultLoaderGUI, Component>("DefaultLoaderGUI");
    types.Add<DefaultAlertGUI, Component>("DefaultAlertGUI");
    types.AddFlags<ButtonOpt>("DefaultAlertGUI.ButtonOpt", {{"None", ButtonOpt::None},
                                                            {"Close", ButtonOpt::Close},
                                                            {"Sure", ButtonOpt::Sure},
                                                            {"Cancel", ButtonOpt::Cancel},
                                                            {"All", ButtonOpt::All}});
    types.Add<SystemTipGUI, Component>("SystemTipGUI");
    types.Add<CameraNotFog, Component>("CameraNotFog");
}

}  // namespace

void RegisterUiTypes(engine::TypeRegistry& types) {
    RegisterAudioTypes(types);
    RegisterNetTypes(types);
    engine::RegisterVideoTypes(types);
    if (!types.BeginModule("ui")) return;
    RegisterViews(types);
    RegisterButtons(types);
    RegisterStartup(types);
    RegisterPointerInput(types);
    RegisterServices(types);
}

}  // namespace xgame
