#include "engine/navigation/NavMeshWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Immortal.h"
#include "engine/math/Scalar.h"
#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/world/World.h"

namespace engine {
namespace {

/// Points farther out are taken to be broken.
constexpr float kMaxReach = 1e5f;

using Found = DetourMesh::Found;

int MaskOf(int area) {
    return DetourMesh::MaskOf(area);
}

Vector3 FromDetour(const float* value) {
    return {value[0], value[1], value[2]};
}

bool IsFinite(Vector3 point) {
    return point.IsFinite() && std::abs(point.x) < kMaxReach && std::abs(point.y) < kMaxReach &&
           std::abs(point.z) < kMaxReach;
}

}  // namespace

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

NavMeshWorld::NavMeshWorld() : m_Detour(std::make_unique<DetourMesh>()) {}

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
    DetourMesh& detour = *m_Detour;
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
    DetourMesh& detour = *m_Detour;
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
