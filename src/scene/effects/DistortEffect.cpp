/*
 * Draws the picture through a distortion shader fed with a noise texture, a time factor and a
 * strength. Waking looks up the shader and starts a routine that loads the noise by name. Drawing
 * does not wait for that routine: it passes on whatever `noiseTexture` holds at the time.
 */
#include "scene/effects/DistortEffect.h"

#include "assets/AssetUtility.h"
#include "assets/XShader.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

using AssetManagement::AssetUtility;

void DistortEffect::Describe(engine::TypeBuilder<DistortEffect>& type) {
    type.StoredField<&DistortEffect::distortTimeFactor>("DistortTimeFactor")
        .StoredField<&DistortEffect::distortStrength>("DistortStrength")
        .StoredField<&DistortEffect::noiseTexture>("NoiseTexture")
        .StoredField<&DistortEffect::assetName>("AssetName")
        .Method<&DistortEffect::Show>("Show(show)")
        .Method<&DistortEffect::Apply>("Apply(source, target)");
}

void DistortEffect::OnWake() {
    shader = XShader::GetShader("X_Shader/P_PosEffect/Distort");
    // An empty name starts no load, and `noiseTexture` keeps the value stored with the scene.
    if (!assetName.empty()) StartRoutine(LoadNoise());
}

engine::Routine DistortEffect::LoadNoise() {
    const auto loader = AssetUtility::LoadAsset<engine::Texture2D>(assetName);
    if (!loader) co_return;
    // Taken before the wait so that it can be tested afterwards; no member may be touched between
    // the wait and that test.
    const engine::Ref<DistortEffect> self(this);
    co_await loader;
    // The effect may have gone while the texture loaded.
    if (!self || !loader->GetError().empty()) co_return;
    // An asset that yields no texture leaves the present noise in place.
    if (const auto noise = loader->GetRawObject<engine::Texture2D>()) noiseTexture = noise;
}

void DistortEffect::Apply(const engine::Ref<engine::RenderTexture>& source,
                          const engine::Ref<engine::RenderTexture>& target) {
    const auto& material = GetMaterial();
    if (!material) return engine::Graphics::Blit(source, target);
    material->SetTexture("_NoiseTex", noiseTexture);
    material->SetFloat("_DistortTimeFactor", distortTimeFactor);
    material->SetFloat("_DistortStrength", distortStrength);
    engine::Graphics::Blit(source, target, material);
}

}  // namespace xgame
