#pragma once

#include <memory>
#include <string_view>

#include "engine/navigation/NavMeshPath.h"

namespace engine {

/// The queries that scripts make of the navigation mesh of the loaded scenes. Areas are bits of a
/// mask: area 0 ("Walkable") is 1, -1 takes them all. Without a mesh nothing is found.
class NavMesh {
public:
    static constexpr int kAllAreas = -1;

    static void Describe(TypeBuilder<NavMesh>& type);

    /// Fills `path`, and returns whether it is not invalid.
    static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
    /// The nearest point within `maxDistance`, along a straight line.
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask);
    /// Walks the mesh's surface from `source` towards `target`; true when it stops short.
    static bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask);
    /// -1 for an unknown name.
    static int GetAreaFromName(std::string_view name);
};

}  // namespace engine
