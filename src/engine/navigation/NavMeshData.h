#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

/// A baked navigation mesh: the polygons of each tile of a scene, which the world turns into a
/// searchable mesh together with the off-mesh links of the moment.
class NavMeshData final : public Asset {
public:
    static constexpr int kVerticesPerPolygon = 6;
    static constexpr int kMaxTiles = 4096;
    static constexpr int kMaxArea = 15;

    /// One tile's polygons, as the baker leaves them: vertices on the tile's grid, and a finer
    /// mesh of triangles over each polygon for heights.
    struct Tile {
        int x = 0;
        int z = 0;
        Vector3 min;
        Vector3 max;
        std::vector<std::uint16_t> vertices;
        /// For each polygon, its vertices and then its neighbours.
        std::vector<std::uint16_t> polygons;
        std::vector<std::uint8_t> areas;
        /// For each polygon: first vertex, vertex count, first triangle, triangle count.
        std::vector<std::uint32_t> detailMeshes;
        std::vector<float> detailVertices;
        std::vector<std::uint8_t> detailTriangles;

        int PolygonCount() const { return static_cast<int>(areas.size()); }
    };

    static void Describe(TypeBuilder<NavMeshData>& type);

    /// Throws, saying what is wrong, for damaged data.
    static Ref<NavMeshData> Read(std::string_view bytes);
    std::string Write() const;

    /// The scene that it was baked for.
    const std::string& GetSceneName() const { return m_SceneName; }
    const NavMeshBuildSettings& GetSettings() const { return m_Settings; }
    Vector3 GetOrigin() const { return m_Origin; }
    const std::vector<Tile>& GetTiles() const { return m_Tiles; }

    NavMeshData(std::string sceneName, NavMeshBuildSettings settings, Vector3 origin,
                std::vector<Tile> tiles);

private:
    std::string m_SceneName;
    NavMeshBuildSettings m_Settings;
    Vector3 m_Origin;
    std::vector<Tile> m_Tiles;
};

}  // namespace engine
