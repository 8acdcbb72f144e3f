#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"

namespace engine {

class Camera;
class Transform;

/// Between screen pixels and rectangles. `camera` is a canvas's event camera: null for an overlay.
class ScreenSpace {
public:
    static void Describe(TypeBuilder<ScreenSpace>& type);

    /// The point of the rectangle's plane that lies under a screen point, inside the rectangle or
    /// not; nothing when the plane is not hit.
    static std::optional<Vector3> ToWorldPoint(const Transform& rectangle, Vector2 screenPoint,
                                               const Ref<Camera>& camera);
    static std::optional<Vector2> ToLocalPoint(const Transform& rectangle, Vector2 screenPoint,
                                               const Ref<Camera>& camera);

    static bool Contains(const Transform& rectangle, Vector2 screenPoint,
                         const Ref<Camera>& camera);

    static Vector2 FromWorldPoint(Vector3 worldPoint, const Ref<Camera>& camera);
};

}  // namespace engine
