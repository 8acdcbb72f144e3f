/*
 * Reads input in the frame step and hands scripts one zoom amount through `onPinch`. The wheel
 * comes first: a frame in which it moves ignores the fingers. Otherwise two touches are measured
 * against the pair kept from an earlier frame, and a second touch that has just begun only sets
 * that pair.
 */
#include "scene/camera/MultipleFingerScaleTouch.h"

#include "engine/canvas/events/EventSystem.h"
#include "engine/device/Input.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

using engine::Input;

void MultipleFingerScaleTouch::Describe(engine::TypeBuilder<MultipleFingerScaleTouch>& type) {
    type.StoredField<&MultipleFingerScaleTouch::factor>("factor")
        .Field<&MultipleFingerScaleTouch::onPinch>("onPinch");
}

void MultipleFingerScaleTouch::OnFrame() {
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0) {
        onPinch(wheel < 0 ? -1.0f : 1.0f);
        return;
    }
    if (Input::GetTouchCount() != 2) return;
    const engine::Touch first = Input::GetTouch(0);
    const engine::Touch second = Input::GetTouch(1);
    if (second.phase == engine::TouchPhase::Began) {
        m_OldTouch1 = first;
        m_OldTouch2 = second;
        return;
    }
    if (!engine::EventSystem::IsPointerOverNode(first.fingerId) ||
        !engine::EventSystem::IsPointerOverNode(second.fingerId)) {
        return;
    }
    const float oldDistance = engine::Vector2::Distance(m_OldTouch1.position, m_OldTouch2.position);
    const float newDistance = engine::Vector2::Distance(first.position, second.position);
    m_OldTouch1 = first;
    m_OldTouch2 = second;
    // With `factor` 0.01, fingers going from 200 to 260 apart report 0.6; fingers closing in
    // report a negative amount.
    onPinch((newDistance - oldDistance) * factor);
}

}  // namespace xgame
