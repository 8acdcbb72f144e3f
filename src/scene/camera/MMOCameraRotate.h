#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Curve.h"
#include "engine/world/Component.h"

namespace xgame {

class MMOCamera;

/// Orbits the follow camera on its node slowly by feeding it input each frame, the pitch going
/// back and forth between the camera's limits. Each curve maps the frame time to degrees.
class MMOCameraRotate : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MMOCameraRotate>& type);

    engine::Curve xCurve = DefaultCurve();
    engine::Curve yCurve = DefaultCurve();
    float xSpeed = 0;
    float ySpeed = 10;

private:
    /// The pitch turns back this far below the camera's upper limit...
    static constexpr float kTopMargin = 30;
    /// ...and this far above its lower one.
    static constexpr float kBottomMargin = 10;

    static engine::Curve DefaultCurve();

    void OnStart() override;
    void OnFrame() override;

    engine::Ref<MMOCamera> m_MMOCamera;
};

}  // namespace xgame
