/*
 * Turns mouse input into motion of the orbit rig found under its node. A frame ends early without
 * a rig, target or camera, while touches are down, or when the pointer is over the interface;
 * otherwise it pans or turns, then zooms. Each of these is scaled by one factor that grows with
 * the rig's distance.
 */
#include "devtools/editor/XEditorCameraController.h"

#include <algorithm>

#include "engine/canvas/events/EventSystem.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "scene/camera/MMOCamera.h"

namespace xgame {
namespace {

using engine::Input;

constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
constexpr int kMiddleButton = 2;
constexpr float kPanScale = 0.5f;
constexpr float kZoomScale = 2;

}  // namespace

void XEditorCameraController::Describe(engine::TypeBuilder<XEditorCameraController>& type) {
    type.Property<&XEditorCameraController::GetFactor>("factor");
}

void XEditorCameraController::OnWake() {
    // The rig is looked up only here, so it must already sit under this node when the component
    // wakes.
    m_MMOCamera = engine::Ref<MMOCamera>(GetNode().GetComponentInChildren<MMOCamera>());
    engine::Camera* camera = m_MMOCamera ? m_MMOCamera->GetCamera() : nullptr;
    m_CameraTs = engine::Ref<engine::Transform>(camera ? &camera->GetTransform() : nullptr);
}

float XEditorCameraController::GetFactor() const {
    const float distance = m_MMOCamera ? m_MMOCamera->GetCurrentDist() : 0;
    // At distance 15 the quotient 1.5 is raised to the floor of 3; beyond 30 the distance decides,
    // so 50 gives 5.
    return std::max(distance / kDistancePerFactor, kMinFactor);
}

void XEditorCameraController::OnFrame() {
    if (!m_MMOCamera || !m_MMOCamera->GetTarget() || !m_CameraTs) return;
    if (Input::GetTouchCount() > 0) return;
    const float factor = GetFactor();
    if (IsOverInterface()) return;
    const float dx = Input::GetAxis("Mouse X");
    const float dy = Input::GetAxis("Mouse Y");
    if (Input::GetMouseButton(kMiddleButton)) {
        Pan(dx, dy, factor);
    } else if (Input::GetMouseButton(kLeftButton) || Input::GetMouseButton(kRightButton)) {
        m_MMOCamera->SimpleControll(dx * factor, -dy * factor, 0);
    }
    // The rig may have gone with a script's handler meanwhile.
    const float scroll = Input::GetScrollDelta().y;
    if (scroll != 0 && m_MMOCamera)
        m_MMOCamera->SimpleControll(0, 0, -scroll * kZoomScale * factor);
}

bool XEditorCameraController::IsOverInterface() {
    engine::EventSystem::RaycastAll(Input::GetMousePosition(), m_Result);
    if (m_Result.empty() || !m_Result.front().node) return false;
    // Only the front hit counts, and a name that merely contains the touch layer's name passes as
    // well.
    return m_Result.front().node->GetName().find(kTouchLayer) == std::string::npos;
}

void XEditorCameraController::Pan(float dx, float dy, float factor) {
    engine::Vector3 forward = m_CameraTs->GetForward();
    // Dropping the height before normalizing keeps the pan speed from shrinking as the camera
    // tilts down.
    forward.y = 0;
    const engine::Vector3 move = -dx * m_CameraTs->GetRight() - dy * forward.Normalized();
    engine::Transform* target = m_MMOCamera->GetTarget();
    target->SetPosition(target->GetPosition() +
                        engine::Vector3(move.x, 0, move.z) * (factor * kPanScale));
}

}  // namespace xgame
