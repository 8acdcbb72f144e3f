#pragma once

#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"

namespace engine::ModelSpace {

// A model's files are right-handed and ours left-handed: mirroring x maps one onto the other. The
// mirror also turns faces around, so triangles change their winding with it.

constexpr Vector3 FromFile(Vector3 v) {
    return {-v.x, v.y, v.z};
}

constexpr Quaternion FromFile(Quaternion q) {
    return {q.x, -q.y, -q.z, q.w};
}

constexpr Matrix4 FromFile(Matrix4 m) {
    for (int i = 1; i < 4; ++i) {
        m.At(0, i) = -m.At(0, i);
        m.At(i, 0) = -m.At(i, 0);
    }
    return m;
}

}  // namespace engine::ModelSpace
