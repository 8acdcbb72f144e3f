#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlSurface.h"

namespace engine {

class Texture2D;

/// What a render texture is made of, kept so that one like it can be taken again.
struct RenderTextureDescriptor {
    static void Describe(TypeBuilder<RenderTextureDescriptor>& type);

    int width = 0;
    int height = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
    int depthBufferBits = 0;
    int msaaSamples = 1;  ///< Kept, but textures are drawn without multisampling.
};

/// A texture that cameras and image effects draw into. It starts out transparent black.
class RenderTexture : public Texture {
public:
    static constexpr int kDepthBits = 24;

    static void Describe(TypeBuilder<RenderTexture>& type);

    /// Lends one from a pool, with whatever was last drawn into it. Null for an impossible size.
    /// One that is never handed back simply ends like any asset.
    static Ref<RenderTexture> GetTemporary(
        int width, int height, int depthBits = 0,
        RenderTextureFormat format = RenderTextureFormat::ARGB32);
    static Ref<RenderTexture> GetTemporaryLike(const RenderTextureDescriptor& descriptor);
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);
    /// Whether the device's graphics interface can draw into textures of this format.
    static bool SupportsFormat(RenderTextureFormat format);
    /// Called once a frame, this frees the pooled textures that nobody has borrowed for a while.
    static void AgeTemporaries();
    static void FreeTemporaries();

    /// Any `depthBits` above 0 gives a 24-bit depth buffer and the stencil buffer that masks need.
    RenderTexture(int width, int height, int depthBits = 0,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);

    bool HasDepth() const { return m_HasDepth; }
    RenderTextureFormat GetFormat() const { return m_Format; }
    RenderTextureDescriptor GetDescriptor() const;
    /// Frees the graphics memory, and with it the pixels, until the texture is used again.
    void Release();

    /// Replaces the pixels with a picture of the same size. Needs no GL context.
    void SetPicture(const Picture& picture);
    /// Waits for the graphics processor: not for every frame.
    Picture GetPicture() const;
    Ref<Texture2D> ReadPixels() const;

    /// For drawing into. Needs the GL context.
    const GlSurface& Surface() const;

private:
    GlTexture& Upload() const override;

    bool m_HasDepth = false;
    RenderTextureFormat m_Format = RenderTextureFormat::ARGB32;
    Picture m_Written;
    mutable bool m_IsWritePending = false;
    mutable GlTexture m_Color;
    mutable std::optional<GlSurface> m_Surface;
};

}  // namespace engine
