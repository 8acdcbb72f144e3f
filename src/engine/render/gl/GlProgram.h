#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/render/shader/PropertyId.h"

namespace engine {

/// A linked program and the uniforms that it reads.
class GlProgram {
public:
    struct Uniform {
        enum class Type { Float, Vector2, Vector3, Vector4, Matrix, MatrixArray, Texture };

        /// For the program in use.
        void Set(Vector4 value) const;
        void Set(const Matrix4& value) const;
        /// For an array: as many as it holds.
        void Set(std::span<const Matrix4> values) const;

        PropertyId id;
        Type type = Type::Float;
        int location = 0;
        int textureUnit = 0;
        int count = 1;
        mutable Vector4 current;
    };

    /// Throws with the driver's messages.
    GlProgram(const std::string& vertexCode, const std::string& fragmentCode);

    void Use() const;
    std::span<const Uniform> Uniforms() const { return m_Uniforms; }

private:
    void Attach(unsigned stage, const std::string& code);
    void FindUniforms();

    GlHandle m_Handle{GlHandle::Kind::Program};
    std::vector<Uniform> m_Uniforms;
};

}  // namespace engine
