#pragma once

namespace engine {

enum class TextureFormat {
    Rgba,
    Alpha  ///< One byte a pixel, read as white with that alpha. For glyphs.
};
/// What a render texture keeps for each pixel. Pixels go in and out as 8-bit RGBA all the same.
enum class RenderTextureFormat {
    ARGB32,    ///< 8 bits a channel.
    ARGB4444,  ///< 4 bits a channel.
    RGB565,    ///< No alpha, which reads as 1.
    ARGBHalf,  ///< A half float a channel, for values beyond 1.
};
enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat, Mirror };

/// How shaders read a texture.
struct TextureSampling {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;

    bool operator==(const TextureSampling&) const = default;
};

constexpr int BytesPerPixel(TextureFormat format) {
    return format == TextureFormat::Alpha ? 1 : 4;
}

}  // namespace engine
