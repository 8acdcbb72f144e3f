#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/world/Component.h"

namespace engine {

/// Reworks the picture of the camera on its node. Enabled effects are chained in component order.
class ImageEffect : public Component {
public:
    /// Must fill `target`, usually with `Graphics::Blit`. Both textures are only lent.
    virtual void Apply(const Ref<RenderTexture>& source, const Ref<RenderTexture>& target) = 0;

protected:
    /// For effects that draw through shaders of their own, when they start: false, with the
    /// effect switched off, for a shader that is missing or that this device does not run.
    bool CheckSupport(const Ref<Shader>& shader);
    /// `material`, made anew from `shader` when it is missing or has another shader. Null, with
    /// the effect switched off, while the shader does not serve.
    Ref<Material> CheckShaderAndCreateMaterial(const Ref<Shader>& shader, Ref<Material>& material);
};

}  // namespace engine
