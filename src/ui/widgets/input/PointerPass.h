#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/canvas/events/PointerEvent.h"

namespace xgame {

/// What a see-through layer finds under the pointer, for passing events on.
class PointerPass {
public:
    using Nodes = std::vector<engine::Ref<engine::SceneNode>>;

    /// The nodes under the event's position, topmost first, without the one the event was
    /// delivered to. When `layer` itself is among them, only those beneath it count: a layer that
    /// another passed an event to must never find itself again.
    static Nodes Beneath(const engine::PointerEvent& event, const engine::SceneNode& layer);
    /// The whole of a pointer event, for a delivery that comes later than its handler.
    static std::shared_ptr<engine::PointerEvent> Copy(const engine::PointerEvent& event);
};

}  // namespace xgame
