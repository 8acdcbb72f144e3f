#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace xgame {

/// A Gaussian blur in a vertical and a horizontal pass, at the picture's size shifted down by
/// `downsample`, each round reaching further. Pass 0 shrinks; passes 1 and 2 (3 and 4 from
/// `passOffset` 2) blur along y and x by "_Parameter".
struct SeparableBlur {
    int downsample = 1;
    float blurSize = 3;
    int blurIterations = 2;
    int passOffset = 0;

    void Draw(const engine::Ref<engine::Material>& material,
              const engine::Ref<engine::RenderTexture>& source,
              const engine::Ref<engine::RenderTexture>& target) const;
};

}  // namespace xgame
