/*
 * Holds the mask's shader values and writes them to a material made at the start. Values may
 * arrive at any time: SetMaterial stores them first, and SetMat writes them once the graphic draws
 * with that material.
 */
#include "ui/widgets/input/XGuideMask.h"

#include "assets/XShader.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Material.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void XGuideMask::Describe(engine::TypeBuilder<XGuideMask>& type) {
    type.Method<&XGuideMask::SetMaterial>("SetMaterial(_maskType, _screenWidth, _vector4)")
        .Method<&XGuideMask::SetMat>("SetMat");
}

void XGuideMask::OnWake() {
    m_Graphic = GetNode().GetComponent<engine::Graphic>();
}

void XGuideMask::OnStart() {
    const engine::Ref<engine::Shader> shader = XShader::GetShader(kShaderName);
    // Without the shader no material is made, so later SetMat calls return early and the graphic
    // keeps the material it had.
    if (!shader) return;
    m_Material = engine::MakeAsset<engine::Material>(shader);
    if (m_Graphic) m_Graphic->SetMaterial(m_Material);
    // Brings in values that SetMaterial stored before the material existed.
    SetMat();
}

void XGuideMask::SetMaterial(int maskType, float screenWidth, engine::Vector4 vector4) {
    m_MaskType = maskType;
    m_ScreenWidth = screenWidth;
    m_Vector4 = vector4;
    SetMat();
}

// If something else has since replaced the graphic's material, the values are not written either.
void XGuideMask::SetMat() {
    // Until its own material is made, the graphic draws with one that others share.
    if (!m_Graphic || !m_Material || m_Graphic->GetMaterial() != m_Material) return;
    m_Material->SetFloat("_MaskType", static_cast<float>(m_MaskType));
    m_Material->SetFloat("_ScreenWidth", m_ScreenWidth);
    m_Material->SetVector("_Origin", m_Vector4);
    m_Graphic->SetMaterialDirty();
}

}  // namespace xgame
