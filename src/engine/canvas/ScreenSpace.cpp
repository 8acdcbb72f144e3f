/*
 * Converts between screen points and rectangles by crossing a line through the screen point with
 * the rectangle's plane. Contains builds on ToLocalPoint and that on ToWorldPoint, so a missed
 * plane travels up as no value and ends as false. Without a camera, world x and y are taken as
 * screen pixels.
 */
#include "engine/canvas/ScreenSpace.h"

#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace engine {

void ScreenSpace::Describe(TypeBuilder<ScreenSpace>& type) {
    type.Function<&ScreenSpace::ToWorldPoint>("ToWorldPoint(rectangle, screenPoint, camera)",
                                              Ref<Camera>())
        .Function<&ScreenSpace::ToLocalPoint>("ToLocalPoint(rectangle, screenPoint, camera)",
                                              Ref<Camera>())
        .Function<&ScreenSpace::Contains>("Contains(rectangle, screenPoint, camera)", Ref<Camera>())
        .Function<&ScreenSpace::FromWorldPoint>("FromWorldPoint(worldPoint, camera)",
                                                Ref<Camera>());
}

std::optional<Vector3> ScreenSpace::ToWorldPoint(const Transform& rectangle, Vector2 screenPoint,
                                                 const Ref<Camera>& camera) {
    const Vector3 origin = rectangle.GetPosition();
    const Vector3 normal = rectangle.GetForward();
    if (!camera) {
        // An overlay has no eye, so the plane is hit in front of the screen and behind it alike.
        const Vector3 point(screenPoint);
        // The plane is edge-on to the line along z, and the division below would be by 0.
        if (normal.z == 0) return std::nullopt;
        // With a plane at z = 10 and a normal of (0, 0, 1), the point (5, 5, 0) moves by 10 / 1 to
        // (5, 5, 10).
        return point + Vector3::Forward() * (Vector3::Dot(origin - point, normal) / normal.z);
    }
    const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint));
    const std::optional<float> distance = ray.DistanceToPlane(origin, normal);
    return distance ? std::optional(ray.GetPoint(*distance)) : std::nullopt;
}

std::optional<Vector2> ScreenSpace::ToLocalPoint(const Transform& rectangle, Vector2 screenPoint,
                                                 const Ref<Camera>& camera) {
    const std::optional<Vector3> point = ToWorldPoint(rectangle, screenPoint, camera);
    if (!point) return std::nullopt;

    // Solved in the plane alone, because flat things are often given a z scale of 0.
    const Matrix4 toWorld = rectangle.GetLocalToWorld();
    const Vector3 x = toWorld.columns[0].XYZ();
    const Vector3 y = toWorld.columns[1].XYZ();
    // The offset is a * x + b * y. Crossing it with y leaves a times the normal, and crossing x
    // with it leaves b times the normal, so dividing by the squared length yields a and b. For x =
    // (2, 0, 0), y = (0, 1, 0) and offset (6, 3, 0), both are 12 / 4 = 3.
    const Vector3 normal = Vector3::Cross(x, y);
    const Vector3 offset = *point - toWorld.GetPosition();
    const Vector2 local = Vector2(Vector3::Dot(Vector3::Cross(offset, y), normal),
                                  Vector3::Dot(Vector3::Cross(x, offset), normal)) /
                          normal.LengthSquared();
    // An x or y scale of 0 makes the normal zero, and the division then gives no finite result.
    return local.IsFinite() ? std::optional(local) : std::nullopt;
}

bool ScreenSpace::Contains(const Transform& rectangle, Vector2 screenPoint,
                           const Ref<Camera>& camera) {
    const std::optional<Vector2> point = ToLocalPoint(rectangle, screenPoint, camera);
    return point && rectangle.GetRect().Contains(*point);
}

Vector2 ScreenSpace::FromWorldPoint(Vector3 worldPoint, const Ref<Camera>& camera) {
    return (camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint).XY();
}

}  // namespace engine
