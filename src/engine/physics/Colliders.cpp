/*
 * Keeps the sizes that scripts set on each kind of collider and hands them out, unscaled, as a
 * `ColliderShape`. A setter stores its value and calls `Reshape`; the body then asks `GetShape`
 * again when the world next places it. The capsule's direction and the mesh's triangles are
 * checked first, and a refused value is put back before the exception goes on, so the collider and
 * its body still agree.
 */
#include "engine/physics/Colliders.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/ColliderBody.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.StoredProperty<&BoxCollider::m_Center, &BoxCollider::GetCenter, &BoxCollider::SetCenter>(
            "center")
        .StoredProperty<&BoxCollider::m_Size, &BoxCollider::GetSize, &BoxCollider::SetSize>("size")
        .AfterRead<&BoxCollider::Reshape>();
}

void BoxCollider::SetCenter(Vector3 center) {
    m_Center = center;
    Reshape();
}

void BoxCollider::SetSize(Vector3 size) {
    m_Size = size;
    Reshape();
}

ColliderShape BoxCollider::GetShape() const {
    // Fields not named here keep the defaults of `ColliderShape`, so each kind fills in only what
    // its case in `ColliderBody::BuildShape` reads.
    return {.kind = ColliderShape::Kind::Box, .center = m_Center, .size = m_Size};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.StoredProperty<&SphereCollider::m_Center, &SphereCollider::GetCenter,
                        &SphereCollider::SetCenter>("center")
        .StoredProperty<&SphereCollider::m_Radius, &SphereCollider::GetRadius,
                        &SphereCollider::SetRadius>("radius")
        .AfterRead<&SphereCollider::Reshape>();
}

void SphereCollider::SetCenter(Vector3 center) {
    m_Center = center;
    Reshape();
}

void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    Reshape();
}

ColliderShape SphereCollider::GetShape() const {
    return {.kind = ColliderShape::Kind::Sphere, .center = m_Center, .radius = m_Radius};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    // `CheckDirection` is a step of its own because `Reshape` does not look at the direction.
    type.StoredProperty<&CapsuleCollider::m_Center, &CapsuleCollider::GetCenter,
                        &CapsuleCollider::SetCenter>("center")
        .StoredProperty<&CapsuleCollider::m_Radius, &CapsuleCollider::GetRadius,
                        &CapsuleCollider::SetRadius>("radius")
        .StoredProperty<&CapsuleCollider::m_Height, &CapsuleCollider::GetHeight,
                        &CapsuleCollider::SetHeight>("height")
        .StoredProperty<&CapsuleCollider::m_Direction, &CapsuleCollider::GetDirection,
                        &CapsuleCollider::SetDirection>("direction")
        .AfterRead<&CapsuleCollider::CheckDirection>()
        .AfterRead<&CapsuleCollider::Reshape>();
}

void CapsuleCollider::SetCenter(Vector3 center) {
    m_Center = center;
    Reshape();
}

void CapsuleCollider::SetRadius(float radius) {
    m_Radius = radius;
    Reshape();
}

void CapsuleCollider::SetHeight(float height) {
    m_Height = height;
    Reshape();
}

void CapsuleCollider::SetDirection(int direction) {
    // The parameter now holds the old direction. Going from 1 to 5, the check throws on 5 and the
    // handler puts 1 back, without a reshape.
    std::swap(m_Direction, direction);
    try {
        CheckDirection();
    } catch (...) {
        m_Direction = direction;
        throw;
    }
    Reshape();
}

void CapsuleCollider::CheckDirection() const {
    if (m_Direction < 0 || m_Direction > 2) {
        throw std::invalid_argument("the direction is 0 for x, 1 for y or 2 for z");
    }
}

ColliderShape CapsuleCollider::GetShape() const {
    return {.kind = ColliderShape::Kind::Capsule,
            .center = m_Center,
            .radius = m_Radius,
            .height = m_Height,
            .direction = m_Direction};
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.StoredProperty<&MeshCollider::m_Vertices, &MeshCollider::GetVertices>("vertices")
        .StoredProperty<&MeshCollider::m_Triangles, &MeshCollider::GetTriangles>("triangles")
        .Method<&MeshCollider::SetTriangles>("SetTriangles(vertices, triangles)")
        .AfterRead<&MeshCollider::CheckTriangles>()
        .AfterRead<&MeshCollider::Reshape>();
}

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<int> triangles) {
    // The check reads the members, so the new lists go in first and the parameters hold the old
    // ones until it has passed.
    std::swap(m_Vertices, vertices);
    std::swap(m_Triangles, triangles);
    try {
        CheckTriangles();
    } catch (...) {
        // Swapping back returns the very same buffers, not copies. This matters because a body's
        // Bullet mesh may still point into them.
        std::swap(m_Vertices, vertices);
        std::swap(m_Triangles, triangles);
        throw;
    }
    // The old buffers are freed on return, so the body must be marked stale here; queries sync,
    // and so rebuild the mesh, before they read it.
    Reshape();
}

void MeshCollider::CheckTriangles() const {
    // Seven indices are refused. An empty list passes, and the collider then has no shape in the
    // world.
    if (m_Triangles.size() % 3 != 0) throw std::invalid_argument("the triangles are not whole");
    for (const int index : m_Triangles) {
        // `std::ssize` is signed, so both comparisons are between signed numbers. Four vertices
        // allow indices 0 to 3.
        if (index < 0 || index >= std::ssize(m_Vertices)) {
            throw std::out_of_range("a triangle has a vertex that is not in the list");
        }
    }
    // Vertices that no triangle uses are checked as well.
    for (const Vector3& vertex : m_Vertices) {
        // The larger of each coordinate and its negative is its distance from zero: (-5, 2, 0)
        // gives (5, 2, 0).
        const Vector3 size = Vector3::Max(vertex, -vertex);
        if (!(std::max({size.x, size.y, size.z}) < ColliderBody::kMaxCoordinate)) {
            throw std::invalid_argument("a vertex is out of the world");
        }
    }
}

ColliderShape MeshCollider::GetShape() const {
    // The spans view the members and copy nothing, so they hold only until the lists next change.
    return {.kind = ColliderShape::Kind::Mesh, .vertices = m_Vertices, .triangles = m_Triangles};
}

}  // namespace engine
