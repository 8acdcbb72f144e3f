/*
 * Holds the strength fade and the two-pass drawing that both radial blur effects use. The fade
 * changes the caller's strength in place, and the drawing reads the settings copied into the
 * struct.
 */
#include "scene/effects/RadialBlur.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"
#include "scene/effects/BorrowedTexture.h"

namespace xgame {
namespace {

constexpr float kSnap = 0.02f;
constexpr float kFadeRate = 3;

}  // namespace

bool RadialBlur::Fade(float& lerpFactor, float target, float deltaTime) {
    if (lerpFactor != target) {
        // Each step covers only a share of the gap, so the strength would creep towards 0 without
        // landing on it. The snap makes it exact, which the test for 0 below relies on.
        if (std::abs(lerpFactor - target) < kSnap) {
            lerpFactor = target;
        } else {
            // From 0 towards 1 with a delta of 0.1, the share is 0.3: the strength goes to 0.3,
            // then 0.51. The clamp stops a long frame from overshooting.
            const float t = std::clamp(deltaTime * kFadeRate, 0.0f, 1.0f);
            lerpFactor += (target - lerpFactor) * t;
        }
    }
    return lerpFactor != 0;
}

void RadialBlur::Draw(const engine::Ref<engine::Material>& material,
                      const engine::Ref<engine::RenderTexture>& source,
                      const engine::Ref<engine::RenderTexture>& target) const {
    if (!material) return engine::Graphics::Blit(source, target);
    const int width = ShrinkSize(source->GetWidth(), downSampleFactor);
    const int height = ShrinkSize(source->GetHeight(), downSampleFactor);
    // Two textures are needed, as pass 0 reads one while writing the other.
    const BorrowedTexture small(width, height, *source);
    const BorrowedTexture blurred(width, height, *source);
    engine::Graphics::Blit(source, *small);
    material->SetFloat("_BlurFactor", blurFactor);
    material->SetVector("_BlurCenter", {blurCenter.x, blurCenter.y, 0, 0});
    engine::Graphics::Blit(*small, *blurred, material, 0);
    material->SetTexture("_BlurTex", *blurred);
    material->SetFloat("_LerpFactor", lerpFactor);
    engine::Graphics::Blit(source, target, material, 1);
    // The texture goes back to the pool; the material should not keep it.
    material->SetTexture("_BlurTex", nullptr);
}

}  // namespace xgame
