#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"

namespace engine {

class Collider;
class Transform;

/// Where a cast met a collider. An empty one has no collider and distance 0.
struct RaycastHit {
    static void Describe(TypeBuilder<RaycastHit>& type);

    Transform* GetTransform() const;

    Vector3 point;
    /// Faces the cast.
    Vector3 normal;
    float distance = 0;
    Ref<Collider> collider;
};

}  // namespace engine
