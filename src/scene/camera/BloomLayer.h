#pragma once

#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"

namespace xgame {

/// Keeps its camera's image effect to the layers in `layer`: while the effect is on, the camera
/// draws only those, and a second camera made beside it draws the others over the result.
class BloomLayer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BloomLayer>& type);

    int layer = 0;  ///< The layers that get the effect.

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void OnFrame() override;
    void BeforeRender();
    bool IsEffectOn() const;

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Camera> m_PPECamera;
    engine::Ref<engine::ImageEffect> m_Effect;
    int m_LastLayer = -1;
};

}  // namespace xgame
