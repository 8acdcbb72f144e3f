#pragma once

#include "engine/render/ImageEffect.h"

namespace engine {

/// Makes what is brighter than a threshold glow, with mirrored flares of it across the picture.
/// Its four shaders are content, each drawn through its first pass on the picture in `_MainTex`.
/// `brightPassFilterShader` keeps what is above the float `_Threshold`. `blurAndFlaresShader`
/// blurs along `_Offsets.xy`, the step between samples in texture coordinates. `lensFlareShader`
/// draws flares of the bright parts. `screenBlendShader` lays the glow, and the flares in
/// `_FlareTex`, onto the camera's picture in `_ColorBuffer`, scaled by the floats `_Intensity` and
/// `_FlareIntensity`. It switches itself off while one of them is missing or does not run.
class BloomPlus final : public ImageEffect {
public:
    static constexpr int kMaxBlurIterations = 10;

    static void Describe(TypeBuilder<BloomPlus>& type);

    void Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& target) override;

    float bloomIntensity = 0.5f;
    float bloomThreshold = 0.5f;
    int bloomBlurIterations = 2;  ///< Each a horizontal and a vertical blur; bounded to 1 to 10.
    float sepBlurSpread = 2.5f;   ///< Pixels of the glow's quarter-size picture between samples.
    float lensFlareIntensity = 0.25f;
    Ref<Shader> lensFlareShader;
    Ref<Shader> screenBlendShader;
    Ref<Shader> blurAndFlaresShader;
    Ref<Shader> brightPassFilterShader;

protected:
    void OnStart() override;

private:
    bool CheckResources();

    Ref<Material> m_LensFlare;
    Ref<Material> m_ScreenBlend;
    Ref<Material> m_BlurAndFlares;
    Ref<Material> m_BrightPassFilter;
};

}  // namespace engine
