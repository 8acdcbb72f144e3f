/*
 * Prepares the material and pass offset for a whole-picture blur and leaves the drawing to
 * SeparableBlur. The material is asked for at start and again on every draw; if there is none, the
 * picture is copied through unblurred.
 */
#include "scene/effects/BlurOptimized.h"

#include "engine/render/Graphics.h"
#include "engine/script/TypeBuilder.h"
#include "scene/effects/SeparableBlur.h"

namespace xgame::XImageEffects {
namespace {

// Moves the blur to the shader's other set of passes when the type is SgxGauss.
constexpr int kSgxPassOffset = 2;

}  // namespace

void BlurOptimized::Describe(engine::TypeBuilder<BlurOptimized>& type) {
    type.StoredField<&BlurOptimized::downsample>("downsample")
        .StoredField<&BlurOptimized::blurSize>("blurSize")
        .StoredField<&BlurOptimized::blurIterations>("blurIterations")
        .StoredField<&BlurOptimized::blurType>("blurType")
        .StoredField<&BlurOptimized::blurShader>("blurShader");
}

void BlurOptimized::OnStart() {
    CheckShaderAndCreateMaterial(blurShader, m_BlurMaterial);
}

void BlurOptimized::OnDisable() {
    // Cleared after destruction so that a later Apply asks for a new material rather than using
    // the destroyed one.
    engine::DestroyNow(m_BlurMaterial);
    m_BlurMaterial = nullptr;
}

void BlurOptimized::Apply(const engine::Ref<engine::RenderTexture>& source,
                          const engine::Ref<engine::RenderTexture>& target) {
    const auto material = CheckShaderAndCreateMaterial(blurShader, m_BlurMaterial);
    if (!material) return engine::Graphics::Blit(source, target);
    const int passOffset = blurType == BlurType::SgxGauss ? kSgxPassOffset : 0;
    SeparableBlur{downsample, blurSize, blurIterations, passOffset}.Draw(material, source, target);
}

}  // namespace xgame::XImageEffects
