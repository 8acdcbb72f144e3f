#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/DirtyRange.h"
#include "engine/render/picture/PictureCodec.h"

namespace engine {

/// A texture whose pixels are in memory until it is first drawn, and after that too while it is
/// readable. Changes are uploaded when it is next drawn.
class Texture2D : public Texture {
public:
    static void Describe(TypeBuilder<Texture2D>& type);

    /// One shared white pixel.
    static Ref<Texture2D> White();
    /// From a PNG or JPEG file. A damaged one is logged under `name` and gives null.
    static Ref<Texture2D> Decode(std::string_view file, const std::string& name);

    /// Transparent. Throws for a size that no picture may have.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::Rgba);
    explicit Texture2D(Picture picture);

    TextureFormat GetFormat() const { return m_Format; }

    /// Whether its pixels stay in memory once uploaded, so that they can be read, encoded, resized
    /// or partly written. Textures made by code are readable; imported pictures are only when their
    /// settings say so, and give their memory back when first drawn.
    bool IsReadable() const { return m_IsReadable; }
    void SetReadable(bool isReadable) { m_IsReadable = isReadable; }

    /// Takes size and pixels from a PNG or JPEG file. A damaged one is logged and changes nothing.
    bool Load(std::string_view file);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = kDefaultJpegQuality) const;

    /// Those that read or partly write the pixels throw once an unreadable texture has been drawn.
    Picture GetPicture() const;
    void SetPicture(Picture picture);
    /// Keeps the pixels that still fit, at the bottom left; new ones are transparent.
    void Resize(int width, int height);

    /// These throw for a place outside the texture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// `bytes` is in the texture's format, bottom row first, with no gaps between rows.
    void WritePixels(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);

private:
    GlTexture& Upload() const override;
    void CheckArea(int x, int y, int width, int height) const;
    std::size_t Offset(int x, int y) const;
    /// Throws once the pixels have been given back.
    void CheckPixelsKept() const;

    TextureFormat m_Format = TextureFormat::Rgba;
    bool m_IsReadable = true;
    /// Empty once an unreadable texture has been uploaded.
    mutable std::vector<std::uint8_t> m_Bytes;
    mutable DirtyRange m_DirtyRows;
    mutable GlTexture m_Uploaded;
};

}  // namespace engine
