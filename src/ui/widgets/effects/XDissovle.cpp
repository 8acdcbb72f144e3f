#include "ui/widgets/effects/XDissovle.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "ui/widgets/effects/EffectShaders.h"

namespace xgame::XGUI {

void XDissovle::Describe(engine::TypeBuilder<XDissovle>& type) {
    type.Stored<&XDissovle::sprite>("sprite")
        .Stored<&XDissovle::DissolvEdgeColor>("DissolvEdgeColor")
        .Stored<&XDissovle::EdgeColor>("EdgeColor")
        .Stored<&XDissovle::DissolveFactor1>("DissolveFactor1")
        .Stored<&XDissovle::DissolveFactor2>("DissolveFactor2")
        .Stored<&XDissovle::m_Duration>("m_Duration")
        .Stored<&XDissovle::m_Saturation>("m_Saturation")
        .Stored<&XDissovle::m_IsOn>("m_IsOn")
        .Property<&XDissovle::sprite, &XDissovle::SetSprite>("pSprite")
        .Property<&XDissovle::DissolvEdgeColor, &XDissovle::SetDissolvEdgeColor>(
            "pDissolvEdgeColor")
        .Property<&XDissovle::EdgeColor, &XDissovle::SetEdgeColor>("pEdgeColor")
        .Property<&XDissovle::DissolveFactor1, &XDissovle::SetDissolveFactor1>("pDissolveFactor1")
        .Property<&XDissovle::DissolveFactor2, &XDissovle::SetDissolveFactor2>("pDissolveFactor2")
        .Property<&XDissovle::IsOn, &XDissovle::SetIsOn>("isOn")
        .Field<&XDissovle::m_Duration>("duration")
        .Field<&XDissovle::m_Saturation>("saturation");
}

void XDissovle::SetIsOn(bool isOn) {
    m_IsOn = isOn;
    Apply();
}

void XDissovle::SetSprite(const engine::Ref<engine::Sprite>& value) {
    sprite = value;
    if (material) material->SetTexture("_DissolveTex", sprite ? sprite->GetTexture() : nullptr);
}

void XDissovle::SetDissolvEdgeColor(engine::Color value) {
    DissolvEdgeColor = value;
    if (material) material->SetColor("_DissolvEdgeColor", value);
}

void XDissovle::SetEdgeColor(engine::Color value) {
    EdgeColor = value;
    if (material) material->SetColor("_EdgeColor", value);
}

void XDissovle::SetDissolveFactor1(float value) {
    DissolveFactor1 = value;
    if (material) material->SetFloat("_DissolveFactor1", value);
}

void XDissovle::SetDissolveFactor2(float value) {
    DissolveFactor2 = value;
    if (material) material->SetFloat("_DissolveFactor2", value);
}

void XDissovle::OnStart() {
    material = EffectShaders::MakeMaterial(EffectShaders::kDissovle);
    if (!material) return;
    if (sprite) WriteSettings();
    Apply();
}

void XDissovle::OnDestroy() {
    if (tween) tween->Kill();
    const auto graphic = GetGraphic();
    if (graphic && graphic->GetMaterial() == material) graphic->SetMaterial(nullptr);
    engine::Destroy(material);
}

void XDissovle::ModifyMesh(engine::VertexBuilder& mesh) {
    EffectShaders::SetCornerUv2(mesh, sprite);
}

void XDissovle::Apply() {
    if (tween) std::exchange(tween, nullptr)->Kill();
    const auto graphic = GetGraphic();
    // Until it has started, or without its shader, there is nothing to switch to.
    if (!graphic || !material) return;
    graphic->SetMaterial(m_IsOn ? material : nullptr);
    if (!m_IsOn) return;
    tween = engine::Tweens::To(
        this, [] { return 0.f; },
        [dissolving = material](float power) { dissolving->SetFloat("_DissolvePower", power); },
        1.f, m_Duration);
    material->SetFloat("_Saturation", m_Saturation);
}

void XDissovle::WriteSettings() {
    SetSprite(sprite);
    SetDissolvEdgeColor(DissolvEdgeColor);
    SetEdgeColor(EdgeColor);
    SetDissolveFactor1(DissolveFactor1);
    SetDissolveFactor2(DissolveFactor2);
}

}  // namespace xgame::XGUI
