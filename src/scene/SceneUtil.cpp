/*
 * Answers floor, wall, path and visibility questions by turning them into physics casts,
 * navigation-mesh lookups and camera projections. The floor heights go through `CastDown` or
 * `BallDown`, and the layer masks come from `LayerMask`. Many queries put their input into the
 * static scratch fields, so what those hold lasts until the next such query. A miss is often
 * reported as an ordinary value such as 0 or the zero vector, which a hit exactly there gives as
 * well.
 */
#include "scene/SceneUtil.h"

#include "engine/base/Numbers.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"
#include "engine/world/Transform.h"

namespace xgame::XGame::Scene {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Physics;
using engine::RaycastHit;

namespace {

// Keeps the shift count between 0 and 31: 8 stays 8, and -1 becomes 31.
constexpr int kLayerBits = 31;
constexpr float kTerrainTop = 1000;
// Ten more than the start height, so the cast ends at height -10 and still finds floors slightly
// below zero.
constexpr float kTerrainDepth = 1010;
constexpr float kTerrainBall = 1;
constexpr float kFloorDepth = 100;
constexpr float kFloorBall = 0.5f;
constexpr int kBelowFloor = 10;
constexpr float kSuperFloorBall = 2.5f;
constexpr int kNavMeshTop = 1500;
constexpr float kNavMeshReach = 1;
constexpr float kWallFloorBall = 0.5f;
constexpr float kPathRetryReach = 3;
constexpr float kAreaReach = 5;

constexpr float kHitWall = 1;
constexpr float kOverFloor = 2;
constexpr float kNoContact = 0;

}  // namespace

// The signature strings name what a script passes, so output parameters such as `hit`, `fy`, `fz`
// and `hitPoint` are left out. `s_Ray` is shared with scripts as `ray`, and `GetSuperFloorHeight`
// may overwrite it.
void SceneUtil::Describe(engine::TypeBuilder<SceneUtil>& type) {
    type.Field<&SceneUtil::s_Ray>("ray")
        .Function<&RayRaycaset>("RayRaycaset(ray, maxDis)")
        .Function<&GetTerrainHeight>("GetTerrainHeight(x, z, bPlan)")
        .Function<&GetFloorHeight>("GetFloorHeight(x, y, z)")
        .Function<&GetFloorHeight2>("GetFloorHeight2(x, y, z)")
        .Function<&GetFloorPoint>("GetFloorPoint(x, z, maxY, layerMask)")
        .Function<&GetPointHeight>("GetPointHeight(x, z, maxY, layerName)")
        .Function<&GetSuperFloorHeight>("GetSuperFloorHeight(x, z, maxY, layerName)")
        .Function<&GetNavMeshHeight>("GetNavMeshHeight(x, z)")
        .Function<&CrashWallTest>(
            "CrashWallTest(beginX, beginY, beginZ, dirX, dirY, dirZ, maxDistance)")
        .Function<&WallRaycast>("WallRaycast(beginX, beginY, beginZ, dirX, dirY, dirZ, maxdis)")
        .Function<&CrashWallEx2>("CrashWallEx2(start, dir, dis)")
        .Function<&CrashWallEx>("CrashWallEx(position, dir, maxdis)")
        .Function<&FindNavMeshPath>("FindNavMeshPath(sourcePos, targetPos)")
        .Function<&NavMeshSamplePosition>("NavMeshSamplePosition(x, y, z, maxDistance, areaMask)")
        .Function<&PathUnimpeded>("PathUnimpeded(sx, sy, sz, dx, dy, dz, offsetDis)")
        .Function<&NavMeshRaycast>("NavMeshRaycast(sx, sy, sz, ex, ey, ez, areaMask)")
        .Function<&NavMeshRaycast2>("NavMeshRaycast2(sx, sy, sz, ex, ey, ez)")
        .Function<&GetPointNavArea>("GetPointNavArea(x, y, z)")
        .Function<&IsInSceneView>("IsInSceneView(camera, worldPos)")
        .Function<&IsAPointInACamera>("IsAPointInACamera(cam, wordPos)");
}

int SceneUtil::LayerMask(const std::string& layerName) {
    // An unknown name is layer -1, whose bit the shift's count wraps to 31.
    return engine::ShiftLeft(1, engine::Layers::Find(layerName) & kLayerBits);
}

int SceneUtil::FloorLayer() {
    // Set once, on the first call, and kept for the rest of the run. If the layer's name is not
    // known by then, the mask of an unknown name stays.
    static const int s_Mask = LayerMask("Floor");
    return s_Mask;
}

int SceneUtil::WallLayer() {
    static const int s_Mask = LayerMask("Wall");
    return s_Mask;
}

bool SceneUtil::CastDown(Vector3 origin, float length, int mask, RaycastHit& hit) {
    s_Point1 = origin;
    s_Point2 = Vector3::Down();
    return Physics::Raycast(s_Point1, s_Point2, hit, length, mask);
}

// The contact point of a ball may lie up to `radius` to the side of the vertical through `origin`,
// so a caller that reads more than the height must not assume the x and z it passed in.
bool SceneUtil::BallDown(Vector3 origin, float radius, float length, int mask, RaycastHit& hit) {
    s_Point1 = origin;
    s_Point2 = Vector3::Down();
    return Physics::SphereCast(s_Point1, radius, s_Point2, hit, length, mask);
}

bool SceneUtil::RayRaycaset(const engine::Ray& ray, float maxDis, RaycastHit& hit) {
    return Physics::RaycastAlong(ray, hit, maxDis, FloorLayer());
}

float SceneUtil::GetTerrainHeight(float x, float z, bool bPlan) {
    RaycastHit hit;
    const Vector3 top(x, kTerrainTop, z);
    if (CastDown(top, kTerrainDepth, FloorLayer(), hit)) return hit.point.y;
    if (bPlan && BallDown(top, kTerrainBall, kTerrainDepth, FloorLayer(), hit)) return hit.point.y;
    return 0;
}

float SceneUtil::GetFloorHeight(float x, float y, float z) {
    RaycastHit hit;
    // The cast starts at `y`, so floors above it are ignored: from 30 it covers the heights down
    // to -70.
    return CastDown({x, y, z}, kFloorDepth, FloorLayer(), hit) ? hit.point.y : 0;
}

float SceneUtil::GetFloorHeight2(float x, float y, float z) {
    RaycastHit hit;
    return BallDown({x, y, z}, kFloorBall, kFloorDepth, FloorLayer(), hit) ? hit.point.y : 0;
}

engine::Vector3 SceneUtil::GetFloorPoint(float x, float z, int maxY, int layerMask) {
    RaycastHit hit;
    const auto top = static_cast<float>(maxY);
    // The length grows with `maxY`, so the ray ends at -10: from 50 it is 60 long. `maxY` has to
    // be above -10 for a positive length.
    return CastDown({x, top, z}, top + kBelowFloor, layerMask, hit) ? hit.point : Vector3();
}

float SceneUtil::GetPointHeight(float x, float z, int maxY, const std::string& layerName) {
    return GetFloorPoint(x, z, maxY, LayerMask(layerName)).y;
}

float SceneUtil::GetSuperFloorHeight(float x, float z, int maxY, const std::string& layerName,
                                     float& fy, float& fz) {
    const int mask = LayerMask(layerName);
    const auto top = static_cast<float>(maxY);
    Vector3 point = GetFloorPoint(x, z, maxY, mask);
    if (point == Vector3()) {
        s_Ray = engine::Ray({x, top, z}, Vector3::Down());
        RaycastHit hit;
        // The result is not read; a point still at zero after the cast selects (x, 0, z). The
        // length is twice the start height, so from 50 the ball's centre travels down to -50. The
        // ball may touch beside the vertical, so x and z can differ from those passed in.
        Physics::SphereCast(s_Ray.origin, kSuperFloorBall, s_Ray.direction, hit, 2 * top, mask);
        point = hit.point != Vector3() ? hit.point : Vector3(x, 0, z);
    }
    fy = point.y;
    fz = point.z;
    return point.x;
}

float SceneUtil::GetNavMeshHeight(float x, float z) {
    // A height of 0 counts as no floor here, so a floor exactly at 0 also leads to the mesh
    // lookup.
    if (const float height = GetPointHeight(x, z, kNavMeshTop, "Floor"); height != 0) return height;
    NavMeshHit hit;
    return NavMesh::SamplePosition({x, 0, z}, hit, kNavMeshReach, NavMesh::kAllAreas)
               ? hit.position.y
               : 0;
}

float SceneUtil::CrashWallTest(float beginX, float beginY, float beginZ, float dirX, float dirY,
                               float dirZ, float maxDistance) {
    s_Point1 = {beginX, beginY, beginZ};
    s_Point2 = {dirX, dirY, dirZ};
    RaycastHit hit;
    if (Physics::Raycast(s_Point1, s_Point2, hit, maxDistance, WallLayer())) return kHitWall;
    const Vector3 begin = s_Point1;
    // Reached when no wall was hit, so a wall takes priority. The ball drops from the start point,
    // not from the end of the wall ray, and `maxDistance` is its length too: with 2, it looks for
    // a wall within 2 ahead, then drops the ball by 2.
    if (BallDown(begin, kWallFloorBall, maxDistance, FloorLayer(), hit)) return kOverFloor;
    return kNoContact;
}

float SceneUtil::WallRaycast(float beginX, float beginY, float beginZ, float dirX, float dirY,
                             float dirZ, float& y, float& z, float maxdis) {
    s_Point1 = {beginX, beginY, beginZ};
    s_Dir = {dirX, dirY, dirZ};
    RaycastHit hit;
    const Vector3 point =
        Physics::Raycast(s_Point1, s_Dir, hit, maxdis, WallLayer()) ? hit.point : Vector3();
    y = point.y;
    z = point.z;
    return point.x;
}

bool SceneUtil::CrashWallEx2(Vector3 start, Vector3 dir, float dis) {
    RaycastHit hit;
    return Physics::Raycast(start, dir, hit, dis, WallLayer());
}

bool SceneUtil::CrashWallEx(Vector3& hitPoint, Vector3 position, Vector3 dir, float maxdis) {
    RaycastHit hit;
    const bool hitWall = Physics::Raycast(position, dir, hit, maxdis, WallLayer());
    hitPoint = hitWall ? hit.point : Vector3();
    return hitWall;
}

std::shared_ptr<NavMeshPath> SceneUtil::FindNavMeshPath(Vector3 sourcePos, Vector3 targetPos) {
    auto path = std::make_shared<NavMeshPath>();
    const auto found = [&] {
        // Reads the path's present state, so it serves both attempts. A partial path is accepted,
        // so the last corner may lie short of `targetPos`.
        return path->GetStatus() != NavMeshPathStatus::PathInvalid && !path->GetCorners().empty();
    };
    NavMesh::CalculatePath(sourcePos, targetPos, s_AreaMask, *path);
    if (found()) return path;
    NavMeshHit nearest;
    // Moves the source alone; the target stays as given. When no mesh point is near, the second
    // attempt repeats the first with the same points.
    if (NavMesh::SamplePosition(sourcePos, nearest, kPathRetryReach, NavMesh::kAllAreas)) {
        sourcePos = nearest.position;
    }
    NavMesh::CalculatePath(sourcePos, targetPos, s_AreaMask, *path);
    return found() ? path : nullptr;
}

engine::Vector3 SceneUtil::NavMeshSamplePosition(float x, float y, float z, float maxDistance,
                                                 int areaMask) {
    s_Point1 = {x, y, z};
    NavMeshHit hit;
    return NavMesh::SamplePosition(s_Point1, hit, maxDistance, areaMask) ? hit.position : s_Point1;
}

bool SceneUtil::PathUnimpeded(float sx, float sy, float sz, float dx, float dy, float dz,
                              float offsetDis) {
    s_Point1 = {sx, sy, sz};
    s_Point2 = {dx, dy, dz};
    NavMeshPath path;
    NavMesh::CalculatePath(s_Point1, s_Point2, s_AreaMask, path);
    if (path.GetStatus() == NavMeshPathStatus::PathComplete) return true;
    const bool partial =
        path.GetStatus() == NavMeshPathStatus::PathPartial && !path.GetCorners().empty();
    // With destination (10, 0, 0) and a partial path ending at (8, 0, 0), the distance is 2: an
    // `offsetDis` of 2 passes and 1 fails. Without such a path the destination stands in for the
    // end, which makes the distance 0.
    const Vector3 reached = partial ? path.GetCorners().back() : s_Point2;
    return Vector3::Distance(reached, s_Point2) <= offsetDis;
}

NavMeshHit SceneUtil::NavMeshRaycast(float sx, float sy, float sz, float ex, float ey, float ez,
                                     int areaMask) {
    s_Point1 = {sx, sy, sz};
    s_Point2 = {ex, ey, ez};
    NavMeshHit hit;
    NavMesh::Raycast(s_Point1, s_Point2, hit, areaMask);
    return hit;
}

float SceneUtil::NavMeshRaycast2(float sx, float sy, float sz, float ex, float ey, float ez,
                                 float& y, float& z) {
    s_Point1 = {sx, sy, sz};
    s_Point2 = {ex, ey, ez};
    NavMeshHit hit;
    const Vector3 stop =
        NavMesh::Raycast(s_Point1, s_Point2, hit, s_AreaMask) ? hit.position : Vector3();
    y = stop.y;
    z = stop.z;
    return stop.x;
}

int SceneUtil::GetPointNavArea(float x, float y, float z) {
    s_Point1 = {x, y, z};
    NavMeshHit hit;
    return NavMesh::SamplePosition(s_Point1, hit, kAreaReach, s_AreaMask) ? hit.mask : -1;
}

bool SceneUtil::IsInSceneView(const engine::Ref<engine::Camera>& camera, Vector3 worldPos) {
    if (!camera) return false;
    const engine::Transform& eye = camera->GetTransform();
    const Vector3 toPoint = (worldPos - eye.GetPosition()).Normalized();
    // Has to accompany the viewport test, because a point behind the camera can project to
    // coordinates between 0 and 1. A point exactly to the side gives 0 and is rejected.
    if (Vector3::Dot(eye.GetForward(), toPoint) <= 0) return false;
    const Vector3 viewport = camera->WorldToViewportPoint(worldPos);
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

bool SceneUtil::IsAPointInACamera(const engine::Camera& cam, Vector3 wordPos) {
    const Vector3 viewport = cam.WorldToViewportPoint(wordPos);
    // The depth `viewport.z` is held between the clip planes, a limit that `IsInSceneView` does
    // not set. `s_Rect` is a changeable static, so the accepted part of the viewport can be
    // altered at run time for later calls.
    return viewport.z >= cam.nearPlane && viewport.z <= cam.farPlane &&
           s_Rect.Contains({viewport.x, viewport.y});
}

}  // namespace xgame::XGame::Scene
