#pragma once

#include <vector>

#include "engine/base/SharedObject.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"

namespace engine {

enum class NavMeshPathStatus {
    /// It reaches the target.
    PathComplete,
    /// It ends as near the target as the mesh allows.
    PathPartial,
    /// An end is off the mesh.
    PathInvalid,
};

/// A path over the navigation mesh: its corners, the first of which is the start.
class NavMeshPath final : public SharedObject {
public:
    static void Describe(TypeBuilder<NavMeshPath>& type);

    NavMeshPathStatus GetStatus() const { return m_Status; }
    const std::vector<Vector3>& GetCorners() const { return m_Corners; }
    void ClearCorners();

    /// For the queries that fill it.
    void Set(NavMeshPathStatus status) { m_Status = status; }
    std::vector<Vector3>& EditCorners() { return m_Corners; }

private:
    NavMeshPathStatus m_Status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> m_Corners;
};

/// What a navigation-mesh query found.
struct NavMeshHit {
    static void Describe(TypeBuilder<NavMeshHit>& type);

    Vector3 position;
    Vector3 normal;
    float distance = 0;
    /// The area of the polygon there, as a mask bit.
    int mask = 0;
    bool hit = false;
};

}  // namespace engine
