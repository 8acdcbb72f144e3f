#include "engine/navigation/NavMeshWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/math/Scalar.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/world/World.h"

namespace engine {
namespace {

/// How far above and below a point its mesh may lie, in agent climbs, and at least this far.
constexpr float kMinReach = 0.5f;
constexpr float kMaxReach = 1e5f;
/// A link's end snaps to the mesh within this many agent radii.
constexpr float kLinkReach = 2;

int MaskOf(int area) {
    return 1 << area;
}

struct Found {
    dtPolyRef polygon = 0;
    Vector3 point;
};

Vector3 FromDetour(const float* value) {
    return {value[0], value[1], value[2]};
}

bool IsFinite(Vector3 point) {
    return point.IsFinite() && std::abs(point.x) < kMaxReach && std::abs(point.y) < kMaxReach &&
           std::abs(point.z) < kMaxReach;
}

}  // namespace

class NavMeshWorld::Detour {
public:
    ~Detour() { Clear(); }

    void Clear() {
        if (query) dtFreeNavMeshQuery(std::exchange(query, nullptr));
        if (mesh) dtFreeNavMesh(std::exchange(mesh, nullptr));
    }

    void Build(const NavMeshData& data, const std::vector<Link>& links) {
        Clear();
        const NavMeshBuildSettings& settings = data.GetSettings();
        settings_ = settings;
        const int tileCount = std::max<int>(1, static_cast<int>(data.GetTiles().size()));
        const int tileBits = std::min(static_cast<int>(dtIlog2(dtNextPow2(tileCount))) + 1, 14);
        dtNavMeshParams params{};
        const Vector3 origin = data.GetOrigin();
        params.orig[0] = origin.x;
        params.orig[1] = origin.y;
        params.orig[2] = origin.z;
        params.tileWidth = params.tileHeight =
            static_cast<float>(settings.tileSize) * settings.cellSize;
        params.maxTiles = 1 << tileBits;
        params.maxPolys = 1 << (22 - tileBits);
        mesh = dtAllocNavMesh();
        if (!mesh || dtStatusFailed(mesh->init(&params))) return Clear();
        for (const NavMeshData::Tile& tile : data.GetTiles()) {
            if (tile.PolygonCount() > params.maxPolys) {
                LogWarning("a tile of the navigation mesh has too many polygons");
                continue;
            }
            AddTile(tile, links, params);
        }
        query = dtAllocNavMeshQuery();
        if (!query || dtStatusFailed(query->init(mesh, kMaxSearchNodes))) Clear();
    }

