/*
 * Describes paths and query hits to the script layer and empties a path for reuse.
 */
#include "engine/navigation/NavMeshPath.h"

#include "engine/script/TypeBuilder.h"

namespace engine {

void NavMeshPath::Describe(TypeBuilder<NavMeshPath>& type) {
    type.Constructor<>()
        .Property<&NavMeshPath::GetStatus>("status")
        .Property<&NavMeshPath::GetCorners>("corners")
        .Method<&NavMeshPath::ClearCorners>("ClearCorners()");
}

// The status falls back to PathInvalid along with the corners, so a reused path keeps no result
// from an earlier query.
void NavMeshPath::ClearCorners() {
    m_Corners.clear();
    m_Status = NavMeshPathStatus::PathInvalid;
}

void NavMeshHit::Describe(TypeBuilder<NavMeshHit>& type) {
    type.Property<&NavMeshHit::position>("position")
        .Property<&NavMeshHit::normal>("normal")
        .Property<&NavMeshHit::distance>("distance")
        .Property<&NavMeshHit::mask>("mask")
        .Property<&NavMeshHit::hit>("hit");
}

}  // namespace engine
