/*
 * Gives the node a rectangle before observers hear of the mask.
 */
#include "engine/canvas/containers/RectMask.h"

#include "engine/world/Transform.h"

namespace engine {

void RectMask::OnEnable() {
    GetTransform().EnsureRect();
    CanvasContainer::OnEnable();
}

}  // namespace engine
