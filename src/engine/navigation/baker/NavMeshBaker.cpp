/*
 * Gathers triangles into flat arrays of coordinates, indices and one area per triangle, and turns
 * them into navigation mesh tiles with Recast. Boxes, capsules and spheres are first made into
 * triangles in world space and then pass through the same Add as plain meshes. Bake leaves the
 * gathered triangles as they are. It lays a grid of square tiles over the scene's bounds, takes
 * each tile through Recast's stages from heightfield to detail mesh, and keeps those that end up
 * with polygons. A stage that fails ends the whole bake with an exception.
 */
#include "engine/navigation/baker/NavMeshBaker.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <Recast.h>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/baker/CapsuleMesh.h"

namespace engine {
namespace {

/// Recast's area 0 is "nothing", so our areas go in one above their number.
constexpr unsigned char kAreaOffset = 1;
// Cells added around a tile beyond the walker's radius, so that regions and edges near the seam
// are worked out with the neighbour's ground in view.
constexpr int kBorderCells = 3;
// In world units; Bake divides it by the cell size, so 12 at a cell size of 0.25 gives 48 cells.
constexpr float kMaxEdgeLength = 12;
// In cells: how far a simplified outline may stray from the stepped one.
constexpr float kMaxEdgeError = 1.3f;
// Regions with fewer cells than this are dropped unless they touch others, which clears specks
// such as the tops of small props.
constexpr int kMinRegionCells = 8 * 8;
constexpr int kMergeRegionCells = 20 * 20;
// In cells, unlike kMaxEdgeLength; Bake multiplies it by the cell size, since Recast wants this
// distance in world units.
constexpr float kDetailSpacing = 6;
constexpr float kMaxCoordinate = 1e6f;

// The free function is part of the type, so the deleter holds no state. A unique_ptr skips its
// deleter for null, so a failed allocation needs no care here.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* value) const { Free(value); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

// Columns run along x and rows along z. The bounds hold the least x, y and z, then the greatest,
// so the extent along z is bounds[5] - bounds[2].
struct TileGrid {
    float bounds[6] = {};
    int columns = 0;
    int rows = 0;
    float tileWidth = 0;
};

// Only makes the exception; the caller throws it, and the Owned pointers of the tile in progress
// free their Recast objects on the way out.
std::runtime_error Failure(const char* step) {
    return std::runtime_error(std::string("the navigation mesh cannot be baked: ") + step);
}

}  // namespace

// Indices in `triangles` count from the start of this call's own vertices and are shifted here to
// their place among all that was added before.
void NavMeshBaker::Add(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                       int area) {
    if (area < 0 || area > NavMeshData::kMaxArea) throw std::out_of_range("no such area");
    // Taken before the new vertices go in. After one box of 24 vertices the array holds 72 floats,
    // so the next mesh's index 0 becomes 24.
    const int base = static_cast<int>(m_Vertices.size() / 3);
    for (const Vector3& vertex : vertices) {
        // The larger of each component and its negative is its absolute value. The test below is
        // written as a negated "less than" so that NaN, which fails each comparison, is refused
        // too.
        const Vector3 size = Vector3::Max(vertex, -vertex);
        if (!(std::max({size.x, size.y, size.z}) < kMaxCoordinate)) {
            throw std::invalid_argument("a vertex is out of the world");
        }
    }
    for (const Vector3& vertex : vertices)
        m_Vertices.insert(m_Vertices.end(), {vertex.x, vertex.y, vertex.z});
    for (const int index : triangles) {
        if (index < 0 || index >= std::ssize(vertices)) throw std::out_of_range("no such vertex");
    }
    // Recast finds a triangle's up side by the same cross product as our clockwise fronts.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // Indices left over after the last whole triangle are ignored: seven of them give two
        // triangles.
        m_Triangles.insert(m_Triangles.end(),
                           {base + triangles[i], base + triangles[i + 1], base + triangles[i + 2]});
        // One entry per triangle, in step with m_Triangles; Bake reads both by the same triangle
        // number.
        m_Areas.push_back(static_cast<unsigned char>(area));
    }
}

// Builds four corners and two triangles for each side, 24 vertices in all. The corners are placed
// in the world here, because Add takes no matrix.
void NavMeshBaker::AddBox(const Matrix4& placement, Vector3 size, int area) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const Vector3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            // Corners -u-v, -u+v, +u+v, +u-v run clockwise about v x u, which faces outwards.
            Vector3 u, v, face;
            // Only one component of each of the three vectors is set, and the others have to be
            // zero. For the +x side, face is along x, u along z and v along y; for the -x side u
            // and v trade axes, which turns the winding round so that it still faces outwards.
            face[axis] = side * half[axis];
            const int first = (axis + 1) % 3;
            const int second = (axis + 2) % 3;
            (side > 0 ? u[second] : u[first]) = side > 0 ? half[second] : half[first];
            (side > 0 ? v[first] : v[second]) = side > 0 ? half[first] : half[second];
            const int base = static_cast<int>(vertices.size());
            for (const Vector3 corner : {face - u - v, face - u + v, face + u + v, face + u - v}) {
                vertices.push_back(placement.TransformPoint(corner));
            }
            triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    Add(vertices, triangles, area);
}

