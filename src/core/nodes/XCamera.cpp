/*
 * Finds the main and the interface camera on demand and keeps both in one shared KeptCameras,
 * which the getters update through a reference.
 */
#include "core/nodes/XCamera.h"

#include "core/XLogger.h"
#include "engine/base/Immortal.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {
namespace {

using engine::Camera;
using engine::Ref;

constexpr std::string_view kGuiTag = "GUICamera";

struct KeptCameras {
    Ref<Camera> main;
    Ref<Camera> gui;
};

Ref<Camera> FindGuiCamera() {
    for (const Ref<Camera>& camera : Camera::GetAll()) {
        // The first camera with the tag wins; its node need not be active for this test.
        if (camera->GetNode().GetTag() == kGuiTag) return camera;
    }
    XLogger::WARNING("XCamera::guiCamera() is null ");
    return nullptr;
}

}  // namespace

void XCamera::Describe(engine::TypeBuilder<XCamera>& type) {
    type.Property<&GetMainCamera>("mainCamera").Property<&GetGuiCamera>("guiCamera");
}

Ref<Camera> XCamera::GetMainCamera() {
    Ref<Camera>& camera = engine::Immortal<KeptCameras>().main;
    // Assigning through the reference replaces the kept camera, so a later call starts from the
    // new one.
    if (!camera || !camera->GetNode().IsActiveInHierarchy()) camera = Camera::GetMain();
    return camera;
}

Ref<Camera> XCamera::GetGuiCamera() {
    Ref<Camera>& camera = engine::Immortal<KeptCameras>().gui;
    // A failed search keeps null, so the next call searches and warns again.
    if (!camera) camera = FindGuiCamera();
    return camera;
}

}  // namespace xgame
