/*
 * Creates GL storage for a render texture only when it is needed, and recycles temporary textures
 * through a shared pool. `Surface` goes through `Upload`, which makes the colour texture and
 * writes any picture still waiting, so a picture set from the CPU is in place before anything
 * draws over it or reads it back. A temporary leaves the pool while it is in use and returns on
 * release, where it ages frame by frame until it is reused or dropped.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Immortal.h"
#include "engine/device/Device.h"
#include "engine/render/Texture2D.h"
#include "engine/render/frame/FrameRenderer.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

// A texture released and never asked for again goes at the 31st ageing.
constexpr int kMaxIdleFrames = 30;

struct Pooled {
    Ref<RenderTexture> texture;
    int idleFrames = 0;
};

std::vector<Pooled>& Pool() {
    return Immortal<std::vector<Pooled>>();
}

}  // namespace

void RenderTextureDescriptor::Describe(TypeBuilder<RenderTextureDescriptor>& type) {
    type.Constructor<>()
        .Constructor<int, int, RenderTextureFormat, int>(
            "width, height, colorFormat, depthBufferBits", RenderTextureFormat::ARGB32, 0)
        .Field<&RenderTextureDescriptor::width>("width")
        .Field<&RenderTextureDescriptor::height>("height")
        .Field<&RenderTextureDescriptor::colorFormat>("colorFormat")
        .Field<&RenderTextureDescriptor::depthBufferBits>("depthBufferBits")
        .Field<&RenderTextureDescriptor::msaaSamples>("msaaSamples");
}

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Constructor<int, int, int, RenderTextureFormat>("(width, height, depthBits, format)", 0,
                                                         RenderTextureFormat::ARGB32)
        .Function<&RenderTexture::GetTemporary>("GetTemporary(width, height, depthBits, format)", 0,
                                                RenderTextureFormat::ARGB32)
        .Function<&RenderTexture::GetTemporaryLike>("GetTemporary(descriptor)")
        .Property<&RenderTexture::GetFormat>("format")
        .Property<&RenderTexture::GetDescriptor>("descriptor")
        .Function<&RenderTexture::ReleaseTemporary>("ReleaseTemporary(texture)")
        .Function<&RenderTexture::SupportsFormat>("SupportsFormat(format)")
        .Property<&RenderTexture::HasDepth>("hasDepth")
        .Method<&RenderTexture::Release>("Release")
        .Method<&RenderTexture::ReadPixels>("ReadPixels");
}

// The descriptor's `msaaSamples` plays no part in the choice.
Ref<RenderTexture> RenderTexture::GetTemporaryLike(const RenderTextureDescriptor& descriptor) {
    return GetTemporary(descriptor.width, descriptor.height, descriptor.depthBufferBits,
                        descriptor.colorFormat);
}

RenderTextureDescriptor RenderTexture::GetDescriptor() const {
    // Depth is kept only as a yes or no, so a texture asked for with 16 bits reports `kDepthBits`
    // here.
    return {.width = GetWidth(),
            .height = GetHeight(),
            .colorFormat = m_Format,
            .depthBufferBits = m_HasDepth ? kDepthBits : 0};
}

bool RenderTexture::SupportsFormat(RenderTextureFormat format) {
    return format != RenderTextureFormat::ARGBHalf ||
           Device::Get().graphicsDeviceType != GraphicsDeviceType::OpenGLES2;
}

// Null for a size that a picture cannot have. A recycled texture still holds what its last user
// drew, so the caller must fill all of it.
Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                               RenderTextureFormat format) {
    if (!Picture::IsValidSize(width, height)) return nullptr;
    const auto found = std::ranges::find_if(Pool(), [&](const Pooled& pooled) {
        const RenderTexture* texture = pooled.texture.Get();
        // Entries whose texture is null are passed over. Depth matches by presence alone, so
        // requests for 16 and 24 bits can share a texture.
        return texture && texture->GetWidth() == width && texture->GetHeight() == height &&
               texture->HasDepth() == (depthBits > 0) && texture->GetFormat() == format;
    });
    if (found == Pool().end()) return MakeAsset<RenderTexture>(width, height, depthBits, format);
    // Taken out of the pool so that no one else is given it until it is released.
    Ref<RenderTexture> texture = std::move(found->texture);
    Pool().erase(found);
    return texture;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
    // Releasing the same texture twice must not pool it twice, or two later requests would share
    // one texture.
    if (!texture || std::ranges::count(Pool(), texture, &Pooled::texture) > 0) return;
    // Its frames age the pool.
    FrameRenderer::Get();
    // The next user gets default sampling rather than the settings of the last.
    texture->ResetSampling();
    // Enters with an idle count of 0, so each release starts the wait afresh.
    Pool().push_back({texture});
}

void RenderTexture::AgeTemporaries() {
    for (Pooled& pooled : Pool()) ++pooled.idleFrames;
    std::erase_if(Pool(), [](const Pooled& pooled) { return pooled.idleFrames > kMaxIdleFrames; });
}

void RenderTexture::FreeTemporaries() {
    Pool().clear();
}

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : m_HasDepth(depthBits > 0), m_Format(format) {
    SetSize(width, height);
}

void RenderTexture::Release() {
    // The surface is built on the colour texture, so it goes first. The object itself stays
    // usable: the next `Surface` or `Upload` creates the storage again.
    m_Surface.reset();
    m_Color = {};
    m_Written = {};
    m_IsWritePending = false;
}

void RenderTexture::SetPicture(const Picture& picture) {
    if (picture.GetWidth() != GetWidth() || picture.GetHeight() != GetHeight()) {
        throw std::invalid_argument("the picture is not of the render texture's size");
    }
    // Only stored here; the GL write waits for `Upload`. A second picture set before then replaces
    // the first.
    m_Written = picture;
    m_IsWritePending = true;
}

Picture RenderTexture::GetPicture() const {
    // A waiting picture is newer than the GL contents and is returned without touching GL. A
    // texture with no storage yet reads as a new picture of its size, without creating any.
    if (m_IsWritePending) return m_Written;
    if (!m_Color) return Picture(GetWidth(), GetHeight());
    return Surface().Read(GetWidth(), GetHeight(), m_Format == RenderTextureFormat::ARGBHalf);
}

Ref<Texture2D> RenderTexture::ReadPixels() const {
    return MakeAsset<Texture2D>(GetPicture());
}

const GlSurface& RenderTexture::Surface() const {
    // Must come before the test below, because `Upload` drops the surface when it has to make a
    // new colour texture.
    Upload().Touch();
    if (!m_Surface) m_Surface.emplace(m_Color, GetWidth(), GetHeight(), m_HasDepth);
    return *m_Surface;
}

GlTexture& RenderTexture::Upload() const {
    if (!m_Color) {
        // A surface left from an earlier colour texture would refer to storage that is gone.
        m_Surface.reset();
        m_Color.Create(GetWidth(), GetHeight(), m_Format);
    }
    // Clears the flag as it tests it, so each picture is written once and later drawing is not
    // overwritten.
    if (std::exchange(m_IsWritePending, false)) {
        m_Color.WriteRows(0, GetHeight(), m_Written.Bytes().data());
    }
    return m_Color;
}

}  // namespace engine
