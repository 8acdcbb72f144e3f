/*
 * Turns a collider's unscaled shape and its node's transform into a Bullet object that the world
 * can query. `Place` works out the world centre, rebuilds the shape only when it is stale or the
 * scale differs, and tells the caller which of these happened. The shapes are owned here while
 * Bullet holds plain pointers to them, so the order in which they are let go matters.
 */
#include "engine/physics/ColliderBody.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

btVector3 ToBullet(Vector3 value) {
    return {value.x, value.y, value.z};
}

Vector3 Abs(Vector3 value) {
    return {std::abs(value.x), std::abs(value.y), std::abs(value.z)};
}

// A size of -2 becomes 2 and a size of 0 becomes 0.001, so a flat box keeps some thickness.
float Extent(float value) {
    return std::clamp(std::abs(value), ColliderBody::kMinExtent, ColliderBody::kMaxCoordinate);
}

bool IsInWorld(Vector3 point) {
    return point.IsFinite() && std::abs(point.x) < ColliderBody::kMaxCoordinate &&
           std::abs(point.y) < ColliderBody::kMaxCoordinate &&
           std::abs(point.z) < ColliderBody::kMaxCoordinate;
}

std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height, int direction) {
    // Bullet's capsule height leaves out the round ends: height 2 with radius 0.5 gives a cylinder
    // of 1, and any height up to 1 gives 0, which is a sphere.
    const float cylinder = std::max(height - 2 * radius, 0.0f);
    if (direction == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

}  // namespace

ColliderBody::ColliderBody(Collider& owner) : owner(owner) {
    object.setUserPointer(&owner);
}

void ColliderBody::Invalidate() {
    m_IsStale = true;
}

ColliderBody::Placement ColliderBody::Place() {
    const Transform& transform = owner.GetTransform();
    const Vector3 scale = Abs(transform.GetWorldScale());
    const ColliderShape shape = owner.GetShape();
    const Quaternion rotation = transform.GetRotation();
    const Vector3 center = transform.GetPosition() + rotation * Vector3::Scale(shape.center, scale);
    // Turning a vector puts the rotation to the same test. Leaving here keeps `m_IsStale` as it
    // was, so a pending rebuild waits until the node is back in range.
    if (!IsInWorld(center) || !IsInWorld(scale) || !IsInWorld(rotation * Vector3::One())) {
        return Placement::Out;
    }
    const bool isReshaped = m_IsStale || !Same(scale, m_Scale);
    if (isReshaped) BuildShape(scale);
    if (!m_Shape) return Placement::Out;
    object.setWorldTransform(btTransform(
        btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(center)));
    return isReshaped ? Placement::Reshaped : Placement::Moved;
}

void ColliderBody::BuildShape(Vector3 scale) {
    const ColliderShape shape = owner.GetShape();
    // The object lets go of the shape before it is freed, and stays without one if nothing is
    // built below.
    object.setCollisionShape(nullptr);
    m_Shape.reset();
    // A new scale alone keeps the mesh and its tree, which are unscaled and costly to build.
    // `m_Shape` went first because it points at the mesh, and the mesh points at the triangles.
    if (m_IsStale) {
        m_Mesh.reset();
        m_Triangles.reset();
    }
    m_Scale = scale;
    m_IsStale = false;
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            const Vector3 half = Vector3::Scale(shape.size, scale) * 0.5f;
            m_Shape = std::make_unique<btBoxShape>(
                btVector3(Extent(half.x), Extent(half.y), Extent(half.z)));
            break;
        }
        case ColliderShape::Kind::Sphere:
            // A sphere cannot be squashed, so the largest scale counts: radius 0.5 under scale (1,
            // 3, 2) becomes 1.5.
            m_Shape = std::make_unique<btSphereShape>(
                Extent(shape.radius * std::max({scale.x, scale.y, scale.z})));
            break;
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(shape.direction, 0, 2);
            // Under scale (2, 3, 1), a capsule along y with radius 0.5 and height 2 gets radius 1
            // and height 6.
            const float along = axis == 0 ? scale.x : axis == 1 ? scale.y : scale.z;
            const float across = axis == 0   ? std::max(scale.y, scale.z)
                                 : axis == 1 ? std::max(scale.x, scale.z)
                                             : std::max(scale.x, scale.y);
            m_Shape =
                MakeCapsule(Extent(shape.radius * across), Extent(shape.height * along), axis);
            break;
        }
        case ColliderShape::Kind::Mesh:
            // Leaves `m_Shape` null, which `Place` reports as out of the world.
            if (shape.triangles.empty()) break;
            if (!m_Mesh) {
                // The arrays stay the collider's; it rebuilds its body whenever it changes them.
                m_Triangles = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(shape.triangles.size() / 3),
                    const_cast<int*>(shape.triangles.data()), 3 * sizeof(int),
                    static_cast<int>(shape.vertices.size()),
                    const_cast<btScalar*>(&shape.vertices.data()->x), sizeof(Vector3));
                m_Mesh = std::make_unique<btBvhTriangleMeshShape>(m_Triangles.get(), true);
            }
            // Bullet divides by this scale, so a zero is raised to 0.001 first.
            m_Shape = std::make_unique<btScaledBvhTriangleMeshShape>(
                m_Mesh.get(), ToBullet(Vector3::Max(scale, Vector3::One() * kMinExtent)));
            break;
    }
    if (m_Shape) object.setCollisionShape(m_Shape.get());
}

}  // namespace engine
