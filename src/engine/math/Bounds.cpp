/*
 * Tests, grows and transforms boxes by their corners. A point counts as a box of zero size, so the
 * point forms share the box forms.
 */
#include "engine/math/Bounds.h"

#include <cmath>

#include "engine/math/Matrix4.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

}  // namespace

bool Bounds::Contains(Vector3 point) const {
    return Intersects({point, Vector3::Zero()});
}

bool Bounds::Intersects(const Bounds& other) const {
    // A positive gap separates the boxes on that axis. [0, 1] and [1, 2] give 1 - 1 = 0, so
    // touching counts.
    const Vector3 gap = Vector3::Max(Min(), other.Min()) - Vector3::Min(Max(), other.Max());
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Vector3::Min(Vector3::Max(point, Min()), Max());
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate({point, Vector3::Zero()});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 reach;
    // Absolute values stop opposite signs from cancelling, so this adds up the farthest any corner
    // gets along each axis.
    for (int axis = 0; axis < 3; ++axis) reach += Abs(matrix.columns[axis].XYZ() * extents[axis]);
    return {matrix.TransformPoint(center), reach * 2};
}

}  // namespace engine
