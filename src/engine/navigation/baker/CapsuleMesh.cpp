#include "engine/navigation/baker/CapsuleMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kSegments = 8;
/// Rings of latitude in each cap, its rim included.
constexpr int kCapRings = 2;

}  // namespace

CapsuleMesh::CapsuleMesh(float radius, float height, int direction) {
    const float half = std::max(height * 0.5f - radius, 0.0f);
    const float step = std::numbers::pi_v<float> / (2 * kCapRings);
    const float around = 2 * std::numbers::pi_v<float> / kSegments;
    const auto place = [&](float x, float along, float z) {
        // A turn of the axes, which keeps the triangles' sense.
        Vector3 point;
        point[direction] = along;
        point[(direction + 1) % 3] = z;
        point[(direction + 2) % 3] = x;
        vertices.push_back(point);
    };
    // Rings from the bottom pole to the top one, each a run of vertices: the poles are one.
    std::vector<std::pair<int, int>> rings;
    const auto addRing = [&](float latitude, float offset) {
        const int first = static_cast<int>(vertices.size());
        const bool isPole = std::abs(std::abs(latitude) - step * kCapRings) < step / 2;
        const float ring = isPole ? 0 : radius * std::cos(latitude);
        const float along = offset + radius * std::sin(latitude);
        for (int i = 0; i < (isPole ? 1 : kSegments); ++i) {
            place(ring * std::cos(around * i), along, ring * std::sin(around * i));
        }
        rings.emplace_back(first, static_cast<int>(vertices.size()) - first);
    };
    for (int i = -kCapRings; i < 0; ++i) addRing(step * i, -half);
    // A sphere's caps share their rim.
    if (half > 0) addRing(0, -half);
    for (int i = 0; i <= kCapRings; ++i) addRing(step * i, half);
    for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
        const auto [low, lowCount] = rings[k];
        const auto [high, highCount] = rings[k + 1];
        for (int i = 0; i < kSegments; ++i) {
            const int next = (i + 1) % kSegments;
            const auto at = [](int first, int count, int index) { return first + index % count; };
            if (highCount > 1) {
                triangles.insert(triangles.end(), {at(low, lowCount, i), at(high, highCount, i),
                                                   at(high, highCount, next)});
            }
            if (lowCount > 1) {
                triangles.insert(triangles.end(), {at(low, lowCount, i), at(high, highCount, next),
                                                   at(low, lowCount, next)});
            }
        }
    }
}

}  // namespace engine
