/*
 * Runs a dissolve by giving the graphic a material of its own and tweening that material's power
 * from 0 to 1. The setters store a value and pass it on only once the material exists, so they may
 * be called before the start. OnStart makes the material, writes the stored settings and calls
 * Apply, which also serves every later switch. ModifyMesh supplies the second texture coordinates
 * from the sprite.
 */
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
        .Stored<&XDissovle::dissolvEdgeColor>("DissolvEdgeColor")
        .Stored<&XDissovle::edgeColor>("EdgeColor")
        .Stored<&XDissovle::dissolveFactor1>("DissolveFactor1")
        .Stored<&XDissovle::dissolveFactor2>("DissolveFactor2")
        .Stored<&XDissovle::duration>("m_Duration")
        .Stored<&XDissovle::saturation>("m_Saturation")
        .Stored<&XDissovle::m_IsOn>("m_IsOn")
        .Property<&XDissovle::sprite, &XDissovle::SetSprite>("pSprite")
        .Property<&XDissovle::dissolvEdgeColor, &XDissovle::SetDissolvEdgeColor>(
            "pDissolvEdgeColor")
        .Property<&XDissovle::edgeColor, &XDissovle::SetEdgeColor>("pEdgeColor")
        .Property<&XDissovle::dissolveFactor1, &XDissovle::SetDissolveFactor1>("pDissolveFactor1")
        .Property<&XDissovle::dissolveFactor2, &XDissovle::SetDissolveFactor2>("pDissolveFactor2")
        .Property<&XDissovle::IsOn, &XDissovle::SetIsOn>("isOn")
        .Field<&XDissovle::duration>("duration")
        .Field<&XDissovle::saturation>("saturation");
}

void XDissovle::SetIsOn(bool isOn) {
    m_IsOn = isOn;
    Apply();
}

void XDissovle::SetSprite(const engine::Ref<engine::Sprite>& value) {
    sprite = value;
    if (m_Material) m_Material->SetTexture("_DissolveTex", sprite ? sprite->GetTexture() : nullptr);
}

void XDissovle::SetDissolvEdgeColor(engine::Color value) {
    dissolvEdgeColor = value;
    if (m_Material) m_Material->SetColor("_DissolvEdgeColor", value);
}

void XDissovle::SetEdgeColor(engine::Color value) {
    edgeColor = value;
    if (m_Material) m_Material->SetColor("_EdgeColor", value);
}

void XDissovle::SetDissolveFactor1(float value) {
    dissolveFactor1 = value;
    if (m_Material) m_Material->SetFloat("_DissolveFactor1", value);
}

void XDissovle::SetDissolveFactor2(float value) {
    dissolveFactor2 = value;
    if (m_Material) m_Material->SetFloat("_DissolveFactor2", value);
}

void XDissovle::OnStart() {
    m_Material = EffectShaders::MakeMaterial(EffectShaders::kDissovle);
    if (!m_Material) return;
    if (sprite) WriteSettings();
    // Carries out a switch made before the start. When the effect is off, this puts the graphic on
    // the default material.
    Apply();
}

void XDissovle::OnDestroy() {
    // The tween holds the material and writes to it, so it is stopped before the material is
    // destroyed.
    if (m_Tween) m_Tween->Kill();
    const auto graphic = GetGraphic();
    // A material that something else has put on the graphic since then is left in place.
    if (graphic && graphic->GetMaterial() == m_Material) graphic->SetMaterial(nullptr);
    engine::Destroy(m_Material);
}

void XDissovle::ModifyMesh(engine::VertexBuilder& mesh) {
    EffectShaders::SetCornerUv2(mesh, sprite);
}

void XDissovle::Apply() {
    // Comes before the checks, so a running dissolve ends on every switch. Switching on while
    // already on therefore starts again from 0.
    if (m_Tween) std::exchange(m_Tween, nullptr)->Kill();
    const auto graphic = GetGraphic();
    // Until it has started, or without its shader, there is nothing to switch to.
    if (!graphic || !m_Material) return;
    graphic->SetMaterial(m_IsOn ? m_Material : nullptr);
    if (!m_IsOn) return;
    // The start value is fixed at 0 instead of being read from the material, which may still hold
    // the power of an earlier run. The setter captures the material, not this component.
    m_Tween = engine::Tweens::To(
        this, [] { return 0.f; },
        [dissolving = m_Material](float power) { dissolving->SetFloat("_DissolvePower", power); },
        1.f, duration);
    m_Material->SetFloat("_Saturation", saturation);
}

void XDissovle::WriteSettings() {
    // Each setter is given its own stored value, which changes nothing here but now reaches the
    // material.
    SetSprite(sprite);
    SetDissolvEdgeColor(dissolvEdgeColor);
    SetEdgeColor(edgeColor);
    SetDissolveFactor1(dissolveFactor1);
    SetDissolveFactor2(dissolveFactor2);
}

}  // namespace xgame::XGUI
