#pragma once

#include "engine/base/Ref.h"
#include "engine/world/Component.h"

namespace engine {
class Camera;
}

namespace xgame {

/// Lets its camera draw into buffers scaled by a factor, which is resized late in the frame
/// after it changes.
class CameraDynamicResolution : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraDynamicResolution>& type);

    /// Clamped to 0 to 1.
    void SetResolution(float scaleFactor);
    float GetScaleFactor() const { return m_ScaleFactor; }

private:
    void OnWake() override;
    void OnLateFrame() override;

    float m_OldScaleFactor = 1;
    float m_ScaleFactor = 1;
    engine::Ref<engine::Camera> m_Camera;
};

}  // namespace xgame
