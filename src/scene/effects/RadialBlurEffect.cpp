/*
 * Shows a radial blur whose strength fades towards a target on the engine's clock. `Show` and
 * `Hide` only set the target; `OnFrame` moves the strength and switches the effect off when it
 * reaches rest, and `Apply` hands the current values to `RadialBlur`.
 */
#include "scene/effects/RadialBlurEffect.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "scene/effects/RadialBlur.h"

namespace xgame::XImageEffects {

void RadialBlurEffect::Describe(engine::TypeBuilder<RadialBlurEffect>& type) {
    type.StoredField<&RadialBlurEffect::blurFactor>("blurFactor")
        .StoredField<&RadialBlurEffect::lerpFactor>("lerpFactor")
        .StoredField<&RadialBlurEffect::downSampleFactor>("downSampleFactor")
        .StoredField<&RadialBlurEffect::blurCenter>("blurCenter")
        .Field<&RadialBlurEffect::targetLerp>("targetLerp")
        .Field<&RadialBlurEffect::bEnabled>("bEnabled")
        .StoredField<&RadialBlurEffect::radialBlurShader>("radialBlurShader")
        .Method<&RadialBlurEffect::Show>("Show(strength)")
        .Method<&RadialBlurEffect::Hide>("Hide()");
}

void RadialBlurEffect::OnStart() {
    CheckShaderAndCreateMaterial(radialBlurShader, m_RadialBlurMaterial);
}

void RadialBlurEffect::Show(float strength) {
    // A disabled effect must be enabled first, since the fade advances in `OnFrame`.
    if (!IsEnabled()) SetEnabled(true);
    bEnabled = true;
    targetLerp = strength;
}

void RadialBlurEffect::OnFrame() {
    // An effect enabled without `Show` is left alone: it neither fades nor switches itself off.
    if (!bEnabled) return;
    if (RadialBlur::Fade(lerpFactor, targetLerp, engine::Time::Delta())) return;
    SetEnabled(false);
    bEnabled = false;
}

void RadialBlurEffect::Apply(const engine::Ref<engine::RenderTexture>& source,
                             const engine::Ref<engine::RenderTexture>& target) {
    const auto material = CheckShaderAndCreateMaterial(radialBlurShader, m_RadialBlurMaterial);
    // The values are matched by position, so their order must follow the fields of `RadialBlur`.
    RadialBlur{blurFactor, lerpFactor, downSampleFactor, blurCenter}.Draw(material, source, target);
}

}  // namespace xgame::XImageEffects
