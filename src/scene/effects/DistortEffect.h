#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/world/Routine.h"
#include "scene/effects/PostEffectBase.h"

namespace xgame {

/// Ripples the picture by a noise texture that drifts with time. The noise is loaded by name when
/// the effect is made and held for the effect's life; until it arrives the shader goes without.
class DistortEffect : public PostEffectBase {
public:
    static void Describe(engine::TypeBuilder<DistortEffect>& type);

    void Show(bool show) { SetEnabled(show); }

    void Apply(const engine::Ref<engine::RenderTexture>& source,
               const engine::Ref<engine::RenderTexture>& target) override;

    float distortTimeFactor = 0.15f;
    float distortStrength = 0.01f;
    engine::Ref<engine::Texture> noiseTexture;
    std::string assetName = "b_bnz_rongjie.png";

protected:
    void OnWake() override;

private:
    engine::Routine LoadNoise();
};

}  // namespace xgame
