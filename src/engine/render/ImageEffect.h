#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/world/Component.h"

namespace engine {

/// Reworks the picture of the camera on its node. Enabled effects are chained in component order.
class ImageEffect : public Component {
public:
    /// Must fill `target`, usually with `Graphics::Blit`. Both textures are only lent.
    virtual void Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& target) = 0;
};

}  // namespace engine
