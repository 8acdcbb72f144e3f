#pragma once

#include <span>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshWorld.h"

namespace engine {

/// The Detour mesh and query of one navigation mesh and its links. Only this folder sees it.
class DetourMesh {
public:
    using Link = NavMeshWorld::Link;

    struct Found {
        dtPolyRef polygon = 0;
        Vector3 point;
    };
    struct TileIndex {
        int x = 0;
        int z = 0;
        bool operator==(const TileIndex&) const = default;
    };

    DetourMesh() = default;
    ~DetourMesh();
    DetourMesh(const DetourMesh&) = delete;
    DetourMesh& operator=(const DetourMesh&) = delete;

    /// The area's bit, which is also its polygons' flag.
    static int MaskOf(int area);

    /// Leaves it empty when Detour refuses the data.
    void Build(const NavMeshData& data, std::span<const Link> links);
    void Clear();
    /// Bakes the tile at `index` anew, when the mesh has one, with the links that touch it.
    void RebuildTile(const NavMeshData& data, TileIndex index, std::span<const Link> links);

    /// The tile on the grid of the mesh that holds this point, whether the mesh has one there.
    TileIndex TileAt(Vector3 point) const;
    /// Whether the point lies above or below the mesh's tiles.
    bool IsUnder(Vector3 point) const;

    /// The nearest polygon within `reach` across and `height` up and down.
    Found Nearest(Vector3 point, float reach, float height, const dtQueryFilter& filter) const;
    /// How far from a point its polygon is looked for.
    float Reach() const;

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtPolyRef polygons[NavMeshWorld::kMaxPathPolygons] = {};
    float corners[3 * NavMeshWorld::kMaxPathPolygons] = {};

private:
    /// What Detour is handed beside a tile's polygons, kept from tile to tile.
    struct TileLinks {
        std::vector<std::uint16_t> flags;
        std::vector<float> ends;
        std::vector<float> radii;
        std::vector<std::uint16_t> linkFlags;
        std::vector<std::uint8_t> linkAreas;
        std::vector<std::uint8_t> directions;
        std::vector<unsigned> ids;
    };

    void AddTile(const NavMeshData::Tile& tile, std::span<const Link> links);

    NavMeshBuildSettings m_Settings;
    dtNavMeshParams m_Params{};
    Vector3 m_Min;
    Vector3 m_Max;
    TileLinks m_Scratch;
};

}  // namespace engine
