#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace xgame {

/// What the two radial blurs share: the fade of their strength and their two passes.
struct RadialBlur {
    /// Moves `lerpFactor` towards `target` by three times `deltaTime` of the way, and onto it when
    /// close. False once it rests at 0, when the effect turns itself off.
    static bool Fade(float& lerpFactor, float target, float deltaTime);

    float blurFactor = 0;
    float lerpFactor = 0;
    int downSampleFactor = 0;
    engine::Vector2 blurCenter;

    /// Pass 0 blurs a copy at the reduced size; pass 1 mixes it into the picture.
    void Draw(const engine::Ref<engine::Material>& material,
              const engine::Ref<engine::RenderTexture>& source,
              const engine::Ref<engine::RenderTexture>& target) const;
};

}  // namespace xgame
