/*
 * Offers navigation queries to scripts as static functions. The path, sample and raycast calls
 * hold no state and pass straight to the one NavMeshWorld, while area names are looked up in a
 * fixed table here.
 */
#include "engine/navigation/NavMesh.h"

#include <array>

#include "engine/navigation/NavMeshWorld.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

/// Areas named by every game; a game's own areas go by number.
constexpr std::array<std::string_view, 3> kAreaNames = {"Walkable", "Not Walkable", "Jump"};

}  // namespace

// The signatures for scripts leave out the `hit` parameter that SamplePosition and Raycast take in
// C++.
void NavMesh::Describe(TypeBuilder<NavMesh>& type) {
    type.Property<[] { return kAllAreas; }>("AllAreas")
        .Function<&NavMesh::CalculatePath>(
            "CalculatePath(sourcePosition, targetPosition, areaMask, path)")
        .Function<&NavMesh::SamplePosition>("SamplePosition(sourcePosition, maxDistance, areaMask)")
        .Function<&NavMesh::Raycast>("Raycast(sourcePosition, targetPosition, areaMask)")
        .Function<&NavMesh::GetAreaFromName>("GetAreaFromName(areaName)");
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    return NavMeshWorld::Get().CalculatePath(source, target, areaMask, path);
}

// The world takes the hit last, so the arguments change places here and in Raycast.
bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
    return NavMeshWorld::Get().SamplePosition(source, maxDistance, areaMask, hit);
}

bool NavMesh::Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) {
    return NavMeshWorld::Get().Raycast(source, target, areaMask, hit);
}

// Returns the area's number and not its mask: "Jump" gives 2, whose bit in a mask is 1 << 2, or 4.
// Case and spaces must match.
int NavMesh::GetAreaFromName(std::string_view name) {
    for (std::size_t area = 0; area < kAreaNames.size(); ++area) {
        if (kAreaNames[area] == name) return static_cast<int>(area);
    }
    return -1;
}

}  // namespace engine
