#pragma once

#include <utility>

namespace engine {

/// Owns one GL object. It tests false once its context has gone, so that its owner uploads again.
class GlHandle {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program, Stage };

    GlHandle() = default;
    /// Makes an object of any kind but `Stage`.
    explicit GlHandle(Kind kind);
    GlHandle(Kind kind, unsigned name);
    GlHandle(GlHandle&& other) noexcept { Swap(other); }
    GlHandle& operator=(GlHandle other) noexcept {
        Swap(other);
        return *this;
    }
    ~GlHandle();

    unsigned Name() const { return m_Name; }
    explicit operator bool() const;

private:
    void Swap(GlHandle& other) {
        std::swap(m_Kind, other.m_Kind);
        std::swap(m_Name, other.m_Name);
        std::swap(m_Generation, other.m_Generation);
    }

    Kind m_Kind = Kind::Texture;
    unsigned m_Name = 0;
    int m_Generation = 0;
};

}  // namespace engine
