/*
 * Wraps a framebuffer that draws into a texture, with an optional depth and stencil buffer of its
 * own. A default-made surface holds the name 0, which GL takes as the window. `Bind` directs
 * drawing to an area, while `Read` and `CopyTo` take pixels out through the separate read binding.
 */
#include "engine/render/gl/GlSurface.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/base/Format.h"
#include "engine/render/gl/GlDriverCall.h"
#include "engine/render/gl/GlState.h"
#include "engine/render/gl/GlTexture.h"

namespace engine {

GlSurface::GlSurface(const GlTexture& color, int width, int height, bool hasDepthAndStencil)
    : m_Framebuffer(GlHandle::Kind::Framebuffer) {
    // The attachment calls act on the bound framebuffer, and the clear at the end needs the
    // scissor to span the whole surface.
    Bind({0, 0, width, height});
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    if (hasDepthAndStencil) {
        m_DepthAndStencil = GlHandle(GlHandle::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_DepthAndStencil.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  m_DepthAndStencil.Name());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(Format("the driver cannot draw into {0} x {1}", width, height));
    }
    // New renderbuffer storage has undefined contents. The color texture is left as it was.
    GlState::ClearDepthAndStencil();
}

void GlSurface::Bind(PixelArea area) const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
    glViewport(area.x, area.y, area.width, area.height);
    // Clearing ignores the viewport.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
}

Picture GlSurface::Read(int width, int height, bool holdsFloats) const {
    Picture picture(width, height);
    // Only the read binding moves, so drawing continues into the surface that was bound before.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer.Name());
    if (!holdsFloats) {
        const GlDriverCall call;
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes().data());
        return picture;
    }
    // One float is read for each byte of the picture, then narrowed.
    std::vector<float> values(picture.Bytes().size());
    const GlDriverCall call;
    glReadPixels(0, 0, width, height, GL_RGBA, GL_FLOAT, values.data());
    std::ranges::transform(values, picture.Bytes().begin(), [](float value) {
        // Clamping comes first so that bright values do not wrap: 1.5 becomes 255, and 0.5 gives
        // 127.5, which rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    });
    return picture;
}

void GlSurface::CopyTo(const GlSurface& other, PixelArea area) const {
    // `Bind` sets both the draw and the read framebuffer, so the source must be bound after it. It
    // also moves the scissor, which would otherwise clip the copy.
    other.Bind({0, 0, area.width, area.height});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer.Name());
    const GlDriverCall call;
    // Both rectangles have the same size, so pixels are copied one to one: an area at (10, 20) of
    // 30 x 40 lands on (0, 0) to (30, 40).
    glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, 0, 0, area.width,
                      area.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine
