#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

/// A transformation of column vectors, stored column by column as the graphics driver wants it.
struct Matrix4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    constexpr Matrix4() = default;
    constexpr Matrix4(Vector4 x, Vector4 y, Vector4 z, Vector4 w) : columns{x, y, z, w} {}

    static constexpr Matrix4 Identity() { return {}; }
    static constexpr Matrix4 Zero() { return {{}, {}, {}, {}}; }
    static Matrix4 Translate(Vector3 offset);
    static Matrix4 Rotate(Quaternion rotation);
    static Matrix4 Scale(Vector3 scale);
    /// Scales, then rotates, then moves.
    static Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale);

    /// Projections look along -z and map depth to [-1, 1]. The field of view is the vertical one.
    static Matrix4 Perspective(float fieldOfView, float aspect, float near, float far);
    static Matrix4 Ortho(float left, float right, float bottom, float top, float near, float far);

    constexpr float& At(int row, int column) { return columns[column][row]; }
    constexpr float At(int row, int column) const { return columns[column][row]; }
    constexpr Vector4 Row(int row) const {
        return {At(row, 0), At(row, 1), At(row, 2), At(row, 3)};
    }
    /// The sixteen numbers, for the driver.
    const float* Data() const { return &columns[0].x; }

    constexpr Vector4 operator*(Vector4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    /// `b` first, then this.
    constexpr Matrix4 operator*(const Matrix4& b) const {
        return {*this * b.columns[0], *this * b.columns[1], *this * b.columns[2],
                *this * b.columns[3]};
    }
    /// Within kVectorTolerance; `Same` is exact.
    bool operator==(const Matrix4& b) const = default;

    /// For affine matrices; a projection needs `ProjectPoint`.
    constexpr Vector3 TransformPoint(Vector3 point) const {
        return (*this * Vector4(point, 1)).XYZ();
    }
    constexpr Vector3 TransformVector(Vector3 vector) const {
        return (columns[0] * vector.x + columns[1] * vector.y + columns[2] * vector.z).XYZ();
    }
    /// Transforms and divides by w; zero where w is zero.
    Vector3 ProjectPoint(Vector3 point) const;

    constexpr Matrix4 Transposed() const { return {Row(0), Row(1), Row(2), Row(3)}; }
    /// The zero matrix when there is no inverse.
    Matrix4 Inverse() const;

    /// The parts of a `Trs` matrix. A mirroring shows as a negative x scale.
    constexpr Vector3 GetPosition() const { return columns[3].XYZ(); }
    Quaternion GetRotation() const;
    Vector3 GetScale() const;
};

constexpr bool Same(const Matrix4& a, const Matrix4& b) {
    return Same(a.columns[0], b.columns[0]) && Same(a.columns[1], b.columns[1]) &&
           Same(a.columns[2], b.columns[2]) && Same(a.columns[3], b.columns[3]);
}

}  // namespace engine
