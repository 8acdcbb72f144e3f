#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/TextureSettings.h"
#include "engine/render/gl/GlHandle.h"

namespace engine {

/// A texture in graphics memory. Each call leaves it bound to the active texture unit.
class GlTexture {
public:
    static void SelectUnit(int unit);

    explicit operator bool() const { return static_cast<bool>(m_Handle); }
    unsigned Name() const { return m_Handle.Name(); }

    void Create(int width, int height, TextureFormat format, const std::uint8_t* pixels);
    /// A box of 8-bit RGBA pixels, x fastest, then y, then z.
    void CreateVolume(int width, int height, int depth, const std::uint8_t* pixels);
    /// Transparent black, to draw into.
    void Create(int width, int height, RenderTextureFormat format);
    /// The rows are 8-bit RGBA, or single bytes for an alpha texture, whatever the format.
    void WriteRows(int firstRow, int rowCount, const std::uint8_t* pixels);
    /// Notes that the pixels were changed by drawing.
    void Touch() { m_HasMipmaps = false; }
    void Bind(const TextureSampling& sampling);

private:
    GlHandle m_Handle;
    int m_Width = 0;
    TextureFormat m_Format = TextureFormat::Rgba;
    RenderTextureFormat m_DrawnFormat = RenderTextureFormat::ARGB32;
    unsigned m_Target = 0;  ///< Two-dimensional unless set.
    std::optional<TextureSampling> m_Sampling;
    bool m_HasMipmaps = false;
};

}  // namespace engine
