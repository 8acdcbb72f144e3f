#include "ui/UiTypes.h"

#include "audio/AudioTypes.h"
#include "engine/canvas/effects/MeshEffect.h"
#include "engine/script/TypeRegistry.h"
#include "engine/video/VideoTypes.h"
#include "net/NetTypes.h"
#include "ui/startup/CameraNotFog.h"
#include "ui/startup/DefaultAlertGUI.h"
#include "ui/startup/DefaultLoaderGUI.h"
#include "ui/startup/SystemTipGUI.h"
#include "ui/text/GradientEffect.h"
#include "ui/text/LRichText.h"
#include "ui/text/TextSpacing.h"
#include "ui/text/XText.h"
#include "ui/text/emoji/SpriteGraphic.h"
#include "ui/text/emoji/XInlineManager.h"
#include "ui/text/emoji/XInlineText.h"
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
#include "ui/views/images/XImageFile.h"
#include "ui/views/images/XImageGroup.h"
#include "ui/views/images/XImageNode.h"
#include "ui/views/images/XImagePolygon.h"
#include "ui/views/images/XImageSequence.h"
#include "ui/views/lists/XChatComponent.h"
#include "ui/views/lists/XDepthSize.h"
#include "ui/views/lists/XDepthView.h"
#include "ui/views/lists/XFlexView.h"
#include "ui/views/lists/XGiftView.h"
#include "ui/views/lists/XIrregularView.h"
#include "ui/views/lists/XListView.h"
#include "ui/views/lists/XListViewAutoSub.h"
#include "ui/views/lists/XListViewCenter.h"
#include "ui/views/lists/XListViewEffect.h"
#include "ui/views/loaders/XCircleLayout.h"
#include "ui/views/loaders/XLayoutLoader.h"
#include "ui/views/loaders/XLayoutLoaderList.h"
#include "ui/views/loaders/XListHorizontalLayoutGroup.h"
#include "ui/views/loaders/XLoader.h"
#include "ui/views/panels/XViewPanels.h"
#include "ui/views/panels/XViewport.h"
#include "ui/views/roll/XScrollRollView.h"
#include "ui/views/roll/XScrollRollView_Item.h"
#include "ui/views/tabs/XTabListView.h"
#include "ui/views/tabs/XTabView.h"
#include "ui/views/tree/ListTreeObj.h"
#include "ui/views/tree/TreeItem.h"
#include "ui/views/tree/TreeItemInfo.h"
#include "ui/views/tree/XListTreeView.h"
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
#include "ui/widgets/effects/XScreenTouchEffect.h"
#include "ui/widgets/effects/XSimpleTween.h"
#include "ui/widgets/images/XImageFrameAnimator.h"
#include "ui/widgets/images/XNoDrawingView.h"
#include "ui/widgets/images/XTiledImage.h"
#include "ui/widgets/images/XVerifyImageGroup.h"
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
#include "ui/widgets/swipe/XScroRectAid.h"
#include "ui/widgets/swipe/XSlideDirection.h"
#include "ui/widgets/swipe/XSlideRotate.h"
#include "ui/widgets/swipe/XSlipTurn.h"
#include "ui/widgets/swipe/XSlipTurnCell.h"
#include "ui/widgets/tweens/AnimLoop.h"
#include "ui/widgets/tweens/AnimationActiveStart.h"
#include "ui/widgets/tweens/GlideXExtension.h"
#include "ui/widgets/tweens/SkillTopButtonHelper.h"
#include "ui/widgets/tweens/UIBezierMove.h"
#include "ui/widgets/tweens/XAlphaBreath.h"
#include "ui/widgets/tweens/XAlphaFade.h"
#include "ui/widgets/tweens/XAutoTween.h"
#include "ui/widgets/tweens/XAvatarAutoRote.h"
#include "ui/widgets/tweens/XDice.h"
#include "ui/widgets/tweens/XEffectTween.h"
#include "ui/widgets/tweens/XFlyTween.h"
#include "ui/widgets/tweens/XScaleTween.h"
#include "ui/widgets/tweens/XSimpleMove.h"
#include "ui/widgets/tweens/XSizeDataTween.h"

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
    types.Add<XScreenTouchEffect, Component>("XGUI.XScreenTouchEffect");
}

