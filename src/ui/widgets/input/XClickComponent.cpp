/*
 * Polls the mouse and first touch each frame while enabled, and runs the close callback when a
 * click falls outside. What was clicked is judged by the event system's selected node, not by the
 * pointer's position. Destroying the component drops the list and the callback.
 */
#include "ui/widgets/input/XClickComponent.h"

#include "engine/canvas/events/EventSystem.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

void XClickComponent::Describe(engine::TypeBuilder<XClickComponent>& type) {
    type.StoredField<&XClickComponent::isEnable>("IsEnable")
        .Property<&XClickComponent::GetCloseFunc>("closeFunc")
        .Property<&XClickComponent::GetIngoreList>("ingoreList")
        .Method<&XClickComponent::AddIngoreList>("AddIngoreList(node)");
}

// Duplicates are kept; they only cost another check.
void XClickComponent::AddIngoreList(engine::SceneNode& node) {
    m_IngoreList.emplace_back(&node);
}

void XClickComponent::OnFrame() {
    if (isEnable && IsClicked()) ClickFunc();
}

bool XClickComponent::IsClicked() const {
    using engine::Input;
    using engine::TouchPhase;
    const bool hasFirstTouch = Input::GetTouchCount() > 0;
    if (engine::Device::Get().IsMobile()) {
        // A finger closes the pop-up as it lands, when the event system has just picked its node.
        return hasFirstTouch && Input::GetTouch(0).phase == TouchPhase::Began;
    }
    // Away from mobile, a touch counts when it ends, whereas a mouse button counts as it goes
    // down.
    return Input::GetMouseButtonDown(0) ||
           (hasFirstTouch && Input::GetTouch(0).phase == TouchPhase::Ended);
}

void XClickComponent::ClickFunc() {
    // With nothing selected, both subtree checks are skipped and the click counts as outside.
    if (const engine::SceneNode* selected = engine::EventSystem::GetSelected()) {
        const engine::Transform& place = selected->GetTransform();
        if (place.IsChildOf(GetTransform())) return;
        for (const auto& ignored : Nodes(m_IngoreList)) {
            // An entry whose node is gone reads as null and is passed over.
            if (ignored && place.IsChildOf(ignored->GetTransform())) return;
        }
    }
    m_CloseFunc();
}

void XClickComponent::OnDestroy() {
    m_IngoreList.clear();
    m_CloseFunc.Clear();
}

}  // namespace xgame::XGUI
