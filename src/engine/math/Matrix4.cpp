/*
 * Builds transformation and projection matrices, inverts them and takes them apart. Translate,
 * Rotate, Scale and Ortho all go through Trs, so the layout of an affine matrix is set in one
 * place. GetRotation and GetScale read that layout back and must agree on where a mirroring goes.
 */
#include "engine/math/Matrix4.h"

#include <cmath>

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace engine {

// Data() hands out sixteen floats in a row, so there must be no padding.
static_assert(sizeof(Matrix4) == 16 * sizeof(float));

Matrix4 Matrix4::Translate(Vector3 offset) {
    return Trs(offset, {}, Vector3::One());
}

Matrix4 Matrix4::Rotate(Quaternion rotation) {
    return Trs({}, rotation, Vector3::One());
}

Matrix4 Matrix4::Scale(Vector3 scale) {
    return Trs({}, {}, scale);
}

Matrix4 Matrix4::Trs(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The three vectors are where the rotation takes the axes, which holds only for a unit
    // quaternion. A quarter turn about y, with y = w = 0.7071, gives forward = (1, 0, 0).
    const auto [x, y, z, w] = rotation;
    const Vector3 right(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y));
    const Vector3 up(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x));
    const Vector3 forward(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y));
    return {Vector4(right * scale.x), Vector4(up * scale.y), Vector4(forward * scale.z),
            Vector4(position, 1)};
}

Matrix4 Matrix4::Perspective(float fieldOfView, float aspect, float near, float far) {
    const float focal = 1 / std::tan(fieldOfView * kDegToRad / 2);
    // The -1 puts -z into w, so the later division shrinks distant things. With near 1 and far 3,
    // z = -1 gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1.
    return {{focal / aspect, 0, 0, 0},
            {0, focal, 0, 0},
            {0, 0, (far + near) / (near - far), -1},
            {0, 0, 2 * far * near / (near - far), 0}};
}

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float near, float far) {
    const Vector3 size(right - left, top - bottom, far - near);
    // For left 0 and right 800, x is scaled by 2 / 800 and moved by -1, so 0 goes to -1 and 800 to
    // 1. Opposite planes must differ.
    return Trs({-(right + left) / size.x, -(top + bottom) / size.y, -(far + near) / size.z}, {},
               {2 / size.x, 2 / size.y, -2 / size.z});
}

Vector3 Matrix4::ProjectPoint(Vector3 point) const {
    const Vector4 projected = *this * Vector4(point, 1);
    // Under a perspective matrix, points behind the viewer have a negative w and come out
    // mirrored, not as zero.
    return projected.w != 0 ? projected.XYZ() / projected.w : Vector3::Zero();
}

Matrix4 Matrix4::Inverse() const {
    // Inverted in double precision, so that less is lost to cancellation; only the result is
    // rounded to float.
    glm::dmat4 precise;
    for (int i = 0; i < 4; ++i) {
        precise[i] = {columns[i].x, columns[i].y, columns[i].z, columns[i].w};
    }
    const glm::mat4 inverse(glm::inverse(precise));

    Matrix4 result;
    for (int i = 0; i < 4; ++i) {
        result.columns[i] = {inverse[i].x, inverse[i].y, inverse[i].z, inverse[i].w};
        // A singular matrix makes the inversion divide by zero, which shows up here as infinities
        // or NaN.
        if (!result.columns[i].IsFinite()) return Zero();
    }
    return result;
}

Quaternion Matrix4::GetRotation() const {
    // The x column is left out, so a mirroring that GetScale reports on x does not disturb the
    // rotation.
    return Quaternion::LookRotation(columns[2].XYZ(), columns[1].XYZ());
}

Vector3 Matrix4::GetScale() const {
    const Vector3 right = columns[0].XYZ();
    const Vector3 up = columns[1].XYZ();
    const Vector3 forward = columns[2].XYZ();
    // Negative when the axes are mirrored. Lengths cannot tell which axis it was, so x takes the
    // sign: a scale of (1, -2, 1) reads back as (-1, 2, 1), with a rotation to match.
    const float handedness = Sign(Vector3::Dot(right, Vector3::Cross(up, forward)));
    return {right.Length() * handedness, up.Length(), forward.Length()};
}

}  // namespace engine
