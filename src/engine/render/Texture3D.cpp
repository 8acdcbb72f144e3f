/*
 * Keeps a box of pixels as RGBA bytes in memory and sends it to the graphics processor when
 * needed. Single pixels are found through one bounds-checked offset, while a full write fills the
 * bytes in order. Writes only raise a changed flag, so many edits between two draws cost one
 * upload.
 */
#include "engine/render/Texture3D.h"

#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void Texture3D::Describe(TypeBuilder<Texture3D>& type) {
    type.Constructor<int, int, int>("(width, height, depth)")
        .Property<&Texture3D::GetDepth>("depth")
        .Method<&Texture3D::GetPixel>("GetPixel(x, y, z)")
        .Method<&Texture3D::SetPixel>("SetPixel(x, y, z, color)")
        .Method<&Texture3D::SetPixels>("SetPixels(colors)");
}

Texture3D::Texture3D(int width, int height, int depth) : m_Depth(depth) {
    // Checked before the byte count is worked out, since a negative side would turn into a huge
    // unsigned size.
    for (const int side : {width, height, depth}) {
        if (side < 1 || side > kMaxSide) {
            throw std::invalid_argument(Format("a 3D texture has sides of 1 to {0}", kMaxSide));
        }
    }
    SetSize(width, height);
    m_Bytes.assign(static_cast<std::size_t>(width) * height * depth * 4, 0);
}

Color Texture3D::GetPixel(int x, int y, int z) const {
    const std::uint8_t* pixel = &m_Bytes[Offset(x, y, z)];
    return Color32(pixel[0], pixel[1], pixel[2], pixel[3]).ToColor();
}

void Texture3D::SetPixel(int x, int y, int z, Color color) {
    const Color32 bytes(color);
    std::uint8_t* pixel = &m_Bytes[Offset(x, y, z)];
    pixel[0] = bytes.r;
    pixel[1] = bytes.g;
    pixel[2] = bytes.b;
    pixel[3] = bytes.a;
    m_IsChanged = true;
}

void Texture3D::SetPixels(const std::vector<Color>& colors) {
    // Thrown before the first write, so a list of the wrong length leaves the pixels as they were.
    if (colors.size() * 4 != m_Bytes.size()) {
        throw std::invalid_argument(
            Format("{0} colours for {1} pixels", colors.size(), m_Bytes.size() / 4));
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const Color32 bytes(colors[i]);
        m_Bytes[4 * i] = bytes.r;
        m_Bytes[4 * i + 1] = bytes.g;
        m_Bytes[4 * i + 2] = bytes.b;
        m_Bytes[4 * i + 3] = bytes.a;
    }
    m_IsChanged = true;
}

// In a texture 4 wide, 3 high and 2 deep, (1, 2, 1) gives ((1 * 3 + 2) * 4 + 1) * 4 = 84 of 96
// bytes.
std::size_t Texture3D::Offset(int x, int y, int z) const {
    if (x < 0 || y < 0 || z < 0 || x >= GetWidth() || y >= GetHeight() || z >= m_Depth) {
        throw std::out_of_range(Format("({0}, {1}, {2}) is outside the texture", x, y, z));
    }
    const auto width = static_cast<std::size_t>(GetWidth());
    const auto height = static_cast<std::size_t>(GetHeight());
    return ((static_cast<std::size_t>(z) * height + static_cast<std::size_t>(y)) * width +
            static_cast<std::size_t>(x)) *
           4;
}

GlTexture& Texture3D::Upload() const {
    // The exchange comes first so that the flag is cleared on a first upload too. The whole volume
    // is sent even for one changed pixel.
    if (std::exchange(m_IsChanged, false) || !m_Uploaded) {
        m_Uploaded.CreateVolume(GetWidth(), GetHeight(), m_Depth, m_Bytes.data());
    }
    return m_Uploaded;
}

}  // namespace engine
