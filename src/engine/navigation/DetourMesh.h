#pragma once

#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshWorld.h"

namespace engine {

/// The Detour mesh and query of one navigation mesh and its links. Only this folder sees it.
class DetourMesh {
public:
    struct Found {
        dtPolyRef polygon = 0;
        Vector3 point;
    };

    DetourMesh() = default;
    ~DetourMesh();
    DetourMesh(const DetourMesh&) = delete;
    DetourMesh& operator=(const DetourMesh&) = delete;

    /// The area's bit, which is also its polygons' flag.
    static int MaskOf(int area);

    /// Leaves it empty when Detour refuses the data.
    void Build(const NavMeshData& data, const std::vector<NavMeshWorld::Link>& links);
    void Clear();

    /// The nearest polygon within `reach` across and `height` up and down.
    Found Nearest(Vector3 point, float reach, float height, const dtQueryFilter& filter) const;
    /// How far from a point its polygon is looked for.
    float Reach() const;

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtPolyRef polygons[NavMeshWorld::kMaxPathPolygons] = {};
    float corners[3 * NavMeshWorld::kMaxPathPolygons] = {};

private:
    void AddTile(const NavMeshData::Tile& tile, const std::vector<NavMeshWorld::Link>& links,
                 const dtNavMeshParams& params);

    NavMeshBuildSettings m_Settings;
};

}  // namespace engine
