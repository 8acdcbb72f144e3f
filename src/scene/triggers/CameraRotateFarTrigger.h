#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Vector3.h"
#include "engine/world/Routine.h"
#include "scene/triggers/Trigger.h"

namespace engine {
class Camera;
}

namespace xgame {

/// Asks the game to turn its camera about `rotateAxis`, and fades the camera's field of view to
/// `fieldOfView`. The game's camera is its own: without `SetGameCameraRotate` nothing turns.
class CameraRotateFarTrigger : public Trigger {
public:
    static void Describe(engine::TypeBuilder<CameraRotateFarTrigger>& type);

    /// Set by the game's scripts; the fight driver and the launcher clear it when they end.
    static inline engine::Callback<void(engine::Vector3 axis)> s_SetGameCameraRotate;
    /// The game's camera, when the scripts name one; it comes before `tarCamera`.
    static inline engine::Ref<engine::Camera> s_GameCamera;

    engine::Vector3 rotateAxis;
    float fieldOfView = 35;
    /// How fast the field of view approaches its goal.
    float fieldSpeed = 3;
    engine::Ref<engine::Camera> tarCamera;

protected:
    void OnStart() override;
    void Execute(TriggerMode mode, engine::Collider& other) override;

private:
    /// Null when there is no camera at all.
    engine::Camera* FindCamera();
    engine::Routine FadeFieldOfView();

    /// Runs while the field of view fades.
    engine::Routine m_Fade;
};

}  // namespace xgame
