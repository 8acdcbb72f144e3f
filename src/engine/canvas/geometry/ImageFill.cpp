/*
 * Cuts an image down to the part that its fill amount shows and adds that part as quads. A
 * straight fill is one narrower quad; a radial fill is a fan about a centre, with a quad for each
 * quarter turn begun. Everything is worked out in fractions of the image and mapped to positions
 * and texture coordinates together at the end, so the picture is cut, not squeezed.
 */
#include "engine/canvas/geometry/ImageFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/canvas/geometry/ImageGeometry.h"
#include "engine/canvas/geometry/VertexBuilder.h"

namespace engine {
namespace {

/// Corners as fractions of the image, clockwise.
using Corners = std::array<Vector2, 4>;

/// A sweep through `quarters` right angles about `centre`. Turning clockwise it starts along
/// `kDirections[start]`.
struct Fan {
    Vector2 centre;
    int start;
    int quarters;
};

constexpr Corners kDirections{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

Fan GetFan(FillMethod method, int origin) {
    constexpr Corners kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    constexpr Corners kEdges{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
    if (method == FillMethod::Radial90) return {kCorners[origin], origin, 1};
    // The start may leave the range 0 to 3, since `Reach` wraps it. The bottom edge starts at 3,
    // left, and turns through up to right.
    if (method == FillMethod::Radial180) return {kEdges[origin], origin + 3, 2};
    return {{0.5f, 0.5f}, 2 - origin, 4};
}

/// From `centre` to the image's edge.
Vector2 Reach(Vector2 centre, int direction) {
    const Vector2 step = kDirections[direction & 3];
    return {step.x * (step.x > 0 ? 1 - centre.x : centre.x),
            step.y * (step.y > 0 ? 1 - centre.y : centre.y)};
}

/// The first `share` of the angle from `from` to `to`, within the rectangle that they span.
Corners CutQuarter(Vector2 centre, Vector2 from, Vector2 to, float share) {
    const float angle = share * std::numbers::pi_v<float> / 2;
    // In floats the cosine of a right angle is not quite 0, so a full quarter sets it and ends
    // exactly on `to`.
    const float cos = share < 1 ? std::cos(angle) : 0;
    const float sin = std::sin(angle);
    // Dividing by the larger one pushes the point from the arc out to the rectangle's edge: a
    // share of 1/3, or 30 degrees, ends at `from` plus 0.58 of `to`. Up to a half, the cut doubles
    // as the third corner and the second triangle has no area.
    const Vector2 cut = centre + (from * cos + to * sin) / std::max(cos, sin);
    return {centre, centre + from, sin > cos ? centre + from + to : cut, cut};
}

void AddCorners(VertexBuilder& mesh, const ImageGeometry& image, const Corners& corners) {
    std::array<Vertex, 4> quad;
    std::transform(corners.begin(), corners.end(), quad.begin(), [&](Vector2 at) {
        return Vertex{Vector3(image.rect.PointAt(at)), image.color, image.outerUv.PointAt(at)};
    });
    mesh.AddQuad(quad);
}

void AddFan(VertexBuilder& mesh, const ImageGeometry& image, Fan fan, bool clockwise,
            float amount) {
    const int turn = clockwise ? 1 : -1;
    int direction = clockwise ? fan.start : fan.start + fan.quarters;
    // An amount of 0.6 over four quarters is 2.4: two whole quads, then one cut at 0.4.
    for (float left = amount * static_cast<float>(fan.quarters); left > 0; --left) {
        Corners corners = CutQuarter(fan.centre, Reach(fan.centre, direction),
                                     Reach(fan.centre, direction + turn), std::min(left, 1.0f));
        // Turning the other way reverses the corners; the swap makes them clockwise again.
        if (!clockwise) std::swap(corners[1], corners[3]);
        AddCorners(mesh, image, corners);
        direction += turn;
    }
}

}  // namespace

void ImageFill::AddQuads(VertexBuilder& mesh, const ImageGeometry& image) const {
    // Put this way round, the test also stops an amount that is not a number.
    if (!(amount > 0)) return;
    if (amount >= 1) return mesh.AddRect(image.rect, image.outerUv, image.color);

    const float low = origin == 1 ? 1 - amount : 0;
    const float high = origin == 1 ? 1 : amount;
    if (method == FillMethod::Horizontal) {
        AddCorners(mesh, image, {{{low, 0}, {low, 1}, {high, 1}, {high, 0}}});
    } else if (method == FillMethod::Vertical) {
        AddCorners(mesh, image, {{{0, low}, {0, high}, {1, high}, {1, low}}});
    } else {
        AddFan(mesh, image, GetFan(method, origin & 3), clockwise, amount);
    }
}

}  // namespace engine
