/*
 * Declares an image effect whose settings are plain public fields, read afresh on each draw, so a
 * change shows in the next picture.
 */
#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/script/Describable.h"

namespace xgame::XImageEffects {

/// A separable Gaussian blur of the whole picture at a reduced size (`SeparableBlur`).
class BlurOptimized : public engine::ImageEffect {
public:
    // Chooses the pass offset given to SeparableBlur: 0 for StandardGauss, 2 for SgxGauss.
    enum class BlurType { StandardGauss = 0, SgxGauss = 1 };
    static constexpr engine::Enumerator<BlurType> kBlurTypeNames[] = {
        {"StandardGauss", BlurType::StandardGauss}, {"SgxGauss", BlurType::SgxGauss}};

    static void Describe(engine::TypeBuilder<BlurOptimized>& type);

    void Apply(const engine::Ref<engine::RenderTexture>& source,
               const engine::Ref<engine::RenderTexture>& target) override;

    int downsample = 1;
    float blurSize = 3;
    int blurIterations = 2;
    BlurType blurType = BlurType::StandardGauss;
    engine::Ref<engine::Shader> blurShader;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    // Made from blurShader on demand and owned here: OnDisable destroys it.
    engine::Ref<engine::Material> m_BlurMaterial;
};

}  // namespace xgame::XImageEffects
