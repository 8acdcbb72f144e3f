#pragma once

#include "engine/render/gl/GlHandle.h"
#include "engine/render/picture/Picture.h"

namespace engine {

class GlTexture;

/// A rectangle of whole pixels, from the bottom left.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

/// Something to draw into: a texture or, when made by default, the window.
class GlSurface {
public:
    GlSurface() = default;
    /// Throws when the driver refuses.
    GlSurface(const GlTexture& color, int width, int height, bool hasDepthAndStencil);

    /// Sends the draw calls that follow to `area`.
    void Bind(PixelArea area) const;
    /// A surface of floats is read as such, and clamped.
    Picture Read(int width, int height, bool holdsFloats = false) const;

    /// Copies `area` to the bottom left of `other`.
    void CopyTo(const GlSurface& other, PixelArea area) const;

private:
    GlHandle m_Framebuffer;
    GlHandle m_DepthAndStencil;
};

}  // namespace engine
