#include "scene/SceneTypes.h"

#include "assets/AssetTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/script/TypeRegistry.h"
#include "scene/SceneUtil.h"
#include "scene/triggers/AutoJumpGroup.h"
#include "scene/triggers/AutoJumpLinks.h"
#include "scene/triggers/CameraRotateFarTrigger.h"
#include "scene/triggers/FogTrigger.h"
#include "scene/triggers/ObjActiveTrigger.h"
#include "scene/triggers/PlayEffectTrigger.h"
#include "scene/triggers/SkipTriggerScript.h"
#include "scene/triggers/Trigger.h"
#include "scene/triggers/TriggerFaceTo.h"

namespace xgame {
namespace {

using engine::Component;
using engine::TypeRegistry;

void RegisterTriggers(TypeRegistry& types) {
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
    types.Add<XGame::Scene::SceneUtil>("XGame.Scene.SceneUtil");
}

}  // namespace

void RegisterSceneTypes(TypeRegistry& types) {
    RegisterAssetTypes(types);
    engine::RegisterPhysicsTypes(types);
    engine::RegisterNavigationTypes(types);
    if (!types.BeginModule("scene")) return;
    RegisterTriggers(types);
    RegisterQueries(types);
}

}  // namespace xgame
