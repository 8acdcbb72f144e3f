/*
 * Describes a hit to scripts and decides which of two hits lies on top.
 */
#include "engine/canvas/events/RaycastResult.h"

#include <tuple>

#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace engine {

void RaycastResult::Describe(TypeBuilder<RaycastResult>& type) {
    type.Property<&RaycastResult::node>("sceneNode")
        .Property<&RaycastResult::camera>("camera")
        .Property<&RaycastResult::sortingOrder>("sortingOrder")
        .Property<&RaycastResult::depth>("depth");
}

bool RaycastResult::IsAbove(const RaycastResult& other) const {
    // Compares from left to right, the larger value being higher: sorting order 2 beats order 1
    // whatever their canvas indices. An overlay has infinite height, above any camera of finite
    // depth.
    const auto height = [](const RaycastResult& hit) {
        const float layer = hit.camera ? hit.camera->depth : kInfinity;
        return std::tuple(layer, hit.sortingOrder, hit.canvasIndex, hit.depth);
    };
    return height(*this) > height(other);
}

}  // namespace engine
