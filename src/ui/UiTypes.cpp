#include "ui/UiTypes.h"

#include "audio/AudioTypes.h"
#include "engine/canvas/effects/MeshEffect.h"
#include "engine/script/TypeRegistry.h"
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
#include "ui/widgets/floating/XCstomAlert.h"
#include "ui/widgets/floating/XFightPromote.h"
#include "ui/widgets/floating/XFloatTexts.h"
#include "ui/widgets/gauges/RectTransformArrays.h"
#include "ui/widgets/gauges/SectorProgressBar.h"
#include "ui/widgets/gauges/SliderHelper.h"
#include "ui/widgets/gauges/TimeLineHelper.h"
#include "ui/widgets/gauges/XCircleEffect.h"
#include "ui/widgets/gauges/XCircleFillAmount.h"
#include "ui/widgets/gauges/XStarsGroup.h"
#include "ui/widgets/progress/XProgress.h"
#include "ui/widgets/progress/XProgressEffect.h"
#include "ui/widgets/progress/XProgressImage.h"
#include "ui/widgets/progress/XProgressSize.h"
#include "ui/widgets/toasts/AlertRenderer.h"
#include "ui/widgets/toasts/XAlert.h"
#include "ui/widgets/toasts/XMagicalAlert.h"
#include "ui/widgets/toasts/XSideAlert.h"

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

void RegisterToasts(TypeRegistry& types) {
    types.Add<XAlert, XView>("XGUI.XAlert");
    types.Add<AlertRenderer>("XGUI.XAlert.AlertRenderer");
    types.Add<XMagicalAlert, XAlert>("XGUI.XMagicalAlert");
    types.Add<XSideAlert, XAlert>("XGUI.XSideAlert");
}

void RegisterProgressBars(TypeRegistry& types) {
    types.AddEnum<Direction>("XGUI.Direction", {{"HORIZONTAL", Direction::HORIZONTAL},
                                                {"VERTICAL", Direction::VERTICAL}});
    types.AddEnum<ProgressLabStyle>("XGUI.ProgressLabStyle", {{"Normal", ProgressLabStyle::Normal},
                                                              {"Value", ProgressLabStyle::Value}});
    types.Add<XProgress, Component>("XGUI.XProgress");
    types.Add<XProgressEffect, XProgress>("XGUI.XProgressEffect");
    types.Add<XProgressImage, XImage>("XGUI.XProgressImage");
    using Size = XProgressSize;
    types.Add<Size, Component>("XGUI.XProgressSize");
    types.AddEnum<Size::PlayType>("XGUI.XProgressSize.PlayType",
                                  {{"NONE", Size::PlayType::NONE},
                                   {"WAIT_PRE_FINISH", Size::PlayType::WAIT_PRE_FINISH},
                                   {"COVER", Size::PlayType::COVER},
                                   {"OVERFLOW", Size::PlayType::OVERFLOW}});
    types.AddEnum<Size::Direction>(
        "XGUI.XProgressSize.Direction",
        {{"HORIZONTAL", Size::Direction::HORIZONTAL}, {"VERTICAL", Size::Direction::VERTICAL}});
    types.AddEnum<Size::LabeStyle>(
        "XGUI.XProgressSize.LabeStyle",
        {{"Normal", Size::LabeStyle::Normal}, {"Value", Size::LabeStyle::Value}});
}

void RegisterFloatingTexts(TypeRegistry& types) {
    types.Add<XCstomAlert, Component>("XGUI.XCstomAlert");
    types.Add<XCstomAlert::CellClass>("XGUI.XCstomAlert.CellClass");
    types.Add<XFloatTexts, Component>("XGUI.XFloatTexts");
    types.Add<XFloatTexts::FloatData>("XGUI.XFloatTexts.FloatData");
    types.AddEnum<XFloatTexts::FloatDir>(
        "XGUI.XFloatTexts.FloatDir",
        {{"UP", XFloatTexts::FloatDir::UP}, {"DOWN", XFloatTexts::FloatDir::DOWN}});
    types.Add<XFightPromote, Component>("XGUI.XFightPromote");
}

void RegisterGauges(TypeRegistry& types) {
    types.Add<SectorProgressBar, Component>("SectorProgressBar");
    types.Add<XCircleEffect, Component>("XGUI.XCircleEffect");
    types.Add<XCircleFillAmount, Component>("XGUI.XCircleFillAmount");
    types.Add<SliderHelper, Component>("SliderHelper");
    types.Add<TimeLineHelper, Component>("TimeLineHelper");
    types.Add<RectTransformArrays>("XGUI.RectTransformArrays");
    types.Add<XStarsGroup, Component>("XGUI.XStarsGroup");
}

}  // namespace

void RegisterUiTypes(engine::TypeRegistry& types) {
    RegisterAudioTypes(types);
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
    RegisterToasts(types);
    RegisterProgressBars(types);
    RegisterFloatingTexts(types);
    RegisterGauges(types);
}

}  // namespace xgame
