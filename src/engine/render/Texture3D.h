#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

/// A box of 8-bit RGBA pixels, such as a colour lookup table, that shaders read as `sampler3D`
/// with three coordinates from 0 to 1. Changes are uploaded when it is next drawn.
class Texture3D : public Texture {
public:
    /// Graphics memory is dear on phones, and the lookup tables that need this are small.
    static constexpr int kMaxSide = 256;

    static void Describe(TypeBuilder<Texture3D>& type);

    /// Transparent. Throws for a side below 1 or above `kMaxSide`.
    Texture3D(int width, int height, int depth);

    int GetDepth() const { return m_Depth; }
    /// These throw for a place outside the texture.
    Color GetPixel(int x, int y, int z) const;
    void SetPixel(int x, int y, int z, Color color);
    /// One colour for each pixel, x fastest, then y, then z.
    void SetPixels(const std::vector<Color>& colors);

private:
    GlTexture& Upload() const override;
    std::size_t Offset(int x, int y, int z) const;

    int m_Depth = 0;
    std::vector<std::uint8_t> m_Bytes;
    mutable bool m_IsChanged = true;
    mutable GlTexture m_Uploaded;
};

}  // namespace engine
