/*
 * Lays a glow and lens flares over a picture, working in small temporary textures. `Apply` filters
 * the bright parts into `glow`, blurs them to and fro between `glow` and `across`, draws `flares`
 * from the blurred result, and blends both with the source into the target. `CheckResources` makes
 * the four materials on demand; if one cannot be had, the source is copied as it is.
 */
#include "engine/render/BloomPlus.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

// Per side: a 1920 by 1080 picture glows at 480 by 270, a sixteenth of the pixels.
constexpr int kDownsample = 4;

/// Borrowed for the length of one `Apply`.
class Borrowed {
public:
    Borrowed(int width, int height) : m_Texture(RenderTexture::GetTemporary(width, height)) {}
    ~Borrowed() { RenderTexture::ReleaseTemporary(m_Texture); }
    // A copy would give the same texture back twice.
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;

    const Ref<RenderTexture>& operator*() const { return m_Texture; }

private:
    Ref<RenderTexture> m_Texture;
};

// `std::clamp` hands a NaN on, because every comparison with it is false, and `std::max` lets
// infinity through.
float Finite(float value, float otherwise) {
    return std::isfinite(value) ? value : otherwise;
}

}  // namespace

void BloomPlus::Describe(TypeBuilder<BloomPlus>& type) {
    type.StoredField<&BloomPlus::bloomIntensity>("bloomIntensity")
        .StoredField<&BloomPlus::bloomThreshold>("bloomThreshold")
        .StoredField<&BloomPlus::bloomBlurIterations>("bloomBlurIterations")
        .StoredField<&BloomPlus::sepBlurSpread>("sepBlurSpread")
        .StoredField<&BloomPlus::lensFlareIntensity>("lensFlareIntensity")
        .StoredField<&BloomPlus::lensFlareShader>("lensFlareShader")
        .StoredField<&BloomPlus::screenBlendShader>("screenBlendShader")
        .StoredField<&BloomPlus::blurAndFlaresShader>("blurAndFlaresShader")
        .StoredField<&BloomPlus::brightPassFilterShader>("brightPassFilterShader");
}

void BloomPlus::OnStart() {
    CheckResources();
}

bool BloomPlus::CheckResources() {
    // Stops at the first shader that fails. Asked again on each `Apply`, since the shaders are
    // public fields that may change.
    return CheckShaderAndCreateMaterial(brightPassFilterShader, m_BrightPassFilter) &&
           CheckShaderAndCreateMaterial(blurAndFlaresShader, m_BlurAndFlares) &&
           CheckShaderAndCreateMaterial(lensFlareShader, m_LensFlare) &&
           CheckShaderAndCreateMaterial(screenBlendShader, m_ScreenBlend);
}

void BloomPlus::Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& target) {
    if (!CheckResources()) return Graphics::Blit(source, target);
    // A side under 4 pixels would divide to 0.
    const int width = std::max(1, source->GetWidth() / kDownsample);
    const int height = std::max(1, source->GetHeight() / kDownsample);
    const Borrowed glow(width, height);
    const Borrowed across(width, height);
    const Borrowed flares(width, height);

    m_BrightPassFilter->SetFloat("_Threshold", Finite(bloomThreshold, 0.5f));
    Graphics::Blit(source, *glow, m_BrightPassFilter, 0);

    const float spread = std::clamp(Finite(sepBlurSpread, 0), 0.0f, 100.0f);
    const int iterations = std::clamp(bloomBlurIterations, 1, kMaxBlurIterations);
    for (int i = 0; i < iterations; ++i) {
        // Each round reaches further, so that a few make a wide glow.
        const float step = spread * (1 + static_cast<float>(i) * 0.5f);
        // Dividing by the width turns pixels into texture coordinates. With a spread of 2.5 the
        // first two rounds step 2.5 and 3.75 pixels.
        m_BlurAndFlares->SetVector("_Offsets", {step / static_cast<float>(width), 0, 0, 0});
        Graphics::Blit(*glow, *across, m_BlurAndFlares, 0);
        m_BlurAndFlares->SetVector("_Offsets", {0, step / static_cast<float>(height), 0, 0});
        // Back into `glow`, so that it holds the result after any number of rounds. `Blit` refuses
        // to draw a texture into itself, hence the second texture.
        Graphics::Blit(*across, *glow, m_BlurAndFlares, 0);
    }
    Graphics::Blit(*glow, *flares, m_LensFlare, 0);

    m_ScreenBlend->SetTexture("_ColorBuffer", source);
    m_ScreenBlend->SetTexture("_FlareTex", *flares);
    m_ScreenBlend->SetFloat("_Intensity", std::max(0.0f, Finite(bloomIntensity, 0)));
    m_ScreenBlend->SetFloat("_FlareIntensity", std::max(0.0f, Finite(lensFlareIntensity, 0)));
    Graphics::Blit(*glow, target, m_ScreenBlend, 0);
    // The textures go back to the pool; the material should not keep them.
    m_ScreenBlend->SetTexture("_ColorBuffer", nullptr);
    m_ScreenBlend->SetTexture("_FlareTex", nullptr);
}

}  // namespace engine
