#pragma once

#include <vector>

#include "engine/canvas/events/RaycastResult.h"
#include "engine/world/Component.h"

namespace xgame {

class MMOCamera;

/// Moves the editor's orbit camera with the mouse: the middle button pans the target over the
/// ground, the left or right button turns, the wheel zooms. Pointers over the interface, other
/// than its touch layer, are left to it; so are touches.
class XEditorCameraController : public engine::Component {
public:
    /// Interface elements of this name pass the mouse on to the camera.
    static constexpr const char* kTouchLayer = "TouchLayer";
    static constexpr float kMinFactor = 3;
    static constexpr float kDistancePerFactor = 10;

    static void Describe(engine::TypeBuilder<XEditorCameraController>& type);

    /// How strongly input moves the camera at its current distance.
    float GetFactor() const;

private:
    void OnWake() override;
    void OnFrame() override;
    bool IsOverInterface();
    void Pan(float dx, float dy, float factor);

    engine::Ref<MMOCamera> m_MMOCamera;
    engine::Ref<engine::Transform> m_CameraTs;
    std::vector<engine::RaycastResult> m_Result;
};

}  // namespace xgame
