#pragma once

namespace engine {

enum class TextureFormat {
    Rgba,
    Alpha  ///< One byte a pixel, read as white with that alpha. For glyphs.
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
