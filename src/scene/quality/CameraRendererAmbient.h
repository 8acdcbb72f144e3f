#pragma once

#include "engine/base/Ref.h"
#include "engine/render/QualitySettings.h"
#include "engine/world/Component.h"

namespace engine {
class Camera;
}

namespace xgame {

/// Gives its camera the shadows and anti-aliasing that the quality level allows while it draws,
/// restoring the renderer's own afterwards, and widens its view on screens narrower than 16:9.
class CameraRendererAmbient : public engine::Component {
public:
    /// Two samples while the camera draws.
    static constexpr int kAntiAliasing = 2;

    static void Describe(engine::TypeBuilder<CameraRendererAmbient>& type);

    /// Whether cameras draw hard shadows from Middle up.
    static inline bool s_UseShadows = true;
    /// Whether the field of view follows the screen's shape.
    bool adaptsToScreen = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void BeforeRender();
    void AfterRender();

    engine::Ref<engine::Camera> m_Camera;
    engine::ShadowQuality m_ShadowQuality = engine::ShadowQuality::Disable;
    int m_AntiAliasing = 0;
};

}  // namespace xgame
