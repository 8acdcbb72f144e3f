/*
 * Gives a button a selected state, shown by two nodes and a fading graphic, and an optional
 * cool-down between clicks. A click leads to `SetSelected`, which tells the group, and the group
 * calls `SetSelected` with false on the others. The group accepts only registered buttons, so
 * registration follows enabling and disabling. The label and the image are looked up when first
 * needed and then kept.
 */
#include "ui/views/buttons/XButton.h"

#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/views/XHotSpot.h"
#include "ui/views/XImage.h"
#include "ui/views/buttons/XButtonGroup.h"

namespace xgame::XGUI {

void XButton::Describe(engine::TypeBuilder<XButton>& type) {
    type.Stored<&XButton::m_SelectedGraphic>("m_SelectedGraphic")
        .Stored<&XButton::selectedSceneNode>("m_SelectedSceneNode")
        .Stored<&XButton::m_NormalSceneNode>("m_NormalSceneNode")
        .Stored<&XButton::m_IsSelected>("m_IsSelected")
        .Stored<&XButton::m_Group>("m_Group")
        .Stored<&XButton::enableSelect>("m_EnableSelect")
        .Stored<&XButton::labelText>("m_LabelText")
        .Stored<&XButton::btnImage>("m_BtnImage")
        .Stored<&XButton::hotSpot>("m_HotSpot")
        .Stored<&XButton::m_IsHasCD>("m_IsHasCD")
        .Stored<&XButton::m_CDSecond>("m_CDSecond")
        .StoredField<&XButton::toggleTransition>("toggleTransition")
        .Field<&XButton::selectedSceneNode>("selectedSceneNode")
        .Field<&XButton::enableSelect>("enableSelect")
        .Field<&XButton::labelText>("labelText")
        .Field<&XButton::btnImage>("BtnImage")
        .Field<&XButton::hotSpot>("hotSpot")
        .Field<&XButton::onSelect>("onSelect")
        .Field<&XButton::onPointDown>("onPointDown")
        .Property<&XButton::m_SelectedGraphic, &XButton::SetSelectedGraphic>("selectedGraphic")
        .Property<&XButton::IsSelected, &XButton::SetIsSelected>("isSelected")
        .Property<&XButton::GetGroup, &XButton::SetGroup>("group")
        .Property<&XButton::GetLabel, &XButton::SetLabel>("label")
        .Property<&XButton::GetSpriteAssetName, &XButton::SetSpriteAssetName>("spriteAssetName")
        .Method<&XButton::SetSelected>("SetSelected(value, sendCallback)")
        .Method<&XButton::OnPointerDown>("OnPointerDown(event)")
        .Method<&XButton::ClearEvent>("ClearEvent");
}

void XButton::SetSelected(bool value, bool sendCallback) {
    // The new state is stored before the group or a listener hears of it, so both see it through
    // `IsSelected`, and a nested call with the same value ends here.
    if (std::exchange(m_IsSelected, value) == value) return;
    // Only selecting reports to the group. The deselections that the group sends back skip this
    // branch, so the two classes do not call each other endlessly.
    if (m_Group && IsActiveAndEnabled() && value) {
        m_Group->NotifyToggleOn(this);
        if (sendCallback) onSelect();
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
}

void XButton::SetSelectedGraphic(const engine::Ref<engine::Graphic>& graphic) {
    m_SelectedGraphic = graphic;
    PlayEffect(true);
}

void XButton::SetGroup(const engine::Ref<XButtonGroup>& group) {
    const auto old = std::exchange(m_Group, group);
    if (old) old->UnregisterToggle(this);
    if (m_Group && IsActiveAndEnabled()) {
        // Registration has to come first, since `NotifyToggleOn` throws for a button that the
        // group does not hold.
        m_Group->RegisterToggle(*this);
        // Only a change of group deselects the others; enabling the button again in the same group
        // does not.
        if (m_Group != old && m_IsSelected) m_Group->NotifyToggleOn(this);
    }
    PlayEffect(true);
}

// Empty when there is no label at all, as opposed to a label with empty text.
std::optional<std::string> XButton::GetLabel() {
    return FindLabel() ? std::optional(labelText->GetText()) : std::nullopt;
}

void XButton::SetLabel(const std::optional<std::string>& label) {
    if (FindLabel()) labelText->SetText(label.value_or(""));
}

std::optional<std::string> XButton::GetSpriteAssetName() {
    return FindImage() ? std::optional(btnImage->GetSpriteAssetName()) : std::nullopt;
}

void XButton::SetSpriteAssetName(const std::optional<std::string>& assetName) {
    if (FindImage()) btnImage->SetSpriteAssetName(assetName);
}

void XButton::OnPointerDown(engine::PointerEvent& event) {
    Button::OnPointerDown(event);
    onPointDown();
}

void XButton::OnPointerClick(engine::PointerEvent& event) {
    // A click during the cool-down stops here, so it does not reach the base class either.
    if (m_CoolDownTimer != TimerManager::kNoTimer) return;
    if (m_IsHasCD) StartCoolDown();
    // The selection changes before the base class handles the click, so whatever that raises
    // already sees the new state. A button that is already selected skips this part.
    if (event.IsLeft() && IsUsable() && !m_IsSelected) {
        if (enableSelect) {
            SetSelected(true, true);
        } else {
            onSelect();
        }
    }
    Button::OnPointerClick(event);
}

void XButton::ClearEvent() {
    onClick.Clear();
    onSelect.Clear();
    onPointDown.Clear();
}

void XButton::OnEnable() {
    Button::OnEnable();
    // Passes a copy, because the exchange in `SetGroup` moves out of `m_Group` before it reads its
    // argument. Given the member itself, it could lose the group.
    SetGroup(engine::Ref(m_Group));
}

void XButton::OnStart() {
    PlayEffect(true);
}

void XButton::OnDisable() {
    // Leaves `m_Group` set, so that `OnEnable` can register the button there again.
    if (m_Group) m_Group->UnregisterToggle(this);
    Button::OnDisable();
}

void XButton::OnDestroy() {
    Button::OnDestroy();
    // Removes a running timer, which would otherwise call back into a destroyed button.
    EndCoolDown();
    ClearEvent();
}

bool XButton::FindLabel() {
    // An assigned label wins over the child. While none is found, each call searches again.
    if (labelText) return true;
    const engine::Transform* child = GetTransform().Find("Text");
    if (child) labelText = child->GetNode().GetComponent<engine::Text>();
    return static_cast<bool>(labelText);
}

bool XButton::FindImage() {
    if (!btnImage) btnImage = GetNode().GetComponent<XImage>();
    return static_cast<bool>(btnImage);
}

// The nodes switch at once; only the graphic fades, to alpha 1 when selected and 0 when not.
void XButton::PlayEffect(bool instantly) {
    if (selectedSceneNode) selectedSceneNode->SetActive(m_IsSelected);
    if (m_NormalSceneNode) m_NormalSceneNode->SetActive(!m_IsSelected);
    if (m_SelectedGraphic) {
        m_SelectedGraphic->CrossFadeAlpha(m_IsSelected ? 1 : 0, instantly ? 0 : kFadeSeconds);
    }
}

void XButton::StartCoolDown() {
    m_CoolDownTimer = TimerManager::AddTimer({this, &XButton::EndCoolDown}, m_CDSecond, 1, 0, true);
}

// Serves both as the timer's callback and as the clean-up on destruction. Resetting the id is what
// lets clicks through again.
void XButton::EndCoolDown() {
    TimerManager::DelTimer(std::exchange(m_CoolDownTimer, TimerManager::kNoTimer));
}

}  // namespace xgame::XGUI
