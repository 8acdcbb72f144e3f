#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/frame/DrawItem.h"

namespace engine {

class DrawList;

/// Each channel from one colour to the other, unclamped.
constexpr Color MixColors(Color from, Color to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t),
            LerpUnclamped(from.b, to.b, t), LerpUnclamped(from.a, to.a, t)};
}

/// A strip through points in the world, turned to the camera as it is drawn, its width and colour
/// mixed from those of its two ends by the fraction of its length. Shared by lines and trails.
/// Once it has held its most points it allocates no more.
class Ribbon {
public:
    /// Which end of the points the strip starts from.
    enum class Start : std::uint8_t { First, Last };

    /// The strip's width and colour where it starts and where it ends, mixed unclamped between.
    struct Ends {
        float startWidth;
        float endWidth;
        Color startColor;
        Color endColor;
    };

    Ribbon();

    /// Points that are not finite are left out.
    void Build(std::span<const Vector3> points, bool isLoop, Start start, const Ends& ends);
    void Clear() { m_IndexCount = 0; }

    Bounds GetBounds() const { return m_Bounds; }
    /// Adds the strip, when there is one, with `material`.
    void AddTo(DrawList& list, DrawItem item, const Material* material) const;

private:
    /// Builds from the points where they lie, unless one is not finite: then it returns false and
    /// leaves the strip as it was.
    bool Shape(std::span<const Vector3> points, Start start, const Ends& ends);

    Ref<Mesh> m_Mesh;
    /// The points when some must be left out or the loop closed; else they are read where they lie.
    std::vector<Vector3> m_Points;
    // Taken back from the mesh for each build and handed to it again, so that one set of buffers
    // serves every build rather than two in turn.
    std::vector<Vertex> m_Vertices;
    std::vector<Vector3> m_Normals;
    std::vector<std::uint32_t> m_Indices;
    std::uint32_t m_IndexCount = 0;
    Bounds m_Bounds;
};

}  // namespace engine
