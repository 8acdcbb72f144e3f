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
#include "scene/loading/RendererLightmapData.h"
#include "scene/loading/XScene.h"
#include "scene/loading/XSceneAreaEvent.h"

namespace xgame {
namespace {

using engine::Component;
using engine::TypeRegistry;

void RegisterLoading(TypeRegistry& types) {
    types.Add<XScene>("XScene");
    types.Add<XSceneAreaEvent, Component>("XSceneAreaEvent");
    types.Add<XSceneAreaEvent::XSceneArea>("XSceneAreaEvent.XSceneArea");
    types.Add<RendererLightmapData, Component>("RendererLightmapData");
}

void RegisterCameras(TypeRegistry& types) {
    types.Add<MMOCamera, Component>("MMOCamera");
    types.AddFlags<MMOCamera::Control>("MMOCamera.Control", MMOCamera::kControlNames);
    types.Add<MMOCameraRotate, Component>("MMOCameraRotate");
    types.Add<MultipleFingerScaleTouch, Component>("MultipleFingerScaleTouch");
    types.Add<ShakeCamera, Component>("ShakeCamera");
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
    RegisterLoading(types);
    RegisterCameras(types);
}

}  // namespace xgame