    void AddTile(const NavMeshData::Tile& tile, const std::vector<Link>& links,
                 const dtNavMeshParams& params) {
        std::vector<std::uint16_t> flags;
        for (const std::uint8_t area : tile.areas)
            flags.push_back(static_cast<std::uint16_t>(MaskOf(area)));
        std::vector<float> ends;
        std::vector<float> radii;
        std::vector<std::uint16_t> linkFlags;
        std::vector<std::uint8_t> linkAreas;
        std::vector<std::uint8_t> directions;
        std::vector<unsigned> ids;
        for (const Link& link : links) {
            const float x = (link.start.x - params.orig[0]) / params.tileWidth;
            const float z = (link.start.z - params.orig[2]) / params.tileHeight;
            if (static_cast<int>(std::floor(x)) != tile.x ||
                static_cast<int>(std::floor(z)) != tile.z) {
                continue;
            }
            ends.insert(ends.end(), {link.start.x, link.start.y, link.start.z, link.end.x,
                                     link.end.y, link.end.z});
            radii.push_back(std::max(settings_.agentRadius, settings_.cellSize) * kLinkReach);
            linkFlags.push_back(static_cast<std::uint16_t>(MaskOf(link.area)));
            linkAreas.push_back(static_cast<std::uint8_t>(link.area));
            directions.push_back(link.isBiDirectional ? DT_OFFMESH_CON_BIDIR : 0);
            ids.push_back(static_cast<unsigned>(ids.size()));
        }
        dtNavMeshCreateParams create{};
        create.verts = tile.vertices.data();
        create.vertCount = static_cast<int>(tile.vertices.size() / 3);
        create.polys = tile.polygons.data();
        create.polyAreas = tile.areas.data();
        create.polyFlags = flags.data();
        create.polyCount = tile.PolygonCount();
        create.nvp = NavMeshData::kVerticesPerPolygon;
        create.detailMeshes = tile.detailMeshes.data();
        create.detailVerts = tile.detailVertices.data();
        create.detailVertsCount = static_cast<int>(tile.detailVertices.size() / 3);
        create.detailTris = tile.detailTriangles.data();
        create.detailTriCount = static_cast<int>(tile.detailTriangles.size() / 4);
        create.offMeshConVerts = ends.data();
        create.offMeshConRad = radii.data();
        create.offMeshConFlags = linkFlags.data();
        create.offMeshConAreas = linkAreas.data();
        create.offMeshConDir = directions.data();
        create.offMeshConUserID = ids.data();
        create.offMeshConCount = static_cast<int>(radii.size());
        create.walkableHeight = settings_.agentHeight;
        create.walkableRadius = settings_.agentRadius;
        create.walkableClimb = settings_.agentClimb;
        create.tileX = tile.x;
        create.tileY = tile.z;
        create.bmin[0] = tile.min.x;
        create.bmin[1] = tile.min.y;
        create.bmin[2] = tile.min.z;
        create.bmax[0] = tile.max.x;
        create.bmax[1] = tile.max.y;
        create.bmax[2] = tile.max.z;
        create.cs = settings_.cellSize;
        create.ch = settings_.cellHeight;
        create.buildBvTree = true;
        unsigned char* bytes = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&create, &bytes, &size)) return;
        if (dtStatusFailed(mesh->addTile(bytes, size, DT_TILE_FREE_DATA, 0, nullptr)))
            dtFree(bytes);
    }

    /// The nearest polygon within `reach` across and `height` up and down.
    Found Nearest(Vector3 point, float reach, float height, const dtQueryFilter& filter) const {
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

    float Reach() const { return std::max(settings_.agentClimb * 2, kMinReach); }

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    NavMeshBuildSettings settings_;
    dtPolyRef polygons[kMaxPathPolygons];
    float corners[3 * kMaxPathPolygons];
};

NavMeshWorld& NavMeshWorld::Get() {
    static NavMeshWorld& s_World = [&]() -> NavMeshWorld& {
        NavMeshWorld& world = Immortal<NavMeshWorld>();
        World::On(World::Phase::Shutdown).Add([] {
            Get().m_Data.clear();
            Get().m_Links.clear();
            Get().m_Detour->Clear();
        });
        return world;
    }();
    return s_World;
}

NavMeshWorld::NavMeshWorld() : m_Detour(std::make_unique<Detour>()) {}

NavMeshWorld::~NavMeshWorld() = default;

void NavMeshWorld::Add(const Ref<NavMeshData>& data) {
    m_Data.push_back(data);
    m_IsStale = true;
}

void NavMeshWorld::Remove(const NavMeshData& data) {
    std::erase_if(m_Data, [&](const Ref<NavMeshData>& each) { return each.Get() == &data; });
    m_IsStale = true;
}

void NavMeshWorld::SetLink(const Link& link) {
    const auto found = std::ranges::find(m_Links, link.owner, &Link::owner);
    if (found == m_Links.end()) {
        m_Links.push_back(link);
    } else {
        *found = link;
    }
    m_IsStale = true;
}

void NavMeshWorld::RemoveLink(const OffMeshLink& owner) {
    if (std::erase_if(m_Links, [&](const Link& link) { return link.owner == &owner; })) {
        m_IsStale = true;
    }
}

