/*
 * Holds the loaded navigation meshes and the off-mesh links, and answers path, nearest-point and
 * ray queries on them through Detour. Changes are only noted when they come: Add stores an unbuilt
 * mesh, while SetLink and RemoveLink record the ends that were touched. A query with usable input
 * first runs Prepare, which does the pending baking, and then SearchFrom, which offers the meshes
 * in turn to the query's own lambda. The lambda's result decides whether the next mesh is tried.
 */
#include "engine/navigation/NavMeshWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "engine/base/Immortal.h"
#include "engine/math/Scalar.h"
#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/world/World.h"

namespace engine {
namespace {

/// Points farther out are taken to be broken.
constexpr float kMaxReach = 1e5f;
/// Ends of changed links that are kept for the next query, which bakes their tiles.
constexpr std::size_t kMaxTouched = 256;

using Found = DetourMesh::Found;

int MaskOf(int area) {
    return DetourMesh::MaskOf(area);
}

Vector3 FromDetour(const float* value) {
    return {value[0], value[1], value[2]};
}

/// Areas outside the mask are left out; every area costs its length.
dtQueryFilter FilterOf(int areaMask) {
    dtQueryFilter filter;
    // The cast keeps the low 16 bits, enough for areas 0 to 15; a mask of -1 becomes 0xFFFF, with
    // all of them set.
    filter.setIncludeFlags(static_cast<std::uint16_t>(areaMask));
    return filter;
}

// Stricter than a test for NaN and infinity: a coordinate of 99999 passes, one of 100000 does not.
bool IsFinite(Vector3 point) {
    return point.IsFinite() && std::abs(point.x) < kMaxReach && std::abs(point.y) < kMaxReach &&
           std::abs(point.z) < kMaxReach;
}

}  // namespace

NavMeshWorld& NavMeshWorld::Get() {
    // The initializer runs on the first call only, so the shutdown handler is added once.
    static NavMeshWorld& s_World = [&]() -> NavMeshWorld& {
        NavMeshWorld& world = Immortal<NavMeshWorld>();
        World::On(World::Phase::Shutdown).Add([] {
            Get().m_Meshes.clear();
            Get().m_Links.clear();
            Get().m_Touched.clear();
            Get().m_IsAllTouched = false;
        });
        return world;
    }();
    return s_World;
}

// This and the destructor are defined here because the unique_ptr in Mesh needs the complete
// DetourMesh to delete it, and the header only declares that class.
NavMeshWorld::NavMeshWorld() = default;

NavMeshWorld::~NavMeshWorld() = default;

// Baking waits for Prepare. Data added twice gets two entries, and Remove takes out one at a time,
// the latest first.
void NavMeshWorld::Add(const Ref<NavMeshData>& data) {
    m_Meshes.push_back({data, std::make_unique<DetourMesh>()});
}

void NavMeshWorld::Remove(const NavMeshData& data) {
    const auto found = std::ranges::find_if(
        m_Meshes | std::views::reverse, [&](const Mesh& mesh) { return mesh.data.Get() == &data; });
    // A reverse iterator's base lies one past its element, hence the step: for a match at index 2
    // of three, found.base() is the end and next(found).base() is index 2.
    if (found != m_Meshes.rend()) m_Meshes.erase(std::next(found).base());
}

void NavMeshWorld::SetLink(const Link& link) {
    const auto found = std::ranges::find(m_Links, link.owner, &Link::owner);
    if (found == m_Links.end()) {
        m_Links.push_back(link);
    } else if (*found != link) {
        // The old ends are touched before they are overwritten, because the link has to vanish
        // from the tiles it leaves; the new ends follow below. An unchanged link touches nothing
        // and costs no baking.
        Touch(*found);
        *found = link;
    } else {
        return;
    }
    Touch(link);
}

void NavMeshWorld::RemoveLink(const OffMeshLink& owner) {
    const auto found = std::ranges::find(m_Links, &owner, &Link::owner);
    if (found == m_Links.end()) return;
    // Must come before the erase, which ends the life of the link that is read here.
    Touch(*found);
    m_Links.erase(found);
}

void NavMeshWorld::Touch(const Link& link) {
    // With no mesh built there is nothing to bake anew, as the first build takes all of m_Links
    // anyway.
    if (m_IsAllTouched || std::ranges::none_of(m_Meshes, &Mesh::isBuilt)) return;
    // Links that move from frame to frame with no query between bake everything once instead.
    if (m_Touched.size() >= kMaxTouched) {
        // Each call adds two points, so 128 calls fill the list and the next one sets the flag.
        m_IsAllTouched = true;
        return m_Touched.clear();
    }
    m_Touched.push_back(link.start);
    m_Touched.push_back(link.end);
}

bool NavMeshWorld::Prepare() {
    std::erase_if(m_Meshes, [](const Mesh& mesh) { return !mesh.data; });
    bool hasQuery = false;
    for (Mesh& mesh : m_Meshes) {
        DetourMesh& detour = *mesh.detour;
        if (!mesh.isBuilt || m_IsAllTouched) {
            detour.Build(*mesh.data, m_Links);
            // Set whether or not Build left a query, so a mesh that cannot be searched is not
            // built again at each call; SearchFrom passes it over.
            mesh.isBuilt = true;
        } else {
            for (std::size_t i = 0; i < m_Touched.size(); ++i) {
                const DetourMesh::TileIndex tile = detour.TileAt(m_Touched[i]);
                const auto isTile = [&](Vector3 end) { return detour.TileAt(end) == tile; };
                // Bakes a tile only for the first point that lies in it: points in tiles A, B, A
                // cause two bakes, not three.
                if (std::none_of(m_Touched.begin(), m_Touched.begin() + i, isTile)) {
                    detour.RebuildTile(*mesh.data, tile, m_Links);
                }
            }
        }
        hasQuery = hasQuery || detour.query;
    }
    // Cleared only after the loop, since each mesh maps the same points to tiles of its own.
    m_Touched.clear();
    m_IsAllTouched = false;
    return hasQuery;
}

template <class Search>
bool NavMeshWorld::SearchFrom(Vector3 point, Search&& search) {
    // Two passes, each from the latest mesh to the earliest. If A, B and C were added in that
    // order and only A is under the point, the order is A, C, B.
    for (const bool isUnder : {true, false}) {
        for (const Mesh& mesh : m_Meshes | std::views::reverse) {
            DetourMesh& detour = *mesh.detour;
            if (detour.query && detour.IsUnder(point) == isUnder && search(detour)) return true;
        }
    }
    return false;
}

const dtNavMesh* NavMeshWorld::GetDetourMesh(const NavMeshData& data) {
    Prepare();
    const auto found =
        std::ranges::find_if(m_Meshes, [&](const Mesh& mesh) { return mesh.data.Get() == &data; });
    return found == m_Meshes.end() ? nullptr : found->detour->mesh;
}

bool NavMeshWorld::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    // Cleared ahead of the checks, so a false return leaves the path empty and invalid.
    path.ClearCorners();
    if (!IsFinite(source) || !IsFinite(target) || !Prepare()) return false;
    const dtQueryFilter filter = FilterOf(areaMask);
    // Meshes do not join: the path runs on the first that holds both ends.
    return SearchFrom(source, [&](DetourMesh& detour) {
        const float reach = detour.Reach();
        const Found start = detour.Nearest(source, reach, reach, filter);
        const Found end = start.polygon ? detour.Nearest(target, reach, reach, filter) : Found();
        if (!end.polygon) return false;
        int count = 0;
        const dtStatus status =
            detour.query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x,
                                   &filter, detour.polygons, &count, kMaxPathPolygons);
        if (dtStatusFailed(status) || count == 0) return false;
        Vector3 goal = end.point;
        // Where the target cannot be reached, Detour's path ends at the polygon nearest to it, so
        // the last polygon is not the target's. The goal then moves to the closest point on that
        // last polygon, or the corners would lead beyond the path.
        const bool isPartial = detour.polygons[count - 1] != end.polygon;
        if (isPartial) {
            detour.query->closestPointOnPoly(detour.polygons[count - 1], &end.point.x, &goal.x,
                                             nullptr);
        }
        int corners = 0;
        detour.query->findStraightPath(&start.point.x, &goal.x, detour.polygons, count,
                                       detour.corners, nullptr, nullptr, &corners,
                                       kMaxPathPolygons);
        std::vector<Vector3>& out = path.EditCorners();
        for (int i = 0; i < corners; ++i) out.push_back(FromDetour(detour.corners + 3 * i));
        path.Set(isPartial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete);
        return true;
    });
}

