#pragma once

#include "engine/render/Camera.h"

namespace xgame {

/// Holds a camera, its own unless told another, to one aspect ratio whatever the screen's.
class CameraAspect : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraAspect>& type);

    void SetAspect(float width, float height);

    float width = 1280;
    float height = 720;
    engine::Ref<engine::Camera> targetCamera;

protected:
    void OnWake() override;
};

}  // namespace xgame