bool NavMeshWorld::Prepare() {
    std::erase_if(m_Data, [](const Ref<NavMeshData>& data) { return !data; });
    if (m_IsStale) {
        m_IsStale = false;
        m_Detour->Clear();
        if (!m_Data.empty()) m_Detour->Build(*m_Data.back(), m_Links);
    }
    return m_Detour->query != nullptr;
}

const dtNavMesh* NavMeshWorld::GetDetourMesh() {
    return Prepare() ? m_Detour->mesh : nullptr;
}

bool NavMeshWorld::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    if (!IsFinite(source) || !IsFinite(target) || !Prepare()) return false;
    Detour& detour = *m_Detour;
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<std::uint16_t>(areaMask));
    const float reach = detour.Reach();
    const Found start = detour.Nearest(source, reach, reach, filter);
    const Found end = detour.Nearest(target, reach, reach, filter);
    if (!start.polygon || !end.polygon) return false;
    int count = 0;
    const dtStatus status =
        detour.query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &filter,
                               detour.polygons, &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    Vector3 goal = end.point;
    const bool isPartial = detour.polygons[count - 1] != end.polygon;
    if (isPartial) {
        detour.query->closestPointOnPoly(detour.polygons[count - 1], &end.point.x, &goal.x,
                                         nullptr);
    }
    int corners = 0;
    detour.query->findStraightPath(&start.point.x, &goal.x, detour.polygons, count, detour.corners,
                                   nullptr, nullptr, &corners, kMaxPathPolygons);
    std::vector<Vector3>& out = path.EditCorners();
    for (int i = 0; i < corners; ++i) out.push_back(FromDetour(detour.corners + 3 * i));
    path.Set(isPartial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete);
    return true;
}

bool NavMeshWorld::SamplePosition(Vector3 source, float maxDistance, int areaMask,
                                  NavMeshHit& hit) {
    hit = {};
    hit.position = {kInfinity, kInfinity, kInfinity};
    if (!IsFinite(source) || !(maxDistance >= 0) || !Prepare()) return false;
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<std::uint16_t>(areaMask));
    const float reach = std::min(maxDistance, kMaxReach);
    const Found found = m_Detour->Nearest(source, reach, reach, filter);
    const float distance = Vector3::Distance(found.point, source);
    if (!found.polygon || distance > maxDistance) return false;
    unsigned char area = 0;
    m_Detour->mesh->getPolyArea(found.polygon, &area);
    hit = {found.point, Vector3::Up(), distance, MaskOf(area), true};
    return true;
}

bool NavMeshWorld::Raycast(Vector3 source, Vector3 target, int areaMask, NavMeshHit& hit) {
    hit = {source, Vector3(), 0, 0, true};
    if (!IsFinite(source) || !IsFinite(target) || !Prepare()) return true;
    Detour& detour = *m_Detour;
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<std::uint16_t>(areaMask));
    const float reach = detour.Reach();
    const Found start = detour.Nearest(source, reach, reach, filter);
    if (!start.polygon) return true;
    float fraction = 0;
    float normal[3] = {};
    int count = 0;
    if (dtStatusFailed(detour.query->raycast(start.polygon, &start.point.x, &target.x, &filter,
                                             &fraction, normal, detour.polygons, &count,
                                             kMaxPathPolygons)) ||
        count == 0) {
        hit.position = start.point;
        return true;
    }
    const bool isStopped = fraction <= 1;
    Vector3 place = isStopped ? Vector3::Lerp(start.point, target, fraction) : target;
    const dtPolyRef last = detour.polygons[count - 1];
    float height = place.y;
    if (dtStatusSucceed(detour.query->getPolyHeight(last, &place.x, &height))) place.y = height;
    unsigned char area = 0;
    detour.mesh->getPolyArea(last, &area);
    hit = {place, isStopped ? FromDetour(normal) : Vector3(), Vector3::Distance(start.point, place),
           MaskOf(area), isStopped};
    return isStopped;
}

}  // namespace engine
