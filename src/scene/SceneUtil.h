#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Camera;
}

namespace xgame::XGame::Scene {

/// The floor, wall, navigation-mesh and camera-view queries of movement, bounds, head bars and
/// scripts, on the game's "Floor" and "Wall" layers and with its fixed cast heights and lengths.
/// Vectors pass as separate numbers where scripts call often: the first coordinate is the result,
/// the others follow. A miss gives 0, the zero vector, the given point, -1, false or nil, never an
/// error. Main thread only: the scratch fields are shared.
class SceneUtil {
public:
    using Vector3 = engine::Vector3;

    static void Describe(engine::TypeBuilder<SceneUtil>& type);

    /// Bit of the layer named so; an unknown name gives bit 31.
    static int LayerMask(const std::string& layerName);
    /// Of the layer "Floor", from the layers' names when first asked for.
    static int FloorLayer();
    /// Of the layer "Wall", likewise.
    static int WallLayer();

    // Straight down onto the floor.
    static bool RayRaycaset(const engine::Ray& ray, float maxDis, engine::RaycastHit& hit);
    /// From a height of 1000; with `bPlan` a ball of radius 1 also finds edges a ray slips past.
    static float GetTerrainHeight(float x, float z, bool bPlan);
    static float GetFloorHeight(float x, float y, float z);
    /// With a ball of radius 0.5.
    static float GetFloorHeight2(float x, float y, float z);
    static Vector3 GetFloorPoint(float x, float z, int maxY, int layerMask);
    static float GetPointHeight(float x, float z, int maxY, const std::string& layerName);
    /// A floor point by ray, else by a ball of radius 2.5, else (x, 0, z).
    static float GetSuperFloorHeight(float x, float z, int maxY, const std::string& layerName,
                                     float& fy, float& fz);
    /// The floor's height, else the navigation mesh's within 1 of height 0.
    static float GetNavMeshHeight(float x, float z);

    // Along a direction, against walls.
    /// 1 for a wall ahead, else 2 for floor below, else 0.
    static float CrashWallTest(float beginX, float beginY, float beginZ, float dirX, float dirY,
                               float dirZ, float maxDistance);
    static float WallRaycast(float beginX, float beginY, float beginZ, float dirX, float dirY,
                             float dirZ, float& y, float& z, float maxdis);
    static bool CrashWallEx2(Vector3 start, Vector3 dir, float dis);
    static bool CrashWallEx(Vector3& hitPoint, Vector3 position, Vector3 dir, float maxdis);

    // On the navigation mesh.
    /// Tries again from the nearest point of the mesh within 3 of the source; nil when both fail.
    static std::shared_ptr<engine::NavMeshPath> FindNavMeshPath(Vector3 sourcePos,
                                                                Vector3 targetPos);
    /// The point itself when the mesh has none near enough.
    static Vector3 NavMeshSamplePosition(float x, float y, float z, float maxDistance,
                                         int areaMask);
    /// A partial path passes when it ends within `offsetDis` of the destination. An invalid one
    /// passes too, for any `offsetDis` of 0 or more: movement relies on that.
    static bool PathUnimpeded(float sx, float sy, float sz, float dx, float dy, float dz,
                              float offsetDis);
    static engine::NavMeshHit NavMeshRaycast(float sx, float sy, float sz, float ex, float ey,
                                             float ez, int areaMask);
    /// Where the ray stops short of the end, else the zero point.
    static float NavMeshRaycast2(float sx, float sy, float sz, float ex, float ey, float ez,
                                 float& y, float& z);
    /// The area bit of the mesh within 5 of the point, or -1.
    static int GetPointNavArea(float x, float y, float z);

    // In a camera's view.
    /// In front of the camera and within its viewport; false without a camera.
    static bool IsInSceneView(const engine::Ref<engine::Camera>& camera, Vector3 worldPos);
    /// Between the clip planes and within `rect` of the viewport.
    static bool IsAPointInACamera(const engine::Camera& cam, Vector3 wordPos);

    /// Scratch of the last query.
    static inline Vector3 s_Point1;
    static inline Vector3 s_Point2;
    static inline Vector3 s_Dir;
    static inline engine::Ray s_Ray;
    /// The navigation areas that the queries without a mask use.
    static inline int s_AreaMask = -1;
    /// The part of the viewport that `IsAPointInACamera` accepts.
    static inline engine::Rect s_Rect{0, 0, 1, 1};

private:
    static bool CastDown(Vector3 origin, float length, int mask, engine::RaycastHit& hit);
    static bool BallDown(Vector3 origin, float radius, float length, int mask,
                         engine::RaycastHit& hit);
};

}  // namespace xgame::XGame::Scene
