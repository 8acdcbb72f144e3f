/*
 * Turns presses and drags into a knob offset, and that offset into values on two named axes.
 * Enabling takes the axes and the start looks up the child nodes; after that, pointer events drive
 * everything, and a release or disabling puts the knob and axes back to zero. Taps are told from
 * drags by a flag that a press sets and a drag clears. The per-frame step only lets a waiting
 * first tap expire.
 */
#include "ui/widgets/input/XJoystick.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/device/Input.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

void XJoystick::Describe(engine::TypeBuilder<XJoystick>& type) {
    type.StoredField<&XJoystick::followDownPos>("followDownPos")
        .StoredField<&XJoystick::movementRange>("MovementRange")
        .StoredField<&XJoystick::isNormalized>("isNormalized")
        .StoredField<&XJoystick::axesToUse>("axesToUse")
        .StoredField<&XJoystick::horizontalAxisName>("horizontalAxisName")
        .StoredField<&XJoystick::verticalAxisName>("verticalAxisName")
        .StoredField<&XJoystick::fadeUp>("fadeUp")
        .Field<&XJoystick::onSingleCall>("onSingleCall")
        .Field<&XJoystick::onDoubleCall>("onDoubleCall")
        .Property<&XJoystick::IsDown>("isDown")
        .Method<&XJoystick::OnPointerDown>("OnPointerDown(event)")
        .Method<&XJoystick::OnDrag>("OnDrag(event)")
        .Method<&XJoystick::OnPointerUp>("OnPointerUp(event)");
}

void XJoystick::OnEnable() {
    // An axis that another stick or a script already made is shared, not replaced.
    for (const std::string& name : {horizontalAxisName, verticalAxisName}) {
        if (!engine::Input::HasAxis(name)) engine::Input::SetAxis(name, 0);
    }
    // Copies the names, so that changing the public fields while enabled does not lose track of
    // the axes in use.
    m_HorizontalVirtualAxis = horizontalAxisName;
    m_VerticalVirtualAxis = verticalAxisName;
}

void XJoystick::OnStart() {
    m_Transform = &GetTransform();
    engine::Transform* pivot = GetTransform().Find("Background/Pivot");
    // The knob is optional: without one that has a rect, the stick still feeds its axes.
    m_JoystickPivot = pivot && pivot->HasRect() ? pivot : nullptr;
    m_Background = GetTransform().Find("Background");
    if (!m_Background) throw std::runtime_error("XJoystick needs a child named Background");
    // The resting place that a release returns to when the background follows the press.
    m_StartPos = m_Background->GetLocalPosition();
    m_BackgroundGraphic = m_Background->GetNode().GetComponent<engine::Graphic>();
    if (m_JoystickPivot) {
        m_JoystickPivotGraphic = m_JoystickPivot->GetNode().GetComponent<engine::Graphic>();
    }
    // Sets the idle alpha at once, with no fade.
    PlayEffect(true);
}

void XJoystick::OnDisable() {
    // Must come before the names are cleared, since SetAxis ignores an empty name and the axes
    // would not be zeroed.
    OnUp();
    engine::Input::RemoveAxis(m_HorizontalVirtualAxis);
    engine::Input::RemoveAxis(m_VerticalVirtualAxis);
    m_HorizontalVirtualAxis.clear();
    m_VerticalVirtualAxis.clear();
}

void XJoystick::OnDestroy() {
    onSingleCall.Clear();
    onDoubleCall.Clear();
}

void XJoystick::OnFrame() {
    // Forgets a first tap once more than 0.2 seconds have passed since its release, so the next
    // tap starts a new pair.
    const bool waitedTooLong = engine::Time::Now() - m_FirstClickTime > kClickPressTime;
    if (onDoubleCall && m_OneClick && waitedTooLong) {
        m_FirstClickTime = 0;
        m_OneClick = false;
    }
}

