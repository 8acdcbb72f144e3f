/*
 * Spends a use, passes the axis to the game's callback and eases the camera's field of view in a
 * routine that outlives the call. Dead comes from the routine when the goal is reached, or
 * straight from Execute when the callback ran and nothing needs fading.
 */
#include "scene/triggers/CameraRotateFarTrigger.h"

#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Routine.h"
#include "scene/triggers/Fade.h"

namespace xgame {

void CameraRotateFarTrigger::Describe(engine::TypeBuilder<CameraRotateFarTrigger>& type) {
    type.StoredField<&CameraRotateFarTrigger::rotateAxis>("rotateAxis")
        .StoredField<&CameraRotateFarTrigger::fieldOfView>("fieldOfView")
        .StoredField<&CameraRotateFarTrigger::fieldSpeed>("fieldSpeed")
        .StoredField<&CameraRotateFarTrigger::tarCamera>("tarCamera")
        .Field<&CameraRotateFarTrigger::s_SetGameCameraRotate>("SetGameCameraRotate")
        .Field<&CameraRotateFarTrigger::s_GameCamera>("GameCamera");
}

void CameraRotateFarTrigger::OnStart() {
    Trigger::OnStart();
    if (s_GameCamera) tarCamera = s_GameCamera;
}

engine::Camera* CameraRotateFarTrigger::FindCamera() {
    if (s_GameCamera) return s_GameCamera.Get();
    // The main camera, once found, is kept in tarCamera and looked up again only when that is
    // empty.
    if (!tarCamera) tarCamera = engine::Camera::GetMain();
    return tarCamera.Get();
}

void CameraRotateFarTrigger::Execute(TriggerMode mode, engine::Collider& other) {
    Trigger::Execute(mode, other);
    engine::Camera* camera = FindCamera();
    const bool fades = camera && fieldOfView != camera->fieldOfView;
    if (s_SetGameCameraRotate) {
        s_SetGameCameraRotate(rotateAxis);
        if (!fades) Dead();
    }
    // A use during a running fade starts no second one, which would step the same value twice a
    // frame.
    if (fades && m_Fade.IsDone()) m_Fade = StartRoutine(FadeFieldOfView());
}

engine::Routine CameraRotateFarTrigger::FadeFieldOfView() {
    // The first step falls in the frame of the use.
    for (;; co_await engine::NextFrame()) {
        // Fetched anew each frame, since the camera may change or go away between frames.
        engine::Camera* camera = FindCamera();
        if (!camera) co_return;
        camera->fieldOfView = FadeStep(camera->fieldOfView, fieldOfView, fieldSpeed);
        // The exact comparison can succeed because FadeStep returns the goal itself once a step no
        // longer moves the value.
        if (camera->fieldOfView == fieldOfView) break;
    }
    Dead();
}

}  // namespace xgame
