#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace engine {

/// Shows a texture, such as one that a camera or a video draws into.
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    const Ref<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(const Ref<Texture>& texture);
    /// The part of the texture that shows.
    Rect GetUvRect() const { return m_UvRect; }
    void SetUvRect(Rect uv) { SetAndRebuild(m_UvRect, uv); }

    Ref<Texture> GetMainTexture() override;

protected:
    void PopulateMesh(VertexBuilder& mesh) override;

private:
    Ref<Texture> m_Texture;
    Rect m_UvRect{0, 0, 1, 1};
};

}  // namespace engine
