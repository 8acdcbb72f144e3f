#pragma once

#include "engine/canvas/layout/LayoutSource.h"
#include "engine/script/Describable.h"

namespace engine {

class Transform;

/// Rebuilds layouts. A layout is a node with a `LayoutController`, together with the nodes below it
/// as far as each has one too. Only active and enabled components take part.
class Layout {
public:
    static void Describe(TypeBuilder<Layout>& type);

    /// Has the whole layout that `node` belongs to rebuilt before the next frame is drawn.
    static void MarkDirty(Transform& node);
    /// Rebuilds from `node` downwards at once: every width, then every height.
    static void RebuildNow(Transform& node);

    /// What the node's `LayoutSource`s ask for, 0 where they state no wish. The preferred size is
    /// never below the minimum. Axis 0 is the width and 1 the height; any other throws.
    static LayoutSizes GetSizes(const Transform& node, int axis);
    static float GetMinSize(const Transform& node, int axis) { return GetSizes(node, axis).min; }
    static float GetPreferredSize(const Transform& node, int axis) {
        return GetSizes(node, axis).preferred;
    }
    static float GetFlexibleSize(const Transform& node, int axis) {
        return GetSizes(node, axis).flexible;
    }
};

}  // namespace engine