void RegisterImageExtras(TypeRegistry& types) {
    types.Add<XTiledImage, XImage>("XGUI.XTiledImage");
    types.Add<XImageFrameAnimator, Component>("XImageFrameAnimator");
    types.Add<XVerifyImageGroup, Component>("XGUI.XVerifyImageGroup");
    types.Add<XNoDrawingView, engine::Graphic>("XGUI.XNoDrawingView");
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

void RegisterSwipeCarousels(TypeRegistry& types) {
    types.Add<XScroRectAid, Component>("XScroRectAid");
    types.Add<XSlideDirection, Component>("XSlideDirection");
    types.Add<XSlideRotate, Component>("XSlideRotate");
    types.Add<XSlipTurn, Component>("XSlipTurn");
    types.Add<XSlipTurnCell, Component>("XSlipTurnCell");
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

void RegisterLists(TypeRegistry& types) {
    using Layout = XListView::ListLayout;
    using Constraint = XListView::GridConstraint;
    using Custom = XListView::CustomLayout;
    using IrregularLayout = XIrregularView::ListLayout;
    types.Add<ListItemRenderer>("XGUI.XListView.ListItemRenderer");
    types.Add<XListView, XView>("XGUI.XListView");
    types.AddEnum<Layout>("XGUI.XListView.ListLayout", {{"Horizontal", Layout::Horizontal},
                                                        {"Vertical", Layout::Vertical},
                                                        {"Grid", Layout::Grid},
                                                        {"Custom", Layout::Custom}});
    types.AddEnum<Constraint>(
        "XGUI.XListView.GridConstraint",
        {{"ColumnCount", Constraint::ColumnCount}, {"RowCount", Constraint::RowCount}});
    types.AddEnum<Custom>("XGUI.XListView.CustomLayout",
                          {{"Horizontal", Custom::Horizontal}, {"Vertical", Custom::Vertical}});
    types.Add<XTreeView, XListView>("XGUI.XTreeView");
    types.Add<FlexItemRenderer, ListItemRenderer>("XGUI.FlexItemRenderer");
    types.Add<IrregularItemRenderer, FlexItemRenderer>("XGUI.IrregularItemRenderer");
    types.Add<XFlexView, XView>("XGUI.XFlexView");
    types.Add<XIrregularView, XView>("XGUI.XIrregularView");
    types.AddEnum<IrregularLayout>("XGUI.XIrregularView.ListLayout",
                                   {{"Horizontal", IrregularLayout::Horizontal},
                                    {"Vertical", IrregularLayout::Vertical},
                                    {"Grid", IrregularLayout::Grid},
                                    {"Custom", IrregularLayout::Custom}});
    types.Add<XGiftView, XView>("XGUI.XGiftView");
    types.Add<XDepthView, XView>("XGUI.XDepthView");
    types.Add<XDepthSize, Component>("XGUI.XDepthSize");
}

void RegisterListHelpers(TypeRegistry& types) {
    using ScrollType = XListViewAutoSub::ScrollType;
    types.Add<XListViewCenter, Component>("XGUI.XListViewCenter");
    types.Add<XListViewAutoSub, Component>("XListViewAutoSub");
    types.AddEnum<ScrollType>(
        "XListViewAutoSub.ScrollType",
        {{"horizontal", ScrollType::horizontal}, {"vertical", ScrollType::vertical}});
    types.Add<XListViewEffect, XView>("XGUI.XListViewEffect");
    types.Add<EffectItem>("XGUI.XListViewEffect.EffectItem");
}

void RegisterText(TypeRegistry& types) {
    types.Add<XText, engine::Text>("XGUI.XText");
    types.Add<GradientEffect, engine::MeshEffect>("GradientEffect");
    types.AddEnum<GradientEffect::Direction>("GradientEffect.Direction",
                                             {{"Horizontal", GradientEffect::Direction::Horizontal},
                                              {"Vertical", GradientEffect::Direction::Vertical}});
    types.Add<TextSpacing, engine::MeshEffect>("TextSpacing");
    types.AddEnum<RichType>("XGUI.RichType", {{"TEXT", RichType::TEXT},
                                              {"IMAGE", RichType::IMAGE},
                                              {"ANIM", RichType::ANIM},
                                              {"NEWLINE", RichType::NEWLINE}});
    types.AddEnum<RichAlignType>(
        "XGUI.RichAlignType",
        {{"DESIGN_CENTER", RichAlignType::DESIGN_CENTER}, {"LEFT_TOP", RichAlignType::LEFT_TOP}});
    types.Add<LRichText, Component>("XGUI.LRichText");
}

void RegisterEmoji(TypeRegistry& types) {
    using namespace EmojiText;
    types.Add<SpriteInfor>("XGUI.EmojiText.SpriteInfor");
    types.Add<SpriteInforGroup>("XGUI.EmojiText.SpriteInforGroup");
    types.Add<SpriteAsset, engine::Asset>("XGUI.EmojiText.SpriteAsset");
    types.Add<SpriteTagInfo>("XGUI.EmojiText.SpriteTagInfo");
    types.Add<HrefInfo>("XGUI.EmojiText.HrefInfo");
    types.Add<XInlineData>("XGUI.EmojiText.XInlineData");
    types.Add<SpriteGraphic, engine::Graphic>("XGUI.EmojiText.SpriteGraphic");
    types.Add<XInlineManager, Component>("XGUI.EmojiText.XInlineManager");
    types.Add<XInlineText, engine::Text>("XGUI.EmojiText.XInlineText");
}

void RegisterChat(TypeRegistry& types) {
    types.Add<XChatNode, ListItemRenderer>("XGUI.XChatComponent.XChatNode");
    types.Add<XChatComponent, XView>("XGUI.XChatComponent");
}

void RegisterImages(TypeRegistry& types) {
    types.Add<XImagePolygon, XImage>("XGUI.XImagePolygon");
    types.Add<XImageSequence, XImage>("XGUI.XImageSequence");
    types.Add<XImageFile, engine::Image>("XGUI.XImageFile");
    types.Add<XImageGroupStructure>("XImageGroupStructure");
    types.Add<XImageGroupStructure::EngineObject>("XImageGroupStructure.EngineObject");
    types.Add<XImageGroup, Component>("XGUI.XImageGroup");
    types.Add<XImageNode, Component>("XGUI.XImageNode");
}

void RegisterLoaders(TypeRegistry& types) {
    using List = XLayoutLoaderList;
    types.Add<XLoader, XView>("XGUI.XLoader");
    types.Add<XLoader::LoaderItemRenderer>("XGUI.XLoader.LoaderItemRenderer");
    types.Add<XLayoutLoader, XLoader>("XGUI.XLayoutLoader");
    types.Add<XLayoutLoader::LayoutItemRenderer>("XGUI.XLayoutLoader.LayoutItemRenderer");
    types.Add<List, XLayoutLoader>("XLayoutLoaderList");
    types.AddEnum<List::GridConstraint>("XLayoutLoaderList.GridConstraint",
                                        {{"ColumnCount", List::GridConstraint::ColumnCount},
                                         {"RowCount", List::GridConstraint::RowCount}});
    types.AddEnum<List::ListLayout>("XLayoutLoaderList.ListLayout",
                                    {{"Horizontal", List::ListLayout::Horizontal},
                                     {"Vertical", List::ListLayout::Vertical},
                                     {"Grid", List::ListLayout::Grid}});
    types.Add<XListHorizontalLayoutGroup, engine::HorizontalLayoutGroup>(
        "XGUI.XListHorizontalLayoutGroup");
    types.Add<XListHorizontalLayoutGroup::LHItemData>("XGUI.XListHorizontalLayoutGroup.LHItemData");
    types.Add<XCircleLayout, Component>("XGUI.XCircleLayout");
}

void RegisterPanels(TypeRegistry& types) {
    using Viewport = XViewport;
    types.Add<XViewPanels, Component>("XGUI.XViewPanels");
    types.Add<XViewPanels::PanelInfo>("XGUI.XViewPanels.PanelInfo");
    types.Add<Viewport, Component>("XGUI.XViewport");
    types.Add<Viewport::ViewportInfo>("XGUI.XViewport.ViewportInfo");
    types.AddEnum<Viewport::LoadType>("XGUI.XViewport.LoadType",
                                      {{"AssetManagement", Viewport::LoadType::AssetManagement},
                                       {"Resources", Viewport::LoadType::Resources}});
    types.AddEnum<Viewport::ActiveType>(
        "XGUI.XViewport.ActiveType",
        {{"Active", Viewport::ActiveType::Active}, {"Layer", Viewport::ActiveType::Layer}});
}

void RegisterCarousels(TypeRegistry& types) {
    types.Add<XScrollRollView, XView>("XGUI.XScrollRollView");
    types.Add<XScrollRollView_Item, Component>("XGUI.XScrollRollView_Item");
    types.Add<XTabListView, XView>("XGUI.XTabListView");
    types.Add<XTabListView::XTabItemRenderer>("XGUI.XTabListView.XTabItemRenderer");
    types.Add<XTabView, XView>("XGUI.XTabView");
}

void RegisterTree(TypeRegistry& types) {
    types.Add<TreeItemInfo>("XGUI.TreeItemInfo");
    types.Add<TreeItem>("XGUI.TreeItem");
    types.Add<ListTreeObj>("XGUI.ListTreeObj");
    types.Add<XListTreeView, XView>("XGUI.XListTreeView");
    types.AddEnum<XListTreeView::Layout>("XGUI.XListTreeView.Layout",
                                         {{"Horizontal", XListTreeView::Layout::Horizontal},
                                          {"Vertical", XListTreeView::Layout::Vertical}});
}

void RegisterTweens(TypeRegistry& types) {
    using Effect = XEffectTween::EffectType;
    using EffectEase = XEffectTween::EaseType;
    using MoveEase = XSimpleMove::EaseType;
    using LoopType = AnimLoop::AnimLoopType;
    types.Add<XEffectTween, Component>("XGUI.XEffectTween");
    types.AddEnum<Effect>(
        "XGUI.XEffectTween.EffectType",
        {{"rock", Effect::rock}, {"translate", Effect::translate}, {"shake", Effect::shake}});
    types.AddEnum<EffectEase>("XGUI.XEffectTween.EaseType", {{"glideEase", EffectEase::glideEase},
                                                             {"animCurve", EffectEase::animCurve}});
    types.Add<XScaleTween, Component>("XGUI.XScaleTween");
    types.Add<XSimpleMove, Component>("XGUI.XSimpleMove");
    types.AddEnum<MoveEase>("XGUI.XSimpleMove.EaseType", {{"glideEase", MoveEase::glideEase},
                                                          {"animCurve", MoveEase::animCurve}});
    types.Add<XSizeDataTween, Component>("XGUI.XSizeDataTween");
    types.Add<XAlphaFade, Component>("XGUI.XAlphaFade");
    types.Add<XAlphaBreath, Component>("XAlphaBreath");
    types.Add<AnimLoop, Component>("AnimLoop");
    types.AddEnum<LoopType>("AnimLoop.AnimLoopType", {{"MoveX", LoopType::MoveX},
                                                      {"MoveY", LoopType::MoveY},
                                                      {"Fade", LoopType::Fade},
                                                      {"RotateZ", LoopType::RotateZ},
                                                      {"Scale", LoopType::Scale}});
    types.Add<AnimationActiveStart, Component>("AnimationActiveStart");
    types.Add<XAvatarAutoRote, Component>("XGUI.XAvatarAutoRote");
    types.Add<GlideXExtension>("GlideXExtension");
}

void RegisterGroupAnimations(TypeRegistry& types) {
    types.Add<XFlyTween, Component>("XGUI.XFlyTween");
    types.Add<XAutoTween, Component>("XGUI.XAutoTween");
    types.Add<UIBezierMove, Component>("UIBezierMove");
    types.Add<SkillTopButtonHelper, Component>("SkillTopButtonHelper");
    types.Add<XDice, Component>("XGUI.XDice");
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
    RegisterLists(types);
    RegisterListHelpers(types);
    RegisterText(types);
    RegisterEmoji(types);
    RegisterChat(types);
    RegisterImages(types);
    RegisterLoaders(types);
    RegisterPanels(types);
    RegisterCarousels(types);
    RegisterTree(types);
    RegisterControls(types);
    RegisterEffects(types);
    RegisterImageExtras(types);
    RegisterShaderEffects(types);
    RegisterTweens(types);
    RegisterGroupAnimations(types);
    RegisterPointerInput(types);
    RegisterServices(types);
    RegisterSwipeCarousels(types);
}

}  // namespace xgame
