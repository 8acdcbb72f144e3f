/*
 * Draws a graphic through a mask picture, using a material made at start and a second set of
 * texture coordinates written whenever the mesh is modified. The rotation speed selects both the
 * shader and the way those coordinates are worked out.
 */
#include "ui/widgets/effects/XMask.h"

#include "engine/canvas/geometry/VertexBuilder.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/script/TypeBuilder.h"
#include "ui/widgets/effects/EffectShaders.h"

namespace Shaders = xgame::EffectShaders;

void XMask::Describe(engine::TypeBuilder<XMask>& type) {
    type.StoredField<&XMask::sprite>("sprite")
        .StoredField<&XMask::maskRotateSpeed>("maskRotateSpeed")
        .Stored<&XMask::uvAdd>("uvAdd")
        .Property<&XMask::uvAdd, &XMask::SetUvAdd>("p_UvAdd");
}

void XMask::SetUvAdd(float value) {
    uvAdd = value;
    // The shaders read the offset under both names; scripts and templates set this one.
    if (m_Material) m_Material->SetFloat("_addUV", value);
}

void XMask::OnStart() {
    m_Material =
        Shaders::MakeMaterial(maskRotateSpeed > 0 ? Shaders::kMaskRotate : Shaders::kMaskGray);
    if (!m_Material) return;
    if (sprite) m_Material->SetTexture("_MaskTex", sprite->GetTexture());
    if (maskRotateSpeed > 0) m_Material->SetFloat("_RotateSpeed", maskRotateSpeed);
    if (const auto graphic = GetGraphic()) {
        // Asked before the material is replaced, since afterwards the old shader can no longer be
        // seen. A graphic grayed before the start thus stays gray under the mask.
        const bool wasGray = Shaders::Uses(graphic->GetMaterial(), Shaders::kGray);
        graphic->SetMaterial(m_Material);
        if (wasGray) m_Material->SetFloat("_Saturation", 0);
    }
    m_Material->SetFloat("_uvAdd", uvAdd);
}

void XMask::OnDestroy() {
    const auto graphic = GetGraphic();
    if (graphic && graphic->GetMaterial() == m_Material) graphic->SetMaterial(nullptr);
    engine::DestroyNow(m_Material);
}

void XMask::ModifyMesh(engine::VertexBuilder& mesh) {
    if (maskRotateSpeed != 0) {
        SetRotatingUv2(mesh);
    } else {
        Shaders::SetCornerUv2(mesh, sprite);
    }
}

// Stretches the second coordinates from 0 to 1 across the image's own sprite, for every vertex and
// not just the first four.
void XMask::SetRotatingUv2(engine::VertexBuilder& mesh) const {
    const auto* image = dynamic_cast<const engine::Image*>(GetGraphic().Get());
    if (!image || !image->GetShownSprite()) return;
    const engine::Vector4 uv = image->GetShownSprite()->GetOuterUv();
    const float width = uv.z - uv.x;
    const float height = uv.w - uv.y;
    // An area without width or height would divide by zero, so the vertices keep what they have.
    if (width == 0 || height == 0) return;
    for (engine::Vertex& vertex : mesh.GetVertices()) {
        // With a sprite spanning 0.25 to 0.75, a vertex at 0.25 gets 0 and one at 0.5 gets 0.5.
        vertex.uv2 = {(vertex.uv.x - uv.x) / width, (vertex.uv.y - uv.y) / height};
    }
}
