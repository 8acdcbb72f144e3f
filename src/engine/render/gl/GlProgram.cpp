/*
 * Compiles two shader stages, links them and lists the active uniforms with their types, locations
 * and texture units. The constructor does all of this or throws, so a finished object has a linked
 * program. Callers then make it current with `Use` and set values through the listed uniforms,
 * which write to whichever program is in use.
 */
#include "engine/render/gl/GlProgram.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr GLsizei kMaxMessageSize = 4096;
constexpr GLsizei kMaxNameSize = 256;

// The shader and program log functions share a signature, so one helper serves both. A log longer
// than the buffer is cut off.
[[noreturn]] void ThrowLog(GLuint name, decltype(glGetShaderInfoLog)* getLog) {
    char text[kMaxMessageSize] = "";
    getLog(name, kMaxMessageSize, nullptr, text);
    throw std::runtime_error(std::string(Trim(text)));
}

GlProgram::Uniform::Type UniformType(GLenum type, GLint count, const char* name) {
    using enum GlProgram::Uniform::Type;
    // GL reports an array under the name of its first element. Testing the name rather than the
    // count makes an array of one matrix a `MatrixArray` too.
    if (type == GL_FLOAT_MAT4 && std::string_view(name).ends_with("[0]")) return MatrixArray;
    // A count above 1 becomes `GL_NONE`, so that arrays of other types reach the exception: a
    // `vec4` array of 8 is refused.
    switch (count == 1 ? type : GL_NONE) {
        case GL_FLOAT: return Float;
        case GL_FLOAT_VEC2: return Vector2;
        case GL_FLOAT_VEC3: return Vector3;
        case GL_FLOAT_VEC4: return Vector4;
        case GL_FLOAT_MAT4: return Matrix;
        case GL_SAMPLER_2D:
        case GL_SAMPLER_3D: return Texture;
        default:
            throw std::runtime_error(std::string("the uniform ") + name +
                                     " must be one float, vec2, vec3, vec4, mat4 or sampler2D, "
                                     "or an array of mat4");
    }
}

}  // namespace

void GlProgram::Uniform::Set(Vector4 value) const {
    // GL keeps uniform values in the program, so the remembered value stays true while other
    // programs are in use. An equal value costs no driver call.
    if (Same(value, current)) return;
    current = value;
    switch (type) {
        case Type::Float: glUniform1f(location, value.x); break;
        case Type::Vector2: glUniform2f(location, value.x, value.y); break;
        case Type::Vector3: glUniform3f(location, value.x, value.y, value.z); break;
        case Type::Vector4: glUniform4f(location, value.x, value.y, value.z, value.w); break;
        // Matrices have their own overloads, and a sampler keeps the unit that `FindUniforms` gave
        // it.
        case Type::Matrix:
        case Type::MatrixArray:
        case Type::Texture: break;
    }
}

void GlProgram::Uniform::Set(const Matrix4& value) const {
    glUniformMatrix4fv(location, 1, GL_FALSE, value.Data());
}

void GlProgram::Uniform::Set(std::span<const Matrix4> values) const {
    // The driver reads the matrices as one unbroken run of floats.
    static_assert(sizeof(Matrix4) == 16 * sizeof(float));
    // Surplus matrices are dropped: 70 values for an array of 60 send 60. With none, `values[0]`
    // must not be touched.
    const auto used = std::min<std::size_t>(values.size(), static_cast<std::size_t>(count));
    if (used > 0)
        glUniformMatrix4fv(location, static_cast<GLsizei>(used), GL_FALSE, values[0].Data());
}

// `m_Handle` is already built when this body runs, so the program is deleted if a compile or link
// error throws.
GlProgram::GlProgram(const std::string& vertexCode, const std::string& fragmentCode) {
    Attach(GL_VERTEX_SHADER, vertexCode);
    Attach(GL_FRAGMENT_SHADER, fragmentCode);
    glLinkProgram(m_Handle.Name());
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_Handle.Name(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) ThrowLog(m_Handle.Name(), glGetProgramInfoLog);
    FindUniforms();
}

void GlProgram::Use() const {
    glUseProgram(m_Handle.Name());
}

void GlProgram::Attach(unsigned stage, const std::string& code) {
    // The handle deletes the stage on return or on a throw. GL keeps an attached shader alive
    // until the program lets go of it.
    const GlHandle shader(GlHandle::Kind::Stage, glCreateShader(stage));
    const char* text = code.c_str();
    glShaderSource(shader.Name(), 1, &text, nullptr);
    glCompileShader(shader.Name());
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) ThrowLog(shader.Name(), glGetShaderInfoLog);
    glAttachShader(m_Handle.Name(), shader.Name());
}

void GlProgram::FindUniforms() {
    // `glUniform1i` below writes to the program in use, so this one must be current first. It
    // stays current afterwards.
    Use();
    GLint uniformCount = 0;
    glGetProgramiv(m_Handle.Name(), GL_ACTIVE_UNIFORMS, &uniformCount);
    int nextUnit = 0;
    for (GLint i = 0; i < uniformCount; ++i) {
        char name[kMaxNameSize] = "";
        GLint count = 0;
        GLenum type = GL_NONE;
        glGetActiveUniform(m_Handle.Name(), i, kMaxNameSize, nullptr, &count, &type, name);
        const Uniform::Type kind = UniformType(type, count, name);
        // Cuts the three characters of `[0]`, so `m[0]` is listed as `m`. The location is still
        // looked up by the full name.
        const std::string_view bare = kind == Uniform::Type::MatrixArray
                                          ? std::string_view(name).substr(0, std::strlen(name) - 3)
                                          : std::string_view(name);
        Uniform uniform{bare, kind, glGetUniformLocation(m_Handle.Name(), name)};
        uniform.count = count;
        if (uniform.type == Uniform::Type::Texture) {
            // Units are numbered over the samplers alone: a float, a sampler, a matrix and a
            // sampler give units 0 and 1. Setting them once is enough, as the program remembers
            // them.
            uniform.textureUnit = nextUnit++;
            glUniform1i(uniform.location, uniform.textureUnit);
        }
        m_Uniforms.push_back(uniform);
    }
}

}  // namespace engine
