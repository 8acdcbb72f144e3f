/*
 * Creates textures from pixels, as volumes or as drawing targets, and sets their sampling when
 * they are bound. Writing or drawing marks the mipmaps stale, and the next `Bind` that wants them
 * builds them again. Sampling parameters are sent only when they change. Pixel rows are passed
 * without padding, which relies on the unpack alignment set by `GlContext::Ensure`.
 */
#include "engine/render/gl/GlTexture.h"

#include <cstring>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/gl/GlDriverCall.h"
namespace engine {
namespace {

// Indexed by the value of `sampling.wrap`, so the order must follow that enum.
constexpr GLint kWraps[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};

GLenum Layout(TextureFormat format) {
    return format == TextureFormat::Alpha ? GL_RED : GL_RGBA;
}

void SetParameter(GLenum name, GLint value, GLenum target = GL_TEXTURE_2D) {
    glTexParameteri(target, name, value);
}

// `internal` is how the driver stores pixels; `format` and `type` describe the bytes handed to it.
struct DrawnLayout {
    GLint internal;
    GLenum format;
    GLenum type;
};

DrawnLayout LayoutOf(RenderTextureFormat format) {
    switch (format) {
        case RenderTextureFormat::ARGB4444: return {GL_RGBA4, GL_RGBA, GL_UNSIGNED_BYTE};
        case RenderTextureFormat::RGB565: return {GL_RGB565, GL_RGB, GL_UNSIGNED_BYTE};
        case RenderTextureFormat::ARGBHalf: return {GL_RGBA16F, GL_RGBA, GL_FLOAT};
        case RenderTextureFormat::ARGB32: break;
    }
    // Also the answer for any format not named above.
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

/// 8-bit RGBA rows in the layout that the format takes them in.
std::vector<std::uint8_t> Converted(const std::uint8_t* pixels, std::size_t count,
                                    RenderTextureFormat format) {
    std::vector<std::uint8_t> bytes;
    // Drops the fourth byte of each pixel: 10 20 30 40 becomes 10 20 30. The driver packs these
    // into 16 bits itself.
    if (format == RenderTextureFormat::RGB565) {
        for (std::size_t i = 0; i < count; ++i)
            bytes.insert(bytes.end(), pixels + 4 * i, pixels + 4 * i + 3);
    } else {
        // Each channel becomes a float, so a pixel grows from 4 bytes to 16; a byte of 51 becomes
        // 0.2.
        bytes.resize(count * 4 * sizeof(float));
        for (std::size_t i = 0; i < count * 4; ++i) {
            const float value = static_cast<float>(pixels[i]) / 255.0f;
            std::memcpy(bytes.data() + i * sizeof(float), &value, sizeof(float));
        }
    }
    return bytes;
}

}  // namespace

void GlTexture::SelectUnit(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
}

// Starts from an empty object, which frees the old texture and forgets its sampling and mipmaps.
// With null `pixels` the storage is allocated but its contents are undefined.
void GlTexture::Create(int width, int height, TextureFormat format, const std::uint8_t* pixels) {
    *this = {};
    m_Handle = GlHandle(GlHandle::Kind::Texture);
    m_Width = width;
    m_Format = format;
    const bool isAlpha = format == TextureFormat::Alpha;
    glBindTexture(GL_TEXTURE_2D, Name());
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, width, height, 0, Layout(format),
                 GL_UNSIGNED_BYTE, pixels);
    if (!isAlpha) return;
    // The single stored channel is read as alpha and the colors as 1, so a shader sees white with
    // that alpha, just as it would from an RGBA texture.
    SetParameter(GL_TEXTURE_SWIZZLE_R, GL_ONE);
    SetParameter(GL_TEXTURE_SWIZZLE_G, GL_ONE);
    SetParameter(GL_TEXTURE_SWIZZLE_B, GL_ONE);
    SetParameter(GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void GlTexture::CreateVolume(int width, int height, int depth, const std::uint8_t* pixels) {
    *this = {};
    m_Handle = GlHandle(GlHandle::Kind::Texture);
    m_Width = width;
    // Later `Bind` calls use this target. `WriteRows` works on two-dimensional textures, so a
    // volume gets its pixels here.
    m_Target = GL_TEXTURE_3D;
    glBindTexture(GL_TEXTURE_3D, Name());
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, width, height, depth, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
}

void GlTexture::Create(int width, int height, RenderTextureFormat format) {
    // Four zero bytes for each pixel, whatever the format, because `WriteRows` converts them: 64 x
    // 32 takes 8192.
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(width) * height * 4, 0);
    Create(width, height, TextureFormat::Rgba, nullptr);
    // Must follow `Create`, which resets the field, and come before `WriteRows`, which picks its
    // layout by it.
    m_DrawnFormat = format;
    const DrawnLayout layout = LayoutOf(format);
    // Replaces the RGBA storage that `Create` has just allocated, on the texture it left bound.
    glTexImage2D(GL_TEXTURE_2D, 0, layout.internal, width, height, 0, layout.format, layout.type,
                 nullptr);
    WriteRows(0, height, blank.data());
}

void GlTexture::WriteRows(int firstRow, int rowCount, const std::uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, Name());
    const DrawnLayout layout = LayoutOf(m_DrawnFormat);
    // `ARGB4444` counts as plain too: it takes 8-bit RGBA and the driver narrows it.
    const bool isPlain = layout.type == GL_UNSIGNED_BYTE && layout.format == GL_RGBA;
    if (m_Format == TextureFormat::Alpha || isPlain) {
        const GlDriverCall call;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, m_Width, rowCount, Layout(m_Format),
                        GL_UNSIGNED_BYTE, pixels);
    } else {
        const auto bytes =
            Converted(pixels, static_cast<std::size_t>(m_Width) * rowCount, m_DrawnFormat);
        const GlDriverCall call;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, m_Width, rowCount, layout.format,
                        layout.type, bytes.data());
    }
    // The smaller levels still show the old rows, so they have to be generated again.
    Touch();
}

void GlTexture::Bind(const TextureSampling& sampling) {
    const GLenum target = m_Target ? m_Target : GL_TEXTURE_2D;
    glBindTexture(target, Name());
    // The flag is exchanged only when mipmaps are wanted; a plain `Bind` leaves them marked as
    // missing.
    if (sampling.mipmaps && !std::exchange(m_HasMipmaps, true)) glGenerateMipmap(target);
    // The parameters belong to the texture object, so they last between binds. After creation
    // `m_Sampling` is empty and equals no sampling, so the first `Bind` sets them all.
    if (std::exchange(m_Sampling, sampling) == sampling) return;

    const bool isLinear = sampling.filter == TextureFilter::Linear;
    const GLint plain = isLinear ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapped = isLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = kWraps[static_cast<int>(sampling.wrap)];
    SetParameter(GL_TEXTURE_MAG_FILTER, plain, target);
    // A filter that reads mipmaps needs the full chain of levels, so it is chosen only when they
    // were asked for.
    SetParameter(GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipmapped : plain, target);
    // The third axis matters for volumes and has no effect on a two-dimensional texture.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        SetParameter(axis, wrap, target);
    }
}

}  // namespace engine
