/*
 * Gives scripts static functions for casts and layer rules, each passed on to the one
 * `PhysicsWorld`, which does the work and keeps the state. A single cast lends the world its `hit`
 * as a list of one and reports whether it was filled; the others return a list of all hits.
 */
#include "engine/physics/Physics.h"

#include "engine/math/Scalar.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void Physics::Describe(TypeBuilder<Physics>& type) {
    // The values after a signature are the defaults of its last parameters, for scripts only: C++
    // callers pass every argument. The signatures leave out `hit`.
    type.Property<[] { return kAllLayers; }>("DefaultRaycastLayers")
        .Function<&Physics::Raycast>("Raycast(origin, direction, maxDistance, layerMask)",
                                     kInfinity, kAllLayers)
        .Function<&Physics::RaycastAlong>("Raycast(ray, maxDistance, layerMask)", kInfinity,
                                          kAllLayers)
        .Function<&Physics::RaycastAll>("RaycastAll(origin, direction, maxDistance, layerMask)",
                                        kInfinity, kAllLayers)
        .Function<&Physics::SphereCast>(
            "SphereCast(origin, radius, direction, maxDistance, layerMask)", kInfinity, kAllLayers)
        .Function<&Physics::SphereCastAll>(
            "SphereCastAll(origin, radius, direction, maxDistance, layerMask)", kInfinity,
            kAllLayers)
        .Function<&Physics::IgnoreLayerCollision>("IgnoreLayerCollision(layer1, layer2, ignore)",
                                                  true)
        .Function<&Physics::GetIgnoreLayerCollision>("GetIgnoreLayerCollision(layer1, layer2)");
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    // The world clears `hit` before it casts, so after a miss it holds an empty result and not the
    // previous one.
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, {&hit, 1}) > 0;
}

// It has its own name in C++ because `&Physics::Raycast` would be ambiguous between two overloads;
// scripts see both as `Raycast`.
bool Physics::RaycastAlong(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask) {
    return PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance, int layerMask) {
    // A radius of 0 is cast as 0.001, while one that is negative, NaN or above 1e6 meets nothing.
    return PhysicsWorld::Get().SphereCast(origin, radius, direction, maxDistance, layerMask,
                                          {&hit, 1}) > 0;
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance, int layerMask) {
    return PhysicsWorld::Get().SphereCastAll(origin, radius, direction, maxDistance, layerMask);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Set both ways round: for layers 2 and 5, bit 5 changes in the mask of layer 2 and bit 2 in
    // that of layer 5.
    PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Get().GetIgnoreLayerCollision(layer1, layer2);
}

}  // namespace engine
