/*
 * Draws a glow in three stages: a bright pass into a reduced texture, blur rounds that bounce
 * between that texture and a second one, and a final pass that combines the result with the
 * source. Apply asks for the material on each draw, so the effect can resume after OnDisable has
 * destroyed it, and copies the picture unchanged when there is none.
 */
#include "scene/effects/Bloom.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/script/TypeBuilder.h"
#include "scene/effects/BorrowedTexture.h"

namespace xgame::XImageEffects {
namespace {

constexpr int kMaxIterations = 16;
constexpr int kComposePass = 0;
constexpr int kBrightPass = 1;
constexpr int kVerticalPass = 2;
constexpr int kHorizontalPass = 3;
// Added to both blur passes for the Sgx type: 2 and 3 become 4 and 5.
constexpr int kSgxPassOffset = 2;
constexpr int kTonemappedComposePass = 6;

}  // namespace

void Bloom::Describe(engine::TypeBuilder<Bloom>& type) {
    type.StoredField<&Bloom::threshold>("threshold")
        .StoredField<&Bloom::intensity>("intensity")
        .StoredField<&Bloom::blurSize>("blurSize")
        .StoredField<&Bloom::resolution>("resolution")
        .StoredField<&Bloom::blurIterations>("blurIterations")
        .StoredField<&Bloom::blurType>("blurType")
        .StoredField<&Bloom::tonemappingEnabled>("tonemappingEnabled")
        .StoredField<&Bloom::tonemapping>("tonemapping")
        .StoredField<&Bloom::fastBloomShader>("fastBloomShader")
        .Method<&Bloom::GetIterations>("GetIterations()");
}

void Bloom::OnStart() {
    CheckShaderAndCreateMaterial(fastBloomShader, m_FastBloomMaterial);
}

void Bloom::OnDisable() {
    engine::DestroyNow(m_FastBloomMaterial);
    m_FastBloomMaterial = nullptr;
}

// Low resolution caps the count at 1 but still allows 0, which leaves the glow unblurred. High
// allows 0 to 16, so 40 gives 16 and -3 gives 0.
int Bloom::GetIterations() const {
    if (resolution == Resolution::Low && blurIterations > 1) return 1;
    return std::clamp(blurIterations, 0, kMaxIterations);
}

void Bloom::Apply(const engine::Ref<engine::RenderTexture>& source,
                  const engine::Ref<engine::RenderTexture>& target) {
    const auto material = CheckShaderAndCreateMaterial(fastBloomShader, m_FastBloomMaterial);
    if (!material) return engine::Graphics::Blit(source, target);
    const bool isLow = resolution == Resolution::Low;
    const int divider = isLow ? 4 : 2;
    // Narrows the blur for the smaller texture: a blurSize of 3 becomes 0.75 at quarter size.
    const float widthMod = isLow ? 0.25f : 1.0f;

    material->SetVector("_Parameter", {blurSize * widthMod, 0, threshold, intensity});
    source->SetFilter(engine::TextureFilter::Linear);
    const int width = source->GetWidth() / divider;
    const int height = source->GetHeight() / divider;
    BorrowedTexture glow(width, height, *source);
    engine::Graphics::Blit(source, *glow, material, kBrightPass);

    const int passOffset = blurType == BlurType::Sgx ? kSgxPassOffset : 0;
    for (int i = 0; i < GetIterations(); ++i) {
        // The first component grows by one each round: with blurSize 3 at High, the rounds use 3,
        // 4, 5 and so on.
        material->SetVector("_Parameter",
                            {blurSize * widthMod + static_cast<float>(i), 0, threshold, intensity});
        const BorrowedTexture across(width, height, *source);
        engine::Graphics::Blit(*glow, *across, material, kVerticalPass + passOffset);
        engine::Graphics::Blit(*across, *glow, material, kHorizontalPass + passOffset);
    }

    material->SetTexture("_Bloom", *glow);
    material->SetVector("_GainKneeCompress", {tonemapping.x, tonemapping.y, tonemapping.z, 0});
    engine::Graphics::Blit(source, target, material,
                           tonemappingEnabled ? kTonemappedComposePass : kComposePass);
    // The glow texture returns to the pool when this scope ends, so the material must not go on
    // pointing at it.
    material->SetTexture("_Bloom", nullptr);
}

}  // namespace xgame::XImageEffects
