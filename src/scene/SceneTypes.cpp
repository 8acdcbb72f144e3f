#include "scene/SceneTypes.h"

#include "assets/AssetTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/script/TypeRegistry.h"

namespace xgame {

void RegisterSceneTypes(engine::TypeRegistry& types) {
    RegisterAssetTypes(types);
    engine::RegisterPhysicsTypes(types);
    engine::RegisterNavigationTypes(types);
    if (!types.BeginModule("scene")) return;
}

}  // namespace xgame
