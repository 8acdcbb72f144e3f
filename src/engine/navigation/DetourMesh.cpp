/*
 * Turns baked navigation data into a tiled Detour mesh with a query object on top. Build sets the
 * grid parameters, adds the tiles one at a time and creates the query last. AddTile, TileAt and
 * Reach work from the settings and parameters that Build stored, so RebuildTile can replace one
 * tile without setting up the grid again. If the mesh or the query cannot be set up, both pointers
 * end up null.
 */
#include "engine/navigation/DetourMesh.h"

#include <algorithm>
#include <cmath>

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>

#include "engine/base/Log.h"
#include "engine/math/Scalar.h"

namespace engine {
namespace {

/// How far above and below a point its mesh may lie, in agent climbs, and at least this far.
constexpr float kMinReach = 0.5f;
/// A link's end snaps to the mesh within this many agent radii.
constexpr float kLinkReach = 2;

Vector3 FromDetour(const float* value) {
    return {value[0], value[1], value[2]};
}

}  // namespace

DetourMesh::~DetourMesh() {
    Clear();
}

// The query goes first because it refers to the mesh. Exchanging each pointer for null lets this
// run again, as it does when the destructor follows a failed Build.
void DetourMesh::Clear() {
    if (query) dtFreeNavMeshQuery(std::exchange(query, nullptr));
    if (mesh) dtFreeNavMesh(std::exchange(mesh, nullptr));
}

// Area 0 gives 1 and area 2 gives 4.
int DetourMesh::MaskOf(int area) {
    return 1 << area;
}

// A climb of 0.4 gives 0.8, while a climb of 0.1 would give 0.2 and is raised to 0.5.
float DetourMesh::Reach() const {
    return std::max(m_Settings.agentClimb * 2, kMinReach);
}

void DetourMesh::Build(const NavMeshData& data, std::span<const Link> links) {
    Clear();
    const NavMeshBuildSettings& settings = data.GetSettings();
    m_Settings = settings;
    const int tileCount = std::max<int>(1, static_cast<int>(data.GetTiles().size()));
    // Tiles and polygons share 22 bits of a polygon reference, which has 32 by default; the other
    // 10 are the fewest that Detour accepts for its salt. Five tiles round up to 8, which is 3
    // bits, plus one makes 4: room for 16 tiles of 1 << 18 polygons each.
    const int tileBits = std::min(static_cast<int>(dtIlog2(dtNextPow2(tileCount))) + 1, 14);
    m_Params = {};
    const Vector3 origin = data.GetOrigin();
    m_Params.orig[0] = origin.x;
    m_Params.orig[1] = origin.y;
    m_Params.orig[2] = origin.z;
    // In world units: 128 cells of 0.2 make a tile 25.6 wide.
    m_Params.tileWidth = m_Params.tileHeight =
        static_cast<float>(settings.tileSize) * settings.cellSize;
    m_Params.maxTiles = 1 << tileBits;
    m_Params.maxPolys = 1 << (22 - tileBits);
    mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(&m_Params))) return Clear();
    // The box starts inside out, so the first tile sets it, and without tiles IsUnder is false for
    // every point.
    m_Min = {kInfinity, kInfinity, kInfinity};
    m_Max = -m_Min;
    for (const NavMeshData::Tile& tile : data.GetTiles()) {
        m_Min = Vector3::Min(m_Min, tile.min);
        m_Max = Vector3::Max(m_Max, tile.max);
        AddTile(tile, links);
    }
    query = dtAllocNavMeshQuery();
    if (!query || dtStatusFailed(query->init(mesh, NavMeshWorld::kMaxSearchNodes))) Clear();
}

void DetourMesh::RebuildTile(const NavMeshData& data, TileIndex index,
                             std::span<const Link> links) {
    if (!mesh) return;
    const auto& tiles = data.GetTiles();
    const auto tile = std::ranges::find_if(tiles, [&](const NavMeshData::Tile& each) {
        return each.x == index.x && each.z == index.z;
    });
    if (tile == tiles.end()) return;
    // Detour refuses a tile where one already stands, so the old one has to go first. It was added
    // with DT_TILE_FREE_DATA, so Detour frees its bytes and there is nothing to take back.
    if (const dtTileRef old = mesh->getTileRefAt(index.x, index.z, 0)) {
        mesh->removeTile(old, nullptr, nullptr);
    }
    AddTile(*tile, links);
}

DetourMesh::TileIndex DetourMesh::TileAt(Vector3 point) const {
    // Rounding down matters left of the origin: with tiles 25.6 wide, an offset of -1 belongs to
    // tile -1, where a cast to int would give 0.
    return {FloorToInt((point.x - m_Params.orig[0]) / m_Params.tileWidth),
            FloorToInt((point.z - m_Params.orig[2]) / m_Params.tileHeight)};
}

// Height is left out, and the box spans all tiles, so a point over a gap between them counts too.
bool DetourMesh::IsUnder(Vector3 point) const {
    return point.x >= m_Min.x && point.x <= m_Max.x && point.z >= m_Min.z && point.z <= m_Max.z;
}

