#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

class dtNavMesh;

namespace engine {

class DetourMesh;
class NavMeshData;
class OffMeshLink;

/// The navigation mesh that queries search: the latest data added, with the off-mesh links of the
/// moment. It is made when first used and emptied at shutdown. Main thread only.
class NavMeshWorld {
public:
    static constexpr int kMaxPathPolygons = 512;
    static constexpr int kMaxSearchNodes = 4096;

    static NavMeshWorld& Get();

    NavMeshWorld();
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    void Add(const Ref<NavMeshData>& data);
    void Remove(const NavMeshData& data);

    struct Link {
        const OffMeshLink* owner = nullptr;
        Vector3 start;
        Vector3 end;
        bool isBiDirectional = true;
        int area = 0;
    };
    /// Adds the link, or moves it.
    void SetLink(const Link& link);
    void RemoveLink(const OffMeshLink& owner);

    bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
    bool SamplePosition(Vector3 source, float maxDistance, int areaMask, NavMeshHit& hit);
    bool Raycast(Vector3 source, Vector3 target, int areaMask, NavMeshHit& hit);

    /// Detour's own mesh, for measuring against; null without one.
    const dtNavMesh* GetDetourMesh();

private:
    /// Builds the mesh anew after a change of data or links. False without one.
    bool Prepare();

    std::unique_ptr<DetourMesh> m_Detour;
    std::vector<Ref<NavMeshData>> m_Data;
    std::vector<Link> m_Links;
    bool m_IsStale = true;
};

}  // namespace engine
