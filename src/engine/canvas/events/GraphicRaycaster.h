#pragma once

#include <vector>

#include "engine/canvas/events/RaycastResult.h"
#include "engine/math/Vector2.h"
#include "engine/world/Component.h"

namespace engine {

/// Lets the pointer hit the graphics of the canvas on its node. A nested canvas needs its own.
class GraphicRaycaster : public Component {
public:
    static void Describe(TypeBuilder<GraphicRaycaster>& type);

    /// Topmost first; nothing while disabled.
    std::vector<RaycastResult> Raycast(Vector2 screenPoint);
    /// The same, added to the end of `hits`.
    void AddHits(Vector2 screenPoint, std::vector<RaycastResult>& hits);

protected:
    void OnEnable() override;
};

}  // namespace engine
