#pragma once

#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/script/Describable.h"

namespace engine {

/// The casts that scripts make, and the layers that pass through each other. A cast normalises its
/// direction, sees nodes moved earlier in the frame, and passes over colliders that it starts in.
/// A zero or non-finite direction, origin or length meets nothing.
class Physics {
public:
    static constexpr int kAllLayers = -1;

    static void Describe(TypeBuilder<Physics>& type);

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                        int layerMask);
    static bool RaycastAlong(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
    /// Nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                              int layerMask);
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance, int layerMask);
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance, int layerMask);

    /// Controllers on these layers pass through each other and meet no triggers of the other.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine
