#pragma once

#include "engine/base/Ref.h"
#include "engine/script/Describable.h"

namespace engine {

class Camera;
class SceneNode;

/// A graphic under the pointer; without a node, a miss.
struct RaycastResult {
    static void Describe(TypeBuilder<RaycastResult>& type);

    /// Whether this one is drawn over `other`.
    bool IsAbove(const RaycastResult& other) const;

    Ref<SceneNode> node;
    /// Null for an overlay.
    Ref<Camera> camera;
    int sortingOrder = 0;
    /// The place of its sorting canvas among all canvases, which settles equal sorting orders.
    int canvasIndex = 0;
    /// Its place in that canvas's drawing order.
    int depth = 0;
};

}  // namespace engine
