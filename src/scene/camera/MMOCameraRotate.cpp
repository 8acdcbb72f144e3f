/*
 * Turns an MMOCamera by calling its SimpleControll each frame, so the camera's own ranges, allowed
 * axes and smoothing still apply. The sign of ySpeed holds the current pitch direction and is
 * settled before the input is sent.
 */
#include "scene/camera/MMOCameraRotate.h"

#include <cmath>

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "scene/camera/MMOCamera.h"

namespace xgame {

void MMOCameraRotate::Describe(engine::TypeBuilder<MMOCameraRotate>& type) {
    type.Stored<&MMOCameraRotate::xCurve>("m_XCurve")
        .Stored<&MMOCameraRotate::yCurve>("m_YCurve")
        .Stored<&MMOCameraRotate::xSpeed>("m_XSpeed")
        .Stored<&MMOCameraRotate::ySpeed>("m_YSpeed");
}

engine::Curve MMOCameraRotate::DefaultCurve() {
    return engine::Curve({{0, 0, 0, 0}, {3, 40, 0, 0}});
}

void MMOCameraRotate::OnStart() {
    m_MMOCamera = GetNode().GetComponent<MMOCamera>();
}

void MMOCameraRotate::OnFrame() {
    if (!m_MMOCamera) return;
    MMOCamera& camera = *m_MMOCamera;
    const float pitch = camera.GetRotateAngles().x;
    // Turning back flips the sign on every frame spent above the upper mark, as it always has.
    if (pitch >= camera.GetZoomRotateXMax() - kTopMargin) {
        ySpeed = -ySpeed;
    } else if (pitch <= camera.GetZoomRotateXMin() + kBottomMargin) {
        // Taking the absolute value is harmless when repeated on several frames below the mark.
        // With the camera's default limits the marks lie at 43 and 5 degrees.
        ySpeed = std::abs(ySpeed);
    }
    const float dt = engine::Time::Delta();
    camera.SimpleControll(xSpeed * xCurve.Evaluate(dt), ySpeed * yCurve.Evaluate(dt), 0);
}

}  // namespace xgame
