#include "scene/SceneTypes.h"

#include "assets/AssetTypes.h"
#include "audio/AudioTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/script/TypeRegistry.h"
#include "scene/avatar/AvatarTypes.h"
#include "scene/looks/LookTypes.h"
#include "scene/materials/MaterialTypes.h"
#include "scene/shadows/ShadowTypes.h"

namespace xgame {

void RegisterSceneTypes(engine::TypeRegistry& types) {
    RegisterAssetTypes(types);
    RegisterAudioTypes(types);
    engine::RegisterPhysicsTypes(types);
    engine::RegisterNavigationTypes(types);
    if (!types.BeginModule("scene")) return;
    RegisterMaterialTypes(types);
    RegisterShadowTypes(types);
    RegisterLookTypes(types);
    RegisterAvatarTypes(types);
}

}  // namespace xgame