void XJoystick::OnPointerDown(engine::PointerEvent& event) {
    m_IsDown = true;
    PlayEffect(false);
    // The background moves before the knob is placed, because UpdatePivotPosition measures the
    // pointer in the background's space.
    if (followDownPos && m_Background) {
        if (const auto point = event.GetLocalPoint(GetTransform())) {
            m_Background->SetLocalPosition({point->x, point->y, 0});
        }
    }
    // With a tap callback bound, the press may still be a tap, so the knob and axes wait for the
    // first drag. Without one they react at once.
    if (onSingleCall) {
        m_CallSingle = true;
    } else {
        UpdatePivotPosition(event);
    }
}

void XJoystick::OnDrag(engine::PointerEvent& event) {
    UpdatePivotPosition(event);
    // Any drag, however short, rules out a tap for this press.
    m_CallSingle = false;
}

void XJoystick::OnPointerUp(engine::PointerEvent&) {
    // Cleared before PlayEffect, which picks the alpha from it.
    m_IsDown = false;
    PlayEffect(false);
    OnUp();
    if (m_CallSingle) {
        // Runs for both taps of a pair: releases at 10.00 and 10.15 give a single, then a single
        // followed by a double. With the second at 10.30 there are two singles.
        onSingleCall();
        if (onDoubleCall) {
            if (m_OneClick) {
                m_OneClick = false;
                onDoubleCall();
            } else {
                m_OneClick = true;
                m_FirstClickTime = static_cast<float>(engine::Time::Now());
            }
        }
    }
    m_CallSingle = false;
}

void XJoystick::PlayEffect(bool isInstant) {
    const float alpha = m_IsDown ? 1 : fadeUp;
    const float seconds = isInstant ? 0 : fadeUp;
    for (const auto& graphic : {m_BackgroundGraphic, m_JoystickPivotGraphic}) {
        if (graphic) graphic->CrossFadeAlpha(alpha, seconds);
    }
}

void XJoystick::UpdatePivotPosition(const engine::PointerEvent& event) {
    if (!m_Background) return;
    auto point = event.GetLocalPoint(*m_Background);
    if (!point) return;
    // Drops the axis that is not in use before the length is limited, so sideways movement cannot
    // shorten the offset on the axis that counts.
    if (axesToUse != AxisOption::Both) {
        if (axesToUse != AxisOption::OnlyHorizontal) point->x = 0;
        if (axesToUse != AxisOption::OnlyVertical) point->y = 0;
    }
    const auto range = static_cast<float>(movementRange);
    // Keeps the knob within a circle: with a range of 100, an offset of {300, 400} becomes {60,
    // 80}.
    if (point->Length() > range) *point = point->Normalized() * range;
    if (m_JoystickPivot) m_JoystickPivot->SetLocalPosition({point->x, point->y, 0});
    UpdateVirtualAxes(*point);
}

void XJoystick::UpdateVirtualAxes(engine::Vector2 value) {
    const auto range = static_cast<float>(movementRange);
    // A range of zero or less gives zero axes and avoids the division.
    engine::Vector2 axes = range > 0 ? value / range : engine::Vector2::Zero();
    // For an offset of {30, 40} and a range of 100, the share is {0.3, 0.4}. Normalized, the axes
    // get {60, 80}, the same as at full tilt; a zero offset stays zero.
    if (isNormalized) axes = axes.Normalized() * range;
    SetAxis(m_HorizontalVirtualAxis, axes.x);
    SetAxis(m_VerticalVirtualAxis, axes.y);
}

// Also runs at disabling, possibly before the start has found the children, hence the null checks.
void XJoystick::OnUp() {
    if (m_JoystickPivot) m_JoystickPivot->SetLocalPosition(engine::Vector3::Zero());
    if (followDownPos && m_Background) m_Background->SetLocalPosition(m_StartPos);
    UpdateVirtualAxes(engine::Vector2::Zero());
}

void XJoystick::SetAxis(const std::string& name, float value) const {
    // An axis that something else removed stays removed.
    if (!name.empty() && engine::Input::HasAxis(name)) engine::Input::SetAxis(name, value);
}

}  // namespace xgame::XGUI
