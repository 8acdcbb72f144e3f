#include "ui/UiTypes.h"

#include "audio/AudioTypes.h"
#include "engine/script/TypeRegistry.h"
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
#include "ui/widgets/controls/DropDownHelper.h"
#include "ui/widgets/controls/XDropDown.h"
#include "ui/widgets/controls/XInputField.h"
#include "ui/widgets/controls/XNormalButton.h"
#include "ui/widgets/controls/XToggle.h"
#include "ui/widgets/controls/XTreeNode.h"
#include "ui/widgets/controls/XVoiceToggle.h"
#include "ui/widgets/controls/XVoiceToggleGroup.h"
#include "ui/widgets/effects/VarnExtension.h"
#include "ui/widgets/effects/XCloseButtonAdapt.h"
#include "ui/widgets/effects/XDissovle.h"
#include "ui/widgets/effects/XFlowLight.h"
#include "ui/widgets/effects/XMask.h"
#include "ui/widgets/effects/XMirrorImage.h"
#include "ui/widgets/effects/XPageTurn.h"
#include "ui/widgets/effects/XPointMagic.h"
#include "ui/widgets/effects/XSimpleTween.h"
#include "ui/widgets/images/XImageFrameAnimator.h"
#include "ui/widgets/images/XNoDrawingView.h"
#include "ui/widgets/images/XTiledImage.h"
#include "ui/widgets/images/XVerifyImageGroup.h"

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

void RegisterControls(TypeRegistry& types) {
    types.Add<XNormalButton, engine::Button>("XGUI.XNormalButton");
    types.Add<XToggle, engine::Toggle>("XGUI.XToggle");
    types.Add<XDropDown, engine::Dropdown>("XGUI.XDropDown");
    types.Add<XInputField, engine::InputField>("XGUI.XInputField");
    types.Add<XVoiceToggle, Component>("XGUI.XVoiceToggle");
    types.Add<XVoiceToggleGroup, Component>("XGUI.XVoiceToggleGroup");
    types.Add<XTreeNode, Component>("XGUI.XTreeNode");
    types.Add<DropDownHelper, Component>("DropDownHelper");
}

void RegisterEffects(TypeRegistry& types) {
    using Direction = XMirrorImage::MirrorDirection;
    types.Add<VarnExtension>("VarnExtension");
    types.Add<XCloseButtonAdapt, Component>("XCloseButtonAdapt");
    types.Add<XMask, engine::MeshEffect>("XMask");
    types.Add<XMirrorImage, engine::MeshEffect>("XMirrorImage");
    types.AddEnum<Direction>("XMirrorImage.MirrorDirection",
                             {{"Right", Direction::Right}, {"Left", Direction::Left}});
    types.Add<XDissovle, engine::MeshEffect>("XGUI.XDissovle");
    types.Add<XFlowLight, Component>("XGUI.XFlowLight");
}

void RegisterShaderEffects(TypeRegistry& types) {
    using TweenType = XSimpleTween::TweenType;
    types.Add<XSimpleTween, Component>("XGUI.XSimpleTween");
    types.AddEnum<TweenType>(
        "XGUI.XSimpleTween.TweenType",
        {{"MoveX", TweenType::MoveX}, {"MoveY", TweenType::MoveY}, {"Fade", TweenType::Fade}});
    types.Add<XPageTurn, Component>("XGUI.XPageTurn");
    types.Add<XPointMagic, Component>("XGUI.XPointMagic");
}

void RegisterImageExtras(TypeRegistry& types) {
    types.Add<XTiledImage, XImage>("XGUI.XTiledImage");
    types.Add<XImageFrameAnimator, Component>("XImageFrameAnimator");
    types.Add<XVerifyImageGroup, Component>("XGUI.XVerifyImageGroup");
    types.Add<XNoDrawingView, engine::Graphic>("XGUI.XNoDrawingView");
}

void RegisterStartup(TypeRegistry& types) {
    using ButtonOpt = DefaultAlertGUI::ButtonOpt;
    types.Add<DefaultLoaderGUI, Component>("DefaultLoaderGUI");
    types.Add<DefaultAlertGUI, Component>("DefaultAlertGUI");
    types.AddEnum<ButtonOpt>("DefaultAlertGUI.ButtonOpt", {{"None", ButtonOpt::None},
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
    if (!types.BeginModule("ui")) return;
    RegisterViews(types);
    RegisterButtons(types);
    RegisterStartup(types);
    RegisterControls(types);
    RegisterEffects(types);
    RegisterImageExtras(types);
    RegisterShaderEffects(types);
}

}  // namespace xgame
