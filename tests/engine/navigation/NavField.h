#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/navigation/NavMeshData.h"

namespace test {

/// Bakes navigation meshes from boxes, as the packer does from a scene's box colliders.
struct NavField {
    static void Describe(engine::TypeBuilder<NavField>& type);

    /// For the active scene unless another is named; `areas` go with the boxes, and missing
    /// ones are 0.
    static engine::Ref<engine::NavMeshData> Bake(const std::vector<engine::Bounds>& boxes,
                                                 const std::vector<int>& areas,
                                                 std::optional<std::string> scene);
};

}  // namespace test
