#include "scene/SceneTypes.h"

#include "assets/AssetTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/script/TypeRegistry.h"
#include "engine/tween/TweenTypes.h"
#include "scene/camera/MMOCamera.h"
#include "scene/camera/MMOCameraRotate.h"
#include "scene/camera/MultipleFingerScaleTouch.h"
#include "scene/camera/ShakeCamera.h"

namespace xgame {
namespace {

using engine::TypeRegistry;

void RegisterCameras(TypeRegistry& types) {
    types.Add<MMOCamera, engine::Component>("MMOCamera");
    types.AddFlags<MMOCamera::Control>("MMOCamera.Control", MMOCamera::kControlNames);
    types.Add<MMOCameraRotate, engine::Component>("MMOCameraRotate");
    types.Add<MultipleFingerScaleTouch, engine::Component>("MultipleFingerScaleTouch");
    types.Add<ShakeCamera, engine::Component>("ShakeCamera");
    types.AddEnum<ShakeCamera::ShakeOrient>("ShakeCamera.ShakeOrient",
                                            ShakeCamera::kShakeOrientNames);
}

}  // namespace

void RegisterSceneTypes(TypeRegistry& types) {
    RegisterAssetTypes(types);
    engine::RegisterCanvasTypes(types);
    engine::RegisterPhysicsTypes(types);
    engine::RegisterNavigationTypes(types);
    engine::RegisterRenderTypes(types);
    engine::RegisterTweenTypes(types);
    if (!types.BeginModule("scene")) return;
    RegisterCameras(types);
}

}  // namespace xgame
