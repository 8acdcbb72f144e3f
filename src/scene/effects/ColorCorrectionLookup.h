#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Texture3D.h"

namespace xgame::XImageEffects {

/// Recolours the picture through a 3D colour table, made from a strip of square slices laid side
/// by side (`clutTex`, a 256 x 16 picture for a 16-cube), or the identity without one.
class ColorCorrectionLookup : public engine::ImageEffect {
public:
    static void Describe(engine::TypeBuilder<ColorCorrectionLookup>& type);

    /// Makes `converted3DLut` from a strip; logs and keeps the old table for one it cannot use.
    void Convert(const engine::Ref<engine::Texture2D>& strip);

    void Apply(const engine::Ref<engine::RenderTexture>& source,
               const engine::Ref<engine::RenderTexture>& target) override;

    engine::Ref<engine::Shader> shader;
    engine::Ref<engine::Texture3D> converted3DLut;
    engine::Ref<engine::Texture2D> clutTex;
    int oldInstanceId = 0;

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CheckResources();
    void SetTable(engine::Ref<engine::Texture3D> table);

    engine::Ref<engine::Material> m_Material;
};

}  // namespace xgame::XImageEffects
