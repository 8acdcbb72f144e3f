#include "engine/render/gl/GlTexture.h"

#include <utility>

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr GLint kWraps[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};

GLenum Layout(TextureFormat format) {
    return format == TextureFormat::Alpha ? GL_RED : GL_RGBA;
}

void SetParameter(GLenum name, GLint value) {
    glTexParameteri(GL_TEXTURE_2D, name, value);
}

}  // namespace

void GlTexture::SelectUnit(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
}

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
    SetParameter(GL_TEXTURE_SWIZZLE_R, GL_ONE);
    SetParameter(GL_TEXTURE_SWIZZLE_G, GL_ONE);
    SetParameter(GL_TEXTURE_SWIZZLE_B, GL_ONE);
    SetParameter(GL_TEXTURE_SWIZZLE_A, GL_RED);
}

void GlTexture::WriteRows(int firstRow, int rowCount, const std::uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, m_Width, rowCount, Layout(m_Format),
                    GL_UNSIGNED_BYTE, pixels);
    Touch();
}

void GlTexture::Bind(const TextureSampling& sampling) {
    glBindTexture(GL_TEXTURE_2D, Name());
    if (sampling.mipmaps && !std::exchange(m_HasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    if (std::exchange(m_Sampling, sampling) == sampling) return;

    const bool isLinear = sampling.filter == TextureFilter::Linear;
    const GLint plain = isLinear ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapped = isLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    SetParameter(GL_TEXTURE_MAG_FILTER, plain);
    SetParameter(GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipmapped : plain);
    SetParameter(GL_TEXTURE_WRAP_S, kWraps[static_cast<int>(sampling.wrap)]);
    SetParameter(GL_TEXTURE_WRAP_T, kWraps[static_cast<int>(sampling.wrap)]);
}

}  // namespace engine
