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
    graphic = GetNode().GetComponent<engine::Graphic>();
}

void XGuideMask::OnStart() {
    const engine::Ref<engine::Shader> shader = XShader::GetShader(kShaderName);
    if (!shader) return;
    m_Material = engine::MakeAsset<engine::Material>(shader);
    if (graphic) graphic->SetMaterial(m_Material);
    SetMat();
}

void XGuideMask::SetMaterial(int _maskType, float _screenWidth, engine::Vector4 _vector4) {
    maskType = _maskType;
    screenWidth = _screenWidth;
    vector4 = _vector4;
    SetMat();
}

void XGuideMask::SetMat() {
    // Until its own material is made, the graphic draws with one that others share.
    if (!graphic || !m_Material || graphic->GetMaterial() != m_Material) return;
    m_Material->SetFloat("_MaskType", static_cast<float>(maskType));
    m_Material->SetFloat("_ScreenWidth", screenWidth);
    m_Material->SetVector("_Origin", vector4);
    graphic->SetMaterialDirty();
}

}  // namespace xgame
