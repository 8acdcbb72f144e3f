/*
 * Watches for the key and button chord and, when it occurs, has the event system cast at the mouse
 * position into the member list that scripts read through a property.
 */
#include "devtools/testing/SelectedObjectHelper.h"

#include "engine/canvas/events/EventSystem.h"
#include "engine/device/Input.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

namespace {
constexpr int kRightButton = 1;
}

void SelectedObjectHelper::Describe(engine::TypeBuilder<SelectedObjectHelper>& type) {
    type.Property<&SelectedObjectHelper::GetRaycastResult>("m_RaycastResult");
}

void SelectedObjectHelper::OnFrame() {
    using engine::Input;
    // The button counts only on the frame it goes down.
    if (!Input::GetMouseButtonDown(kRightButton) || !Input::GetKey(engine::KeyCode::LeftControl)) {
        return;
    }
    engine::EventSystem::RaycastAll(Input::GetMousePosition(), m_RaycastResult);
}

}  // namespace xgame
