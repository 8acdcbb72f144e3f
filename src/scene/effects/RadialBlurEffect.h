#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/ImageEffect.h"

namespace xgame::XImageEffects {

/// The radial blur that camera templates carry: the same fade and passes as `RadialBlurEffect2`,
/// on the engine's scaled clock, with its shader set on the template.
class RadialBlurEffect : public engine::ImageEffect {
public:
    static void Describe(engine::TypeBuilder<RadialBlurEffect>& type);

    void Show(float strength);
    void Hide() { targetLerp = 0; }

    void Apply(const engine::Ref<engine::RenderTexture>& source,
               const engine::Ref<engine::RenderTexture>& target) override;

    float blurFactor = 0.0109f;
    float lerpFactor = 0;
    int downSampleFactor = 1;
    engine::Vector2 blurCenter{0.5f, 0.5f};
    float targetLerp = 0;
    bool bEnabled = false;
    engine::Ref<engine::Shader> radialBlurShader;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Material> m_RadialBlurMaterial;
};

}  // namespace xgame::XImageEffects
