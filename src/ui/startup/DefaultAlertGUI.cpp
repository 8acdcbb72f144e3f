/*
 * Shows one alert box at a time, built from a start-up template. Open loads the box if there is
 * none, resets the result and fills in the texts and buttons. A click goes through Press, which
 * stores the button in btnResult and destroys the box, while a caller in Wait looks at btnResult
 * frame by frame. The component itself outlives the box and can open another.
 */
#include "ui/startup/DefaultAlertGUI.h"

#include "core/Service.h"
#include "core/config/UpdateConst.h"
#include "core/nodes/EngineExtension.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "ui/startup/StartupTemplate.h"
#include "ui/views/buttons/XButton.h"
#include "ui/views/buttons/XButtonScaleTween.h"

namespace xgame {
namespace {

using engine::Ref;
using XGUI::XButton;

constexpr int kSureText = 11206;
constexpr int kCancelText = 11207;
constexpr int kTitleText = 11301;

std::string OrDefault(const std::string& text, int id) {
    return text.empty() ? UpdateConst::GetLanguage(id) : text;
}

// Tests a bit: Sure and Cancel together are 12, and 12 & 2 is 0, so Close stays hidden. All is -1,
// which has every bit set and so shows the three buttons; None shows none.
bool Has(DefaultAlertGUI::ButtonOpt options, DefaultAlertGUI::ButtonOpt button) {
    return (static_cast<int>(options) & static_cast<int>(button)) != 0;
}

void Show(const Ref<XButton>& button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}

}  // namespace

void DefaultAlertGUI::Describe(engine::TypeBuilder<DefaultAlertGUI>& type) {
    // The strings are the registered names; they may differ from the C++ ones, as
    // s_DefaultAlertGUI does for Instance.
    type.Property<&Instance>("s_DefaultAlertGUI")
        .Field<&s_AssetName>("s_AssetName")
        .Function<&Open>("Open(title, content, sureStr, cancelStr, opt)")
        .Function<&Close>("Close")
        .Method<&DefaultAlertGUI::Wait>("Wait")
        .Property<&DefaultAlertGUI::instanceObject>("instanceObject")
        .Property<&DefaultAlertGUI::instanceTransform>("instanceTransform")
        .Property<&DefaultAlertGUI::titleText>("titleText")
        .Property<&DefaultAlertGUI::contentText>("contentText")
        .Property<&DefaultAlertGUI::closeBtn>("closeBtn")
        .Property<&DefaultAlertGUI::sureBtn>("sureBtn")
        .Property<&DefaultAlertGUI::cancelBtn>("cancelBtn")
        .Property<&DefaultAlertGUI::btnResult>("btnResult");
}

DefaultAlertGUI& DefaultAlertGUI::Instance() {
    return Service<DefaultAlertGUI>::Get({.name = "DefaultAlertGUI"});
}

DefaultAlertGUI& DefaultAlertGUI::Open(const std::string& title, const std::string& content,
                                       const std::string& sureStr, const std::string& cancelStr,
                                       ButtonOpt opt) {
    DefaultAlertGUI& self = Instance();
    if (!self.instanceObject) self.Load();
    // Cleared on every opening, or Wait would end at once on the button pressed last time.
    self.btnResult = ButtonOpt::None;
    Show(self.closeBtn, Has(opt, ButtonOpt::Close));
    Show(self.cancelBtn, Has(opt, ButtonOpt::Cancel));
    Show(self.sureBtn, Has(opt, ButtonOpt::Sure));
    if (self.titleText) self.titleText->SetText(OrDefault(title, kTitleText));
    if (self.contentText) self.contentText->SetText(content);
    if (self.sureBtn) self.sureBtn->SetLabel(OrDefault(sureStr, kSureText));
    if (self.cancelBtn) self.cancelBtn->SetLabel(OrDefault(cancelStr, kCancelText));
    return self;
}

void DefaultAlertGUI::Close() {
    // There may be no alert object yet, and then there is nothing to close.
    if (const Ref<DefaultAlertGUI> self = Service<DefaultAlertGUI>::Find()) self->CloseBox();
}

engine::Routine DefaultAlertGUI::Wait() {
    while (btnResult == ButtonOpt::None) co_await engine::NextFrame();
}

bool DefaultAlertGUI::Load() {
    instanceObject = InstantiateStartupTemplate("DefaultAlertGUI", s_AssetName, GetTransform());
    if (!instanceObject) return false;
    instanceTransform = &instanceObject->GetTransform();
    using engine::Text;
    // These paths must match the template's nodes to the letter, "canel" included. A button whose
    // node is missing stays null, and Open passes over it.
    titleText = EngineExtension::FindComponent<Text>(*instanceTransform, "child/Bg/Text");
    contentText = EngineExtension::FindComponent<Text>(*instanceTransform, "child/Bg/context");
    closeBtn = MakeButton("child/Bg/closeBtn", ButtonOpt::Close);
    cancelBtn = MakeButton("child/Bg/layout/canel", ButtonOpt::Cancel);
    sureBtn = MakeButton("child/Bg/layout/sure", ButtonOpt::Sure);
    return true;
}

Ref<XButton> DefaultAlertGUI::MakeButton(const char* path, ButtonOpt result) {
    engine::Transform* node = instanceTransform->Find(path);
    if (!node) return nullptr;
    XButton& button = node->GetNode().GetOrAddComponent<XButton>();
    button.SetTransition(engine::Selectable::Transition::None);
    node->GetNode().GetOrAddComponent<XGUI::XButtonScaleTween>();
    // Drops any handlers already there, so that a press runs just the one added next.
    button.onClick.Clear();
    button.onClick.Add(this, [this, result] { Press(result); });
    return &button;
}

void DefaultAlertGUI::Press(ButtonOpt result) {
    // Stored before the box goes. CloseBox leaves it alone, so Wait can still read it in a later
    // frame.
    btnResult = result;
    CloseBox();
}

void DefaultAlertGUI::CloseBox() {
    // Without a box there is nothing to do, so a second close has no effect.
    if (!instanceObject) return;
    engine::Destroy(instanceObject);
    // Open tests this field, so clearing it makes the next call load a new box.
    instanceObject = nullptr;
    instanceTransform = nullptr;
}

}  // namespace xgame
