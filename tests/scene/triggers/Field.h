#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/navigation/NavMeshData.h"

namespace test {

/// A field of boxes: solid colliders on a layer, and a navigation mesh baked from their tops.
struct Field {
    static void Describe(engine::TypeBuilder<Field>& type);

    /// Adds a box collider for each box, on `layer`, and bakes the walkable boxes into the active
    /// scene's navigation mesh.
    static void Build(const std::vector<engine::Bounds>& boxes, int layer, bool walkable);
    /// The active scene's mesh of the walkable boxes given so far.
    static engine::Ref<engine::NavMeshData> Bake();
};

}  // namespace test
