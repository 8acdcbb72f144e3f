/*
 * Draws the picture through a colour ramp and a saturation, taken from the scene's own pair of
 * fields or, while a replacement ramp is set, from the replacement pair. The material is requested
 * at start and again on each draw, and destroyed on disable.
 */
#include "scene/effects/ColorCorrectionRamp.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::XImageEffects {

void ColorCorrectionRamp::Describe(engine::TypeBuilder<ColorCorrectionRamp>& type) {
    type.StoredField<&ColorCorrectionRamp::replaceTextureRamp>("replaceTextureRamp")
        .StoredField<&ColorCorrectionRamp::replaceSaturation>("replaceSaturation")
        .StoredField<&ColorCorrectionRamp::saturation>("saturation")
        .StoredField<&ColorCorrectionRamp::textureRamp>("textureRamp")
        .StoredField<&ColorCorrectionRamp::shader>("shader");
}

void ColorCorrectionRamp::OnStart() {
    CheckShaderAndCreateMaterial(shader, m_Material);
}

void ColorCorrectionRamp::OnDisable() {
    engine::DestroyNow(m_Material);
    m_Material = nullptr;
}

void ColorCorrectionRamp::Apply(const engine::Ref<engine::RenderTexture>& source,
                                const engine::Ref<engine::RenderTexture>& target) {
    const auto material = CheckShaderAndCreateMaterial(shader, m_Material);
    // Without a usable material the picture is still copied across, so the target always gets an
    // image.
    if (!material) return engine::Graphics::Blit(source, target);
    // The texture alone decides for both values: `replaceSaturation` has no effect until a
    // replacement ramp is set. A saturation of 1.4 reaches the shader as 1.
    const bool isReplaced = !!replaceTextureRamp;
    material->SetTexture("_RampTex", isReplaced ? replaceTextureRamp : textureRamp);
    material->SetFloat("_Saturation",
                       std::clamp(isReplaced ? replaceSaturation : saturation, 0.0f, 1.0f));
    engine::Graphics::Blit(source, target, material);
}

}  // namespace xgame::XImageEffects
