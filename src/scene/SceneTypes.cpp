/*
 * Makes the scene's classes and enums known to scripts through the `TypeRegistry`.
 * `RegisterSceneTypes` is the way in: it runs the registrations of the asset, UI, audio and engine
 * modules first, then opens the module "scene" and fills it from the local helpers and from the
 * registrations of the scene's subfolders. The registry is the state they share, and the helpers
 * run after `BeginModule` has returned true.
 */
#include "scene/SceneTypes.h"

#include "assets/AssetTypes.h"
#include "audio/AudioTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/script/TypeRegistry.h"
#include "engine/tween/TweenTypes.h"
#include "scene/SceneUtil.h"
#include "scene/avatar/AvatarTypes.h"
#include "scene/camera/BloomLayer.h"
#include "scene/camera/CameraAspect.h"
#include "scene/camera/CameraGIParameter.h"
#include "scene/camera/CameraResolution.h"
#include "scene/camera/MMOCamera.h"
#include "scene/camera/MMOCameraRotate.h"
#include "scene/camera/MultipleFingerScaleTouch.h"
#include "scene/camera/ShakeCamera.h"
#include "scene/camera/WorldProjection.h"
#include "scene/camera/XOptimizeUtility.h"
#include "scene/dressing/DressingTypes.h"
#include "scene/effects/ImageEffectTypes.h"
#include "scene/loading/RendererLightmapData.h"
#include "scene/loading/XScene.h"
#include "scene/loading/XSceneAreaEvent.h"
#include "scene/looks/LookTypes.h"
#include "scene/materials/MaterialTypes.h"
#include "scene/quality/QualityTypes.h"
#include "scene/shadows/ShadowTypes.h"
#include "scene/story/StoryTypes.h"
#include "scene/triggers/AutoJumpGroup.h"
#include "scene/triggers/AutoJumpLinks.h"
#include "scene/triggers/CameraRotateFarTrigger.h"
#include "scene/triggers/FogTrigger.h"
#include "scene/triggers/ObjActiveTrigger.h"
#include "scene/triggers/PlayEffectTrigger.h"
#include "scene/triggers/SkipTriggerScript.h"
#include "scene/triggers/Trigger.h"
#include "scene/triggers/TriggerFaceTo.h"
#include "scene/uiavatar/UiAvatarTypes.h"
#include "ui/UiTypes.h"

namespace xgame {
namespace {

using engine::Component;
using engine::TypeRegistry;

// The second template argument names the base type: `XSceneAreaEvent` is a `Component`, while
// `XScene` and the nested `XSceneArea` are registered without one. A nested type is given its
// outer class's name and a dot in front.
void RegisterLoading(TypeRegistry& types) {
    types.Add<XScene>("XScene");
    types.Add<XSceneAreaEvent, Component>("XSceneAreaEvent");
    types.Add<XSceneAreaEvent::XSceneArea>("XSceneAreaEvent.XSceneArea");
    types.Add<RendererLightmapData, Component>("RendererLightmapData");
}

void RegisterCameras(TypeRegistry& types) {
    types.Add<MMOCamera, Component>("MMOCamera");
    // Registered as flags, so that values can be combined, unlike `ShakeOrient` below, which is a
    // plain enum. Both take their names from a table in the class, so a new enumerator is named
    // there and not here.
    types.AddFlags<MMOCamera::Control>("MMOCamera.Control", MMOCamera::kControlNames);
    types.Add<MMOCameraRotate, Component>("MMOCameraRotate");
    types.Add<MultipleFingerScaleTouch, Component>("MultipleFingerScaleTouch");
    types.Add<ShakeCamera, Component>("ShakeCamera");
    types.AddEnum<ShakeCamera::ShakeOrient>("ShakeCamera.ShakeOrient",
                                            ShakeCamera::kShakeOrientNames);
    types.Add<CameraResolution, Component>("CameraResolution");
    types.Add<BloomLayer, Component>("BloomLayer");
    types.Add<CameraAspect, Component>("CameraAspect");
    types.Add<CameraGIParameter, Component>("CameraGIParameter");
    types.Add<WorldProjection, Component>("WorldProjection");
    types.Add<XOptimizeUtility>("XOptimizeUtility");
}

void RegisterTriggers(TypeRegistry& types) {
    // `Trigger` goes in before the five types that name it as their base. `SkipTriggerScript`,
    // `AutoJumpGroup` and `AutoJumpLinks` are registered directly on `Component` instead.
    types.Add<Trigger, Component>("Trigger");
    types.AddEnum<Trigger::TriggerMode>("Trigger.TriggerMode", Trigger::kTriggerModeNames);
    types.AddEnum<Trigger::TriggerType>("Trigger.TriggerType", Trigger::kTriggerTypeNames);
    types.Add<TriggerFaceTo, Trigger>("TriggerFaceTo");
    types.Add<CameraRotateFarTrigger, Trigger>("CameraRotateFarTrigger");
    types.Add<FogTrigger, Trigger>("FogTrigger");
    types.Add<ObjActiveTrigger, Trigger>("ObjActiveTrigger");
    types.Add<PlayEffectTrigger, Trigger>("PlayEffectTrigger");
    types.Add<SkipTriggerScript, Component>("SkipTriggerScript");
    types.Add<AutoJumpGroup, Component>("AutoJumpGroup");
    types.Add<AutoJumpLinks, Component>("AutoJumpLinks");
}

void RegisterQueries(TypeRegistry& types) {
    // Registered under a dotted path that follows the nested namespaces, while the other types
    // added here carry no namespace. Scripts depend on this exact string.
    types.Add<XGame::Scene::SceneUtil>("XGame.Scene.SceneUtil");
}

}  // namespace

void RegisterSceneTypes(TypeRegistry& types) {
    RegisterAssetTypes(types);
    engine::RegisterCanvasTypes(types);
    RegisterAudioTypes(types);
    RegisterUiTypes(types);
    engine::RegisterPhysicsTypes(types);
    engine::RegisterNavigationTypes(types);
    engine::RegisterParticleTypes(types);
    engine::RegisterRenderTypes(types);
    engine::RegisterTweenTypes(types);
    // A false result ends the function before a scene type is added. The registrations above have
    // run by then either way, so a repeated call reaches them again.
    if (!types.BeginModule("scene")) return;
    RegisterLoading(types);
    RegisterImageEffectTypes(types);
    RegisterCameras(types);
    RegisterTriggers(types);
    RegisterQueries(types);
    RegisterMaterialTypes(types);
    RegisterQualityTypes(types);
    RegisterShadowTypes(types);
    RegisterLookTypes(types);
    RegisterAvatarTypes(types);
    RegisterStoryTypes(types);
    RegisterDressingTypes(types);
    RegisterUiAvatarTypes(types);
}

}  // namespace xgame