void DetourMesh::AddTile(const NavMeshData::Tile& tile, std::span<const Link> links) {
    if (tile.PolygonCount() > m_Params.maxPolys) {
        return LogWarning("a tile of the navigation mesh has too many polygons");
    }
    // The lists are members so that their memory is reused. They must stay unchanged until
    // dtCreateNavMeshData has copied them, since it is handed bare pointers.
    TileLinks& scratch = m_Scratch;
    scratch.flags.clear();
    // Each polygon's flag is its area's bit, so a filter's flags can serve as an area mask.
    for (const std::uint8_t area : tile.areas) {
        scratch.flags.push_back(static_cast<std::uint16_t>(MaskOf(area)));
    }
    scratch.ends.clear();
    scratch.radii.clear();
    scratch.linkFlags.clear();
    scratch.linkAreas.clear();
    scratch.directions.clear();
    scratch.ids.clear();
    // Detour keeps a link in the tile of its start, and keeps room for it in the tile of its end.
    const TileIndex own = {tile.x, tile.z};
    for (const Link& link : links) {
        if (TileAt(link.start) != own && TileAt(link.end) != own) continue;
        scratch.ends.insert(scratch.ends.end(), {link.start.x, link.start.y, link.start.z,
                                                 link.end.x, link.end.y, link.end.z});
        // The cell size steps in for a very thin agent, so the radius does not fall to 0. With
        // radius 0.5 and cells of 0.2 the result is 1.
        scratch.radii.push_back(std::max(m_Settings.agentRadius, m_Settings.cellSize) * kLinkReach);
        scratch.linkFlags.push_back(static_cast<std::uint16_t>(MaskOf(link.area)));
        scratch.linkAreas.push_back(static_cast<std::uint8_t>(link.area));
        scratch.directions.push_back(link.isBiDirectional ? DT_OFFMESH_CON_BIDIR : 0);
        // The id counts the links kept for this tile, and is not an index into `links`.
        scratch.ids.push_back(static_cast<unsigned>(scratch.ids.size()));
    }
    dtNavMeshCreateParams create{};
    create.verts = tile.vertices.data();
    create.vertCount = static_cast<int>(tile.vertices.size() / 3);
    create.polys = tile.polygons.data();
    create.polyAreas = tile.areas.data();
    create.polyFlags = scratch.flags.data();
    create.polyCount = tile.PolygonCount();
    create.nvp = NavMeshData::kVerticesPerPolygon;
    create.detailMeshes = tile.detailMeshes.data();
    create.detailVerts = tile.detailVertices.data();
    create.detailVertsCount = static_cast<int>(tile.detailVertices.size() / 3);
    create.detailTris = tile.detailTriangles.data();
    // Four bytes for each triangle: three corners and the flags of its edges.
    create.detailTriCount = static_cast<int>(tile.detailTriangles.size() / 4);
    create.offMeshConVerts = scratch.ends.data();
    create.offMeshConRad = scratch.radii.data();
    create.offMeshConFlags = scratch.linkFlags.data();
    create.offMeshConAreas = scratch.linkAreas.data();
    create.offMeshConDir = scratch.directions.data();
    create.offMeshConUserID = scratch.ids.data();
    create.offMeshConCount = static_cast<int>(scratch.radii.size());
    create.walkableHeight = m_Settings.agentHeight;
    create.walkableRadius = m_Settings.agentRadius;
    create.walkableClimb = m_Settings.agentClimb;
    create.tileX = tile.x;
    // Detour calls the second grid axis y; here it runs along z.
    create.tileY = tile.z;
    create.bmin[0] = tile.min.x;
    create.bmin[1] = tile.min.y;
    create.bmin[2] = tile.min.z;
    create.bmax[0] = tile.max.x;
    create.bmax[1] = tile.max.y;
    create.bmax[2] = tile.max.z;
    create.cs = m_Settings.cellSize;
    create.ch = m_Settings.cellHeight;
    create.buildBvTree = true;
    unsigned char* bytes = nullptr;
    int size = 0;
    // Detour also refuses a tile without vertices or polygons, and the grid then stays empty at
    // that place.
    if (!dtCreateNavMeshData(&create, &bytes, &size)) return;
    // Once added, the bytes belong to the mesh; if adding fails they are still ours to free.
    if (dtStatusFailed(mesh->addTile(bytes, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(bytes);
}

DetourMesh::Found DetourMesh::Nearest(Vector3 point, float reach, float height,
                                      const dtQueryFilter& filter) const {
    // These are half sizes, so the box reaches this far to each side of the point. The query must
    // exist, which takes a Build that succeeded.
    const float extents[3] = {reach, height, reach};
    Found found;
    float nearest[3];
    if (dtStatusFailed(
            query->findNearestPoly(&point.x, extents, &filter, &found.polygon, nearest))) {
        return {};
    }
    found.point = FromDetour(nearest);
    return found;
}

}  // namespace engine
