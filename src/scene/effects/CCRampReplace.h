#pragma once

#include <string>

#include "engine/render/Texture2D.h"
#include "engine/world/Component.h"
#include "engine/world/Routine.h"

namespace xgame {

namespace XImageEffects {
class ColorCorrectionRamp;
}

/// Swaps the ramp of the colour correction on the same camera for a texture named by asset, held
/// from the asset service until it is swapped again, cleared or the component goes.
class CCRampReplace : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CCRampReplace>& type);

    const std::string& GetAssetName() const { return m_AssetName; }
    /// Loads and shows the named ramp; an empty name gives the scene's ramp back.
    void SetAssetName(const std::string& assetName);
    float GetReplaceSaturation() const { return m_ReplaceSaturation; }
    void SetReplaceSaturation(float saturation);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine LoadRamp(std::string assetName);
    void Hold(engine::Ref<engine::Texture2D> texture);
    /// Gives the held texture back to the asset service and forgets it.
    void Release();
    static void Release(const engine::Ref<engine::Texture2D>& texture);

    engine::Ref<XImageEffects::ColorCorrectionRamp> m_ColorCorrectionRamp;
    engine::Ref<engine::Texture2D> m_Texture;
    std::string m_AssetName;
    float m_ReplaceSaturation = 1;
    engine::Routine m_Loading;
};

}  // namespace xgame
