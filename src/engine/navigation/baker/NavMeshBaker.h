#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Matrix4.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

class NavMeshData;

/// Bakes a navigation mesh from the triangles of a scene's walkable surfaces and obstacles.
class NavMeshBaker {
public:
    /// Area 1 is "Not Walkable": its triangles block whatever lies on them.
    static constexpr int kNotWalkable = 1;
    static constexpr int kMaxTiles = 64 * 64;

    explicit NavMeshBaker(NavMeshBuildSettings settings) : m_Settings(settings) {}

    /// Triangles in world space, clockwise when seen from the front, all of one area.
    void Add(const std::vector<Vector3>& vertices, const std::vector<int>& triangles, int area);

    /// The six sides of a box of this size around the origin of `placement`.
    void AddBox(const Matrix4& placement, Vector3 size, int area);
    /// A capsule around the origin of `placement` along its axis `direction` (0, 1 or 2 for x, y
    /// or z); `height` is its whole length, and at least twice the radius.
    void AddCapsule(const Matrix4& placement, float radius, float height, int direction, int area);
    void AddSphere(const Matrix4& placement, float radius, int area);

    /// Throws for settings that cannot be baked, or a scene too large for them.
    Ref<NavMeshData> Bake(std::string sceneName) const;

private:
    NavMeshBuildSettings m_Settings;
    std::vector<float> m_Vertices;
    std::vector<int> m_Triangles;
    std::vector<unsigned char> m_Areas;
};

}  // namespace engine
