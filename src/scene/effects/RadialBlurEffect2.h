#pragma once

#include "engine/math/Vector2.h"
#include "scene/effects/PostEffectBase.h"

namespace xgame {

/// A blur out from a centre that fades in and out on the fight's clock, driven by scripts. It
/// switches itself off once faded out.
class RadialBlurEffect2 : public PostEffectBase {
public:
    static void Describe(engine::TypeBuilder<RadialBlurEffect2>& type);

    /// Fades towards `strength`, switching the effect on first.
    void Show(float strength);
    /// Fades out, then switches the effect off.
    void Hide() { targetLerp = 0; }

    void Apply(const engine::Ref<engine::RenderTexture>& source,
               const engine::Ref<engine::RenderTexture>& target) override;

    float blurFactor = 0.0109f;
    float lerpFactor = 0;
    int downSampleFactor = 1;  ///< The blur works at the picture's size shifted down this far.
    engine::Vector2 blurCenter{0.5f, 0.5f};
    float targetLerp = 0;
    bool bEnabled = false;

protected:
    void OnWake() override;
    void OnFrame() override;
};

}  // namespace xgame
