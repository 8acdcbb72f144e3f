#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/Texture.h"

namespace xgame::XImageEffects {

/// Recolours the picture through a ramp texture: the scene's, or a replacement that the game
/// swaps in while it is set. The shader reads "_RampTex" and "_Saturation".
class ColorCorrectionRamp : public engine::ImageEffect {
public:
    static void Describe(engine::TypeBuilder<ColorCorrectionRamp>& type);

    void Apply(const engine::Ref<engine::RenderTexture>& source,
               const engine::Ref<engine::RenderTexture>& target) override;

    engine::Ref<engine::Texture> replaceTextureRamp;
    float replaceSaturation = 1;
    float saturation = 1;
    engine::Ref<engine::Texture> textureRamp;
    engine::Ref<engine::Shader> shader;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Material> m_Material;
};

}  // namespace xgame::XImageEffects
