/*
 * Draws one texture over the graphic's rectangle as a single tinted quad, with no sprite, border
 * or tiling involved.
 */
#include "engine/canvas/graphics/RawImage.h"

#include <utility>

#include "engine/render/Texture.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.StoredProperty<&RawImage::m_Texture, &RawImage::GetTexture, &RawImage::SetTexture>(
            "texture")
        .StoredProperty<&RawImage::m_UvRect, &RawImage::GetUvRect, &RawImage::SetUvRect>("uvRect");
}

void RawImage::SetTexture(const Ref<Texture>& texture) {
    // The quad's corners, UVs and colour do not depend on the texture, so a new one leaves the
    // mesh valid.
    if (std::exchange(m_Texture, texture) != texture) SetMaterialDirty();
}

Ref<Texture> RawImage::GetMainTexture() {
    return m_Texture;
}

void RawImage::PopulateMesh(VertexBuilder& mesh) {
    mesh.AddRect(GetRect(), m_UvRect, Color32(GetColor()));
}

}  // namespace engine
