/*
 * Prepares a graphic's mesh for its canvas: copies the vertices, moves them into canvas space,
 * tints them, and then measures the box that they may cover. The style's clip is read here, so it
 * has to be up to date before the call.
 */
#include "engine/canvas/batching/PlacedMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/geometry/VertexBuilder.h"

namespace engine {
namespace {

constexpr float kFar = 1e7f;
constexpr Rect kEverywhere{-kFar, -kFar, 2 * kFar, 2 * kFar};
constexpr float kFlatEnough = 1e-3f;

// Adding 127 rounds to the nearest value: 255 times 128 gives 32767 / 255, which is 128, so white
// changes nothing.
uint8_t Multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

Color32 Multiply(Color32 a, Color32 b) {
    return {Multiply(a.r, b.r), Multiply(a.g, b.g), Multiply(a.b, b.b), Multiply(a.a, b.a)};
}

Rect FindBounds(const std::vector<Vertex>& vertices) {
    Vector2 min(kInfinity, kInfinity);
    Vector2 max = -min;
    float sum = 0;
    float depth = 0;
    for (const Vertex& vertex : vertices) {
        const Vector3 at = vertex.position;
        min = {std::min(min.x, at.x), std::min(min.y, at.y)};
        max = {std::max(max.x, at.x), std::max(max.y, at.y)};
        depth = std::max(depth, std::abs(at.z));
        // One coordinate that is not finite spoils the sum, so a single test after the loop finds
        // it. The minimum and maximum alone would pass over a NaN.
        sum += at.x + at.y + at.z;
    }
    if (vertices.empty() || !std::isfinite(sum)) return {};
    // Seen in perspective, what stands off the canvas may overlap anything.
    return depth > kFlatEnough ? kEverywhere : Rect::FromMinMax(min, max);
}

}  // namespace

bool PlacedMesh::Place(const VertexBuilder& mesh, const Matrix4& toCanvas, Color tint,
                       bool isReshaped) {
    const Color32 factor(tint);
    vertices.assign(mesh.GetVertices().begin(), mesh.GetVertices().end());
    if (isReshaped || indices.size() != mesh.GetIndices().size())
        indices.assign(mesh.GetIndices().begin(), mesh.GetIndices().end());
    for (Vertex& vertex : vertices) {
        vertex.position = toCanvas.TransformPoint(vertex.position);
        if (factor != Color32::White()) vertex.color = Multiply(vertex.color, factor);
    }
    const Rect whole = FindBounds(vertices);
    const Rect clipped = style.clip ? whole.Intersection(*style.clip) : whole;
    bounds = factor.a > 0 && !indices.empty() ? clipped : Rect();
    // A mesh that had no area to begin with does not count as clipped away.
    return whole.IsEmpty() || !clipped.IsEmpty();
}

}  // namespace engine
