/*
 * Creates and deletes GL objects by kind, and stamps each with the context generation in which it
 * was made. The stamp decides whether the name still means anything, both for owners that test the
 * handle and for the destructor.
 */
#include "engine/render/gl/GlHandle.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/GlContext.h"

namespace engine {

GlHandle::GlHandle(Kind kind, unsigned name)
    : m_Kind(kind), m_Name(name), m_Generation(GlContext::Generation()) {}

// A stage needs to know its shader type, which is not given here, so its name stays 0 and the
// handle tests false.
GlHandle::GlHandle(Kind kind) : GlHandle(kind, 0) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &m_Name); break;
        case Kind::Buffer: glGenBuffers(1, &m_Name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_Name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_Name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Name); break;
        case Kind::Program: m_Name = glCreateProgram(); break;
        case Kind::Stage: break;
    }
}

GlHandle::~GlHandle() {
    // A new context may give the same number to another object, so a name from an earlier
    // generation must not be deleted.
    if (!*this) return;
    switch (m_Kind) {
        case Kind::Texture: glDeleteTextures(1, &m_Name); break;
        case Kind::Buffer: glDeleteBuffers(1, &m_Name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_Name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_Name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_Name); break;
        case Kind::Program: glDeleteProgram(m_Name); break;
        case Kind::Stage: glDeleteShader(m_Name); break;
    }
}

GlHandle::operator bool() const {
    return m_Name != 0 && m_Generation == GlContext::Generation();
}

}  // namespace engine