void NavMeshBaker::AddCapsule(const Matrix4& placement, float radius, float height, int direction,
                              int area) {
    if (direction < 0 || direction > 2) throw std::out_of_range("no such direction");
    // CapsuleMesh needs a height of at least twice the radius, so a shorter capsule becomes a
    // sphere: radius 1 and height 1.5 give a height of 2.
    CapsuleMesh capsule(radius, std::max(height, 2 * radius), direction);
    for (Vector3& vertex : capsule.vertices) vertex = placement.TransformPoint(vertex);
    Add(capsule.vertices, capsule.triangles, area);
}

void NavMeshBaker::AddSphere(const Matrix4& placement, float radius, int area) {
    AddCapsule(placement, radius, 2 * radius, 1, area);
}

Ref<NavMeshData> NavMeshBaker::Bake(std::string sceneName) const {
    m_Settings.Check();
    const NavMeshBuildSettings& s = m_Settings;
    const int vertexCount = static_cast<int>(m_Vertices.size() / 3);
    const int triangleCount = static_cast<int>(m_Triangles.size() / 3);
    TileGrid grid;
    // rcCalcBounds reads the first vertex without looking at the count, so an empty scene skips it
    // and keeps bounds of zero.
    if (vertexCount > 0) rcCalcBounds(m_Vertices.data(), vertexCount, grid.bounds, grid.bounds + 3);
    grid.tileWidth = static_cast<float>(s.tileSize) * s.cellSize;
    // Rounded up so that the last column covers the remainder. With 64 cells of 0.25 a tile is 16
    // wide, and a scene 50 wide needs 3.125 of them, hence 4 columns.
    grid.columns =
        vertexCount
            ? static_cast<int>(std::ceil((grid.bounds[3] - grid.bounds[0]) / grid.tileWidth))
            : 0;
    grid.rows =
        vertexCount
            ? static_cast<int>(std::ceil((grid.bounds[5] - grid.bounds[2]) / grid.tileWidth))
            : 0;
    // Multiplied in 64 bits, as the product of two large counts can overflow an int. A grid of 64
    // by 64 tiles is just accepted, one of 65 by 64 is not.
    if (!(std::int64_t(std::max(grid.columns, 1)) * std::max(grid.rows, 1) <= kMaxTiles)) {
        throw std::runtime_error("the scene is too large for the navigation mesh's tiles");
    }

    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so that the grid never grants the walker
    // more than its settings do. With cells of 0.25, a height of 1.8 becomes 8 cells, a climb of
    // 0.4 becomes 1 and a radius of 0.6 becomes 3.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / s.cellSize);
    config.maxSimplificationError = kMaxEdgeError;
    config.minRegionArea = kMinRegionCells;
    config.mergeRegionArea = kMergeRegionCells;
    config.maxVertsPerPoly = NavMeshData::kVerticesPerPolygon;
    config.tileSize = s.tileSize;
    // Erosion eats the walker's radius inwards from the grid's outer edge, so the border must be
    // wider than that. A radius of 3 cells gives a border of 6, and a tile of 64 cells is then
    // worked on as a grid of 76 by 76.
    config.borderSize = config.walkableRadius + kBorderCells;
    config.width = config.height = config.tileSize + 2 * config.borderSize;
    config.detailSampleDist = kDetailSpacing * s.cellSize;
    config.detailSampleMaxError = s.cellHeight;

    // Scratch space with one entry per triangle, shared by all tiles and filled anew for each.
    std::vector<unsigned char> areas(m_Areas.size());
    rcContext context(false);
    std::vector<NavMeshData::Tile> tiles;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            rcConfig tile = config;
            const float border = static_cast<float>(config.borderSize) * s.cellSize;
            // Each tile reaches over its neighbours by the border. With tiles 16 wide and a border
            // of 1.5, column 1 spans 14.5 to 33.5 from the scene's edge: 19 units, or the 76 cells
            // of 0.25 set in config.width.
            tile.bmin[0] = grid.bounds[0] + static_cast<float>(column) * grid.tileWidth - border;
            tile.bmin[1] = grid.bounds[1];
            tile.bmin[2] = grid.bounds[2] + static_cast<float>(row) * grid.tileWidth - border;
            tile.bmax[0] =
                grid.bounds[0] + static_cast<float>(column + 1) * grid.tileWidth + border;
            tile.bmax[1] = grid.bounds[4];
            tile.bmax[2] = grid.bounds[2] + static_cast<float>(row + 1) * grid.tileWidth + border;

            Owned<rcHeightfield, rcFreeHeightField> field(rcAllocHeightfield());
            if (!field || !rcCreateHeightfield(&context, *field, tile.width, tile.height, tile.bmin,
                                               tile.bmax, tile.cs, tile.ch)) {
                throw Failure("no room for its grid");
            }
            // rcMarkWalkableTriangles writes only to triangles that are flat enough, so the last
            // tile's values must be cleared first.
            std::ranges::fill(areas, 0);
            rcMarkWalkableTriangles(&context, tile.walkableSlopeAngle, m_Vertices.data(),
                                    vertexCount, m_Triangles.data(), triangleCount, areas.data());
            // Joins the slope test with the area asked for. Flat ground of area 0 becomes 1 and of
            // area 2 becomes 3, while steep or "Not Walkable" triangles become 0. Those are still
            // rasterized below, which is how they block the space they fill.
            for (std::size_t i = 0; i < areas.size(); ++i) {
                const bool isOpen = areas[i] != RC_NULL_AREA && m_Areas[i] != kNotWalkable;
                areas[i] = isOpen ? static_cast<unsigned char>(m_Areas[i] + kAreaOffset) : 0;
            }
            if (!rcRasterizeTriangles(&context, m_Vertices.data(), vertexCount, m_Triangles.data(),
                                      areas.data(), triangleCount, *field, tile.walkableClimb)) {
                throw Failure("its triangles do not fit its grid");
            }
            // This has to come before the ledge filter: it makes low steps walkable again, and
            // would otherwise undo what that filter has ruled out.
            rcFilterLowHangingWalkableObstacles(&context, tile.walkableClimb, *field);
            rcFilterLedgeSpans(&context, tile.walkableHeight, tile.walkableClimb, *field);
            rcFilterWalkableLowHeightSpans(&context, tile.walkableHeight, *field);

            Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(
                rcAllocCompactHeightfield());
            // Each step works on the result of the one before, and the first failure skips the
            // rest. Erosion comes before the distance field so that regions grow only over ground
            // where the walker's centre can stand.
            if (!compact ||
                !rcBuildCompactHeightfield(&context, tile.walkableHeight, tile.walkableClimb,
                                           *field, *compact) ||
                !rcErodeWalkableArea(&context, tile.walkableRadius, *compact) ||
                !rcBuildDistanceField(&context, *compact) ||
                !rcBuildRegions(&context, *compact, tile.borderSize, tile.minRegionArea,
                                tile.mergeRegionArea)) {
                throw Failure("its regions");
            }
            Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
            Owned<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
            Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
            if (!contours || !mesh || !detail ||
                !rcBuildContours(&context, *compact, tile.maxSimplificationError, tile.maxEdgeLen,
                                 *contours) ||
                !rcBuildPolyMesh(&context, *contours, tile.maxVertsPerPoly, *mesh) ||
                !rcBuildPolyMeshDetail(&context, *mesh, *compact, tile.detailSampleDist,
                                       tile.detailSampleMaxError, *detail)) {
                throw Failure("its polygons");
            }
            // A tile without polygons is left out, so the list can have gaps; x and z tell where a
            // tile belongs, not its position in the list.
            if (mesh->npolys == 0) continue;
            NavMeshData::Tile& out = tiles.emplace_back();
            out.x = column;
            out.z = row;
            // Recast has taken the border off these bounds again, so they are the tile's own and
            // not the widened ones in `tile`.
            out.min = {mesh->bmin[0], mesh->bmin[1], mesh->bmin[2]};
            out.max = {mesh->bmax[0], mesh->bmax[1], mesh->bmax[2]};
            out.vertices.assign(mesh->verts, mesh->verts + 3 * mesh->nverts);
            // Each polygon takes two runs of nvp entries: its vertices, then its neighbours across
            // the edges.
            out.polygons.assign(mesh->polys, mesh->polys + 2 * mesh->nvp * mesh->npolys);
            for (int i = 0; i < mesh->npolys; ++i) {
                // Back to the engine's own area numbers, undoing the shift made before
                // rasterizing.
                out.areas.push_back(static_cast<std::uint8_t>(mesh->areas[i] - kAreaOffset));
            }
            out.detailMeshes.assign(detail->meshes, detail->meshes + 4 * detail->nmeshes);
            out.detailVertices.assign(detail->verts, detail->verts + 3 * detail->nverts);
            out.detailTriangles.assign(detail->tris, detail->tris + 4 * detail->ntris);
        }
    }
    // An empty scene gets this far with no rows or columns, and yields a mesh at the origin
    // without tiles.
    const Vector3 origin = {grid.bounds[0], grid.bounds[1], grid.bounds[2]};
    return MakeAsset<NavMeshData>(std::move(sceneName), s, origin, std::move(tiles));
}

}  // namespace engine
