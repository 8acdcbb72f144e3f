#pragma once

#include "engine/base/Ref.h"
#include "engine/script/Describable.h"

namespace engine {
class Camera;
}

namespace xgame {

/// The main camera and the interface's camera, looked up once and kept.
class XCamera {
public:
    static void Describe(engine::TypeBuilder<XCamera>& type);

    /// Looked up again when the kept one is gone or inactive. May be null.
    static engine::Ref<engine::Camera> GetMainCamera();
    /// The camera tagged "GUICamera", kept until it is destroyed. Null comes with a warning.
    static engine::Ref<engine::Camera> GetGuiCamera();
};

}  // namespace xgame
