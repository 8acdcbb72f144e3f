/*
 * Casts a ray through the event's position again and trims the hits to what lies below a layer.
 */
#include "ui/widgets/input/PointerPass.h"

#include <algorithm>

#include "engine/canvas/events/EventSystem.h"
#include "engine/world/SceneNode.h"

namespace xgame {

PointerPass::Nodes PointerPass::Beneath(const engine::PointerEvent& event,
                                        const engine::SceneNode& layer) {
    const engine::Ref<engine::SceneNode>& top = event.currentRaycast.node;
    Nodes nodes;
    for (const engine::RaycastResult& result : engine::EventSystem::RaycastAll(event.position)) {
        if (result.node && result.node != top) nodes.push_back(result.node);
    }
    // With hits A, layer, B the result is B alone. When the layer received the event itself, it
    // was left out above, so nothing is found here and the list stays whole.
    const auto self = std::find_if(nodes.begin(), nodes.end(),
                                   [&](const auto& node) { return node.Get() == &layer; });
    if (self != nodes.end()) nodes.erase(nodes.begin(), self + 1);
    return nodes;
}

std::shared_ptr<engine::PointerEvent> PointerPass::Copy(const engine::PointerEvent& event) {
    return std::make_shared<engine::PointerEvent>(event);
}

}  // namespace xgame
