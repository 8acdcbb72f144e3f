#pragma once

#include "engine/base/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextureSettings.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/script/Describable.h"

namespace engine {

/// Pixels that a shader can read. Rows, and the v coordinate, run from the bottom up.
class Texture : public Asset {
public:
    static void Describe(TypeBuilder<Texture>& type);

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    Vector2 GetSize() const { return {static_cast<float>(m_Width), static_cast<float>(m_Height)}; }

    TextureFilter GetFilter() const { return m_Sampling.filter; }
    void SetFilter(TextureFilter filter) { m_Sampling.filter = filter; }
    TextureWrap GetWrap() const { return m_Sampling.wrap; }
    void SetWrap(TextureWrap wrap) { m_Sampling.wrap = wrap; }
    bool HasMipmaps() const { return m_Sampling.mipmaps; }
    void SetMipmaps(bool mipmaps) { m_Sampling.mipmaps = mipmaps; }

    /// Uploads what changed and binds it to the active texture unit. Needs the GL context.
    void Bind() const { Upload().Bind(m_Sampling); }

protected:
    /// Throws for a size that no picture may have.
    void SetSize(int width, int height);
    void ResetSampling() { m_Sampling = {}; }

private:
    virtual GlTexture& Upload() const = 0;

    int m_Width = 0;
    int m_Height = 0;
    TextureSampling m_Sampling;
};

}  // namespace engine
