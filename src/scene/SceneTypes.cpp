#include "scene/SceneTypes.h"

#include "assets/AssetTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/script/TypeRegistry.h"
#include "scene/loading/RendererLightmapData.h"
#include "scene/loading/XScene.h"
#include "scene/loading/XSceneAreaEvent.h"

namespace xgame {
namespace {

void RegisterLoading(engine::TypeRegistry& types) {
    using engine::Component;
    types.Add<XScene>("XScene");
    types.Add<XSceneAreaEvent, Component>("XSceneAreaEvent");
    types.Add<XSceneAreaEvent::XSceneArea>("XSceneAreaEvent.XSceneArea");
    types.Add<RendererLightmapData, Component>("RendererLightmapData");
}

}  // namespace

void RegisterSceneTypes(engine::TypeRegistry& types) {
    RegisterAssetTypes(types);
    engine::RegisterPhysicsTypes(types);
    engine::RegisterNavigationTypes(types);
    if (!types.BeginModule("scene")) return;
    RegisterLoading(types);
}

}  // namespace xgame
