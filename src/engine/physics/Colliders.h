#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A box around `center`; negative sizes count as positive.
class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 GetCenter() const { return m_Center; }
    void SetCenter(Vector3 center);
    Vector3 GetSize() const { return m_Size; }
    void SetSize(Vector3 size);

    ColliderShape GetShape() const override;

private:
    Vector3 m_Center;
    Vector3 m_Size = Vector3::One();
};

class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    Vector3 GetCenter() const { return m_Center; }
    void SetCenter(Vector3 center);
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);

    ColliderShape GetShape() const override;

private:
    Vector3 m_Center;
    float m_Radius = 0.5f;
};

/// A cylinder with round ends, `height` long in all, along the x, y or z axis (0, 1 or 2).
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    Vector3 GetCenter() const { return m_Center; }
    void SetCenter(Vector3 center);
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    float GetHeight() const { return m_Height; }
    void SetHeight(float height);
    int GetDirection() const { return m_Direction; }
    /// Throws unless 0, 1 or 2.
    void SetDirection(int direction);

    ColliderShape GetShape() const override;

private:
    void CheckDirection() const;

    Vector3 m_Center;
    float m_Radius = 0.5f;
    float m_Height = 2;
    int m_Direction = 1;
};

/// Triangles that it keeps itself, clockwise when seen from the front. Casts meet only fronts.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    const std::vector<Vector3>& GetVertices() const { return m_Vertices; }
    const std::vector<int>& GetTriangles() const { return m_Triangles; }
    /// Throws, and changes nothing, unless the indices are whole triangles of these vertices.
    void SetTriangles(std::vector<Vector3> vertices, std::vector<int> triangles);

    ColliderShape GetShape() const override;

private:
    void CheckTriangles() const;

    std::vector<Vector3> m_Vertices;
    std::vector<int> m_Triangles;
};

}  // namespace engine
