/*
 * Derives one state from a handful of flags and gives the target graphic the matching look.
 * Pointer, selection and canvas events write their flag through SetFlag, which calls Refresh on a
 * real change; Refresh asks GetState and hands the answer to ShowState, which fades a tint or
 * swaps a sprite. Two flags, m_Interactable and m_GroupsAllow, put the control out of use, while
 * the others only choose among the remaining looks. Enabling and disabling write flags directly,
 * and ClearLook takes the look off again.
 */
#include "engine/canvas/controls/Selectable.h"

#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Sprite.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace engine {
namespace {

// Normal takes the default branch and is passed separately, because StateSprites has no normal
// entry. For sprites the caller passes a null reference there.
template <class Looks, class Look>
Look LookOf(Selectable::State state, const Looks& looks, const Look& normal) {
    switch (state) {
        case Selectable::State::Highlighted: return looks.highlighted;
        case Selectable::State::Pressed: return looks.pressed;
        case Selectable::State::Selected: return looks.selected;
        case Selectable::State::Disabled: return looks.disabled;
        default: return normal;
    }
}

}  // namespace

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.StoredProperty<&Selectable::m_Interactable, &Selectable::IsInteractable,
                        &Selectable::SetInteractable>("interactable")
        .StoredProperty<&Selectable::m_Transition, &Selectable::GetTransition,
                        &Selectable::SetTransition>("transition")
        .StoredProperty<&Selectable::m_TargetGraphic, &Selectable::GetTargetGraphic,
                        &Selectable::SetTargetGraphic>("targetGraphic")
        .StoredProperty<&Selectable::m_Colors, &Selectable::GetColors, &Selectable::SetColors>(
            "colors")
        .StoredProperty<&Selectable::m_Sprites, &Selectable::GetSprites, &Selectable::SetSprites>(
            "sprites")
        .Property<&Selectable::IsUsable>("isUsable")
        .Property<&Selectable::GetState>("state")
        .Property<&Selectable::GetImage>("image")
        .Method<&Selectable::Select>("Select")
        .Method<&Selectable::OnPointerEnter>("OnPointerEnter(event)")
        .Method<&Selectable::OnPointerExit>("OnPointerExit(event)")
        .Method<&Selectable::OnPointerDown>("OnPointerDown(event)")
        .Method<&Selectable::OnPointerUp>("OnPointerUp(event)")
        .Method<&Selectable::OnSelect>("OnSelect(event)")
        .Method<&Selectable::OnDeselect>("OnDeselect(event)");
}

void Selectable::SetInteractable(bool interactable) {
    SetFlag(m_Interactable, interactable);
    // The selection is given up only if this control holds it, so switching off an unselected
    // control leaves another one's selection alone.
    if (!interactable && m_IsSelected) EventSystem::SetSelected(nullptr);
}

bool Selectable::IsUsable() const {
    return IsActiveAndEnabled() && m_Interactable && m_GroupsAllow;
}

// The order of the tests is the ranking. A left press on a usable control also selects it: it
// shows Pressed while held, then Selected after the release, even with the pointer still over it.
Selectable::State Selectable::GetState() const {
    if (!m_Interactable || !m_GroupsAllow) return State::Disabled;
    if (m_IsPressed) return State::Pressed;
    if (m_IsSelected) return State::Selected;
    return m_IsHovered ? State::Highlighted : State::Normal;
}

void Selectable::Select() {
    EventSystem::SetSelected(&GetNode());
}

Ref<Image> Selectable::GetImage() const {
    return m_TargetGraphic.As<Image>();
}

void Selectable::OnPointerEnter(PointerEvent&) {
    SetFlag(m_IsHovered, true);
}

void Selectable::OnPointerExit(PointerEvent&) {
    SetFlag(m_IsHovered, false);
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (!event.IsLeft()) return;
    // Recorded even while the control is out of use. GetState goes on answering Disabled then, and
    // turns to Pressed if the control is allowed again during the press.
    SetFlag(m_IsPressed, true);
    if (IsUsable()) Select();
}

void Selectable::OnPointerUp(PointerEvent& event) {
    if (event.IsLeft()) SetFlag(m_IsPressed, false);
}

void Selectable::OnSelect(PointerEvent&) {
    SetFlag(m_IsSelected, true);
}

void Selectable::OnDeselect(PointerEvent&) {
    SetFlag(m_IsSelected, false);
}

// Caches the answer of the canvas groups for GetState and IsUsable. A change of parent comes
// through here too, since other groups may then apply.
void Selectable::OnCanvasChanged() {
    SetFlag(m_GroupsAllow, CanvasGroup::AllowsInteraction(GetTransform()));
}

// Transition::None changes nothing, and neither does a sprite swap whose target is not an image.
void Selectable::ShowState(State state, bool instantly) {
    if (m_Transition == Transition::ColorTint && m_TargetGraphic) {
        m_TargetGraphic->CrossFadeColor(LookOf(state, m_Colors, m_Colors.normal),
                                        instantly ? 0 : m_Colors.fadeDuration);
    } else if (m_Transition == Transition::SpriteSwap && GetImage()) {
        GetImage()->SetOverrideSprite(LookOf(state, m_Sprites, Ref<Sprite>()));
    }
}

void Selectable::OnWake() {
    if (!m_TargetGraphic) m_TargetGraphic = GetNode().GetComponent<Graphic>();
}

// The flags are assigned without SetFlag, so a single instant Refresh shows the outcome with no
// fade. The selection is asked for anew because OnDisable cleared the flag.
void Selectable::OnEnable() {
    m_GroupsAllow = CanvasGroup::AllowsInteraction(GetTransform());
    m_IsSelected = EventSystem::GetSelected() == &GetNode();
    Refresh(true);
}

void Selectable::OnDisable() {
    m_IsHovered = m_IsPressed = m_IsSelected = false;
    ClearLook();
}

// Restyle calls this before it writes the new value, because the old transition and target tell
// what has to be undone.
void Selectable::ClearLook() {
    if (m_Transition == Transition::ColorTint && m_TargetGraphic) {
        m_TargetGraphic->CrossFadeColor(Color::White(), 0);
    } else if (m_Transition == Transition::SpriteSwap && GetImage()) {
        GetImage()->SetOverrideSprite(nullptr);
    }
}

void Selectable::Refresh(bool instantly) {
    if (IsActiveAndEnabled()) ShowState(GetState(), instantly);
}

// Writing the value a flag already has does nothing, so a repeated event does not start the fade
// again.
void Selectable::SetFlag(bool& flag, bool value) {
    if (std::exchange(flag, value) != value) Refresh();
}

}  // namespace engine
