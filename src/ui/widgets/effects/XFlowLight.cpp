/*
 * Looks up the shader when the component is constructed, then at start builds a material from the
 * fields and puts it on the image. Without the shader or the image no material is made.
 */
#include "ui/widgets/effects/XFlowLight.h"

#include "assets/XShader.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Material.h"
#include "engine/script/TypeBuilder.h"
#include "ui/widgets/effects/EffectShaders.h"

namespace xgame::XGUI {

void XFlowLight::Describe(engine::TypeBuilder<XFlowLight>& type) {
    type.StoredField<&XFlowLight::image>("image")
        .StoredField<&XFlowLight::sprite>("sprite")
        .StoredField<&XFlowLight::color>("color")
        .StoredField<&XFlowLight::uvAdd>("uvAdd")
        .StoredField<&XFlowLight::degree>("degree")
        .StoredField<&XFlowLight::speed>("speed");
}

// This is the one lookup, so a shader registered later is not picked up.
XFlowLight::XFlowLight() : m_Sh(XShader::GetShader(EffectShaders::kFlowLight)) {}

void XFlowLight::OnStart() {
    if (!m_Sh || !image) return;
    m_Material = engine::MakeAsset<engine::Material>(m_Sh);
    m_Material->SetTexture("_FlowTex", sprite);
    m_Material->SetColor("_FlowColor", color);
    m_Material->SetFloat("_uvAdd", uvAdd);
    m_Material->SetFloat("_degree", degree);
    m_Material->SetFloat("_speed", speed);
    image->SetMaterial(m_Material);
}

void XFlowLight::OnDestroy() {
    // Resets the image only while it still wears this material, before that material is destroyed.
    if (image && image->GetMaterial() == m_Material) image->SetMaterial(nullptr);
    engine::Destroy(m_Material);
}

}  // namespace xgame::XGUI