bool NavMeshWorld::SamplePosition(Vector3 source, float maxDistance, int areaMask,
                                  NavMeshHit& hit) {
    hit = {};
    // The infinite position stays when nothing is found.
    hit.position = {kInfinity, kInfinity, kInfinity};
    // Written as a negated comparison so that a NaN distance is refused too.
    if (!IsFinite(source) || !(maxDistance >= 0) || !Prepare()) return false;
    const dtQueryFilter filter = FilterOf(areaMask);
    const float reach = std::min(maxDistance, kMaxReach);
    SearchFrom(source, [&](DetourMesh& detour) {
        const Found found = detour.Nearest(source, reach, reach, filter);
        const float distance = Vector3::Distance(found.point, source);
        // The lambda never returns true, so all searchable meshes are visited and the nearest find
        // is kept; on a tie the mesh searched first wins.
        if (!found.polygon || distance > maxDistance || (hit.hit && distance >= hit.distance)) {
            return false;
        }
        unsigned char area = 0;
        detour.mesh->getPolyArea(found.polygon, &area);
        hit = {found.point, Vector3::Up(), distance, MaskOf(area), true};
        return false;
    });
    return hit.hit;
}

bool NavMeshWorld::Raycast(Vector3 source, Vector3 target, int areaMask, NavMeshHit& hit) {
    // Starts out as a ray stopped at its source, which is the answer for broken points, no mesh or
    // no start polygon.
    hit = {source, Vector3(), 0, 0, true};
    if (!IsFinite(source) || !IsFinite(target) || !Prepare()) return true;
    const dtQueryFilter filter = FilterOf(areaMask);
    SearchFrom(source, [&](DetourMesh& detour) {
        const float reach = detour.Reach();
        const Found start = detour.Nearest(source, reach, reach, filter);
        if (!start.polygon) return false;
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
        // Detour gives a huge fraction when no wall was met. From x = 0 to x = 8, a fraction of
        // 0.25 stops the ray at x = 2.
        const bool isStopped = fraction <= 1;
        Vector3 place = isStopped ? Vector3::Lerp(start.point, target, fraction) : target;
        const dtPolyRef last = detour.polygons[count - 1];
        float height = place.y;
        // The ray runs over the ground plane, so the height comes from the last polygon; if that
        // fails, the interpolated one stays.
        if (dtStatusSucceed(detour.query->getPolyHeight(last, &place.x, &height))) {
            place.y = height;
        }
        unsigned char area = 0;
        detour.mesh->getPolyArea(last, &area);
        hit = {place, isStopped ? FromDetour(normal) : Vector3(),
               Vector3::Distance(start.point, place), MaskOf(area), isStopped};
        return true;
    });
    return hit.hit;
}

}  // namespace engine
