/*
 * Forces width / height on the target camera on waking and again at each SetAspect call; the
 * default 1280 by 720 gives about 1.78.
 */
#include "scene/camera/CameraAspect.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void CameraAspect::Describe(engine::TypeBuilder<CameraAspect>& type) {
    type.StoredField<&CameraAspect::width>("width")
        .StoredField<&CameraAspect::height>("height")
        .StoredField<&CameraAspect::targetCamera>("targetCamera")
        .Method<&CameraAspect::SetAspect>("SetAspect(width, height)");
}

void CameraAspect::OnWake() {
    // Comes before SetAspect, which without a camera only stores the numbers. A target that is
    // already set is kept.
    if (!targetCamera) targetCamera = GetNode().GetComponent<engine::Camera>();
    SetAspect(width, height);
}

void CameraAspect::SetAspect(float width, float height) {
    this->width = width;
    this->height = height;
    // A height of 0 would give the camera an endless aspect.
    if (targetCamera && height != 0) targetCamera->SetAspect(width / height);
}

}  // namespace xgame
