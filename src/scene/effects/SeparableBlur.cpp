/*
 * Blurs a picture by shrinking it into a borrowed texture, then running paired passes between that
 * texture and a second one, and finally copying the result to the target. The material must not be
 * null.
 */
#include "scene/effects/SeparableBlur.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "scene/effects/BorrowedTexture.h"

namespace xgame {
namespace {

constexpr int kMaxIterations = 16;

}  // namespace

void SeparableBlur::Draw(const engine::Ref<engine::Material>& material,
                         const engine::Ref<engine::RenderTexture>& source,
                         const engine::Ref<engine::RenderTexture>& target) const {
    const int width = ShrinkSize(source->GetWidth(), downsample);
    const int height = ShrinkSize(source->GetHeight(), downsample);
    // Scales the blur to the reduced width: at 1920 shrunk to 960 the factor is 0.5, so a
    // `blurSize` of 3 becomes 1.5.
    const float widthMod =
        static_cast<float>(width) / static_cast<float>(std::max(1, source->GetWidth()));
    material->SetVector("_Parameter", {blurSize * widthMod, -blurSize * widthMod, 0, 0});
    source->SetFilter(engine::TextureFilter::Linear);

    BorrowedTexture blurred(width, height, *source);
    engine::Graphics::Blit(source, *blurred, material, 0);
    // With no iterations, the shrunken copy alone is stretched to the target.
    for (int i = 0; i < std::min(blurIterations, kMaxIterations); ++i) {
        const float step = static_cast<float>(i);
        // Each round adds one: 1.5, then 2.5 in the example above.
        material->SetVector("_Parameter",
                            {blurSize * widthMod + step, -blurSize * widthMod - step, 0, 0});
        BorrowedTexture across(width, height, *source);
        engine::Graphics::Blit(*blurred, *across, material, 1 + passOffset);
        engine::Graphics::Blit(*across, *blurred, material, 2 + passOffset);
    }
    engine::Graphics::Blit(*blurred, target);
}

}  // namespace xgame
