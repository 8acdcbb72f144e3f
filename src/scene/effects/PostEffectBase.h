#pragma once

#include "engine/render/ImageEffect.h"

namespace xgame {

/// Base of the effects that scripts drive: without a shader the device runs, the picture passes
/// through unchanged rather than the effect switching off.
class PostEffectBase : public engine::ImageEffect {
public:
    static void Describe(engine::TypeBuilder<PostEffectBase>& type);

    /// Made from `shader` when first asked for; asked again while it cannot be made.
    const engine::Ref<engine::Material>& GetMaterial();

    engine::Ref<engine::Shader> shader;

private:
    engine::Ref<engine::Material> m_Material;
};

}  // namespace xgame
