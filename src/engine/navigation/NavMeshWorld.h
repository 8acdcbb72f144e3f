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

/// The navigation meshes that queries search: those of every loaded scene, each with the off-mesh
/// links of the moment. A query searches first the meshes under its start, the latest first. A
/// link's change bakes anew only the tiles that its ends touch. It is made when first used and
/// emptied at shutdown. Main thread only.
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
    /// Undoes one `Add` of it.
    void Remove(const NavMeshData& data);

    struct Link {
        const OffMeshLink* owner = nullptr;
        Vector3 start;
        Vector3 end;
        bool isBiDirectional = true;
        int area = 0;
        bool operator==(const Link&) const = default;
    };
    /// Adds the link, or moves it.
    void SetLink(const Link& link);
    void RemoveLink(const OffMeshLink& owner);

    bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
    bool SamplePosition(Vector3 source, float maxDistance, int areaMask, NavMeshHit& hit);
    bool Raycast(Vector3 source, Vector3 target, int areaMask, NavMeshHit& hit);

    /// Detour's own mesh of `data`, for measuring against; null without one.
    const dtNavMesh* GetDetourMesh(const NavMeshData& data);

private:
    struct Mesh {
        Ref<NavMeshData> data;
        std::unique_ptr<DetourMesh> detour;
        bool isBuilt = false;
    };

    /// Brings the meshes up to date with their data and the links. False without one.
    bool Prepare();
    /// The tiles that a link's ends touch are baked anew at the next query.
    void Touch(const Link& link);
    /// Calls `search` with each mesh, those under `point` first, until it returns true.
    template <class Search>
    bool SearchFrom(Vector3 point, Search&& search);

    std::vector<Mesh> m_Meshes;
    std::vector<Link> m_Links;
    /// Ends of links that have changed since the last query.
    std::vector<Vector3> m_Touched;
    /// Too many have changed: the next query bakes every mesh anew.
    bool m_IsAllTouched = false;
};

}  // namespace engine
