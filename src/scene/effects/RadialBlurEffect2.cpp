/*
 * Runs the radial blur fade on the fight's delta time, so the blur speeds up or slows down with
 * that clock. The shader is looked up on waking, and the material comes from `PostEffectBase` when
 * first drawn.
 */
#include "scene/effects/RadialBlurEffect2.h"

#include "assets/XShader.h"
#include "core/fight/FtTime.h"
#include "engine/script/TypeBuilder.h"
#include "scene/effects/RadialBlur.h"

namespace xgame {

void RadialBlurEffect2::Describe(engine::TypeBuilder<RadialBlurEffect2>& type) {
    type.StoredField<&RadialBlurEffect2::blurFactor>("blurFactor")
        .StoredField<&RadialBlurEffect2::lerpFactor>("lerpFactor")
        .StoredField<&RadialBlurEffect2::downSampleFactor>("downSampleFactor")
        .StoredField<&RadialBlurEffect2::blurCenter>("blurCenter")
        .Field<&RadialBlurEffect2::targetLerp>("targetLerp")
        .Field<&RadialBlurEffect2::bEnabled>("bEnabled")
        .Method<&RadialBlurEffect2::Show>("Show(strength)")
        .Method<&RadialBlurEffect2::Hide>("Hide()");
}

void RadialBlurEffect2::OnWake() {
    shader = XShader::GetShader("ZotShader/PostEffect/RadialBlurShader2");
}

void RadialBlurEffect2::Show(float strength) {
    if (!IsEnabled()) SetEnabled(true);
    bEnabled = true;
    // The present strength is kept, so a call during a fade-out turns it round from where it
    // stands, without a jump.
    targetLerp = strength;
}

void RadialBlurEffect2::OnFrame() {
    if (!bEnabled) return;
    // True means there is still something to draw; at strength 0 both the component and `bEnabled`
    // are switched off.
    if (RadialBlur::Fade(lerpFactor, targetLerp, XGame::Fight::Util::FtTime::s_DeltaTime)) return;
    SetEnabled(false);
    bEnabled = false;
}

void RadialBlurEffect2::Apply(const engine::Ref<engine::RenderTexture>& source,
                              const engine::Ref<engine::RenderTexture>& target) {
    // A null material is allowed here: `Draw` then copies the picture unchanged.
    RadialBlur{blurFactor, lerpFactor, downSampleFactor, blurCenter}.Draw(GetMaterial(), source,
                                                                          target);
}

}  // namespace xgame
