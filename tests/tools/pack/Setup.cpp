/*
 * Registers the asset, physics and navigation types that the scenes and presets of these tests
 * use.
 */
#include "support/Setup.h"

#include "assets/AssetTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterAssetTypes(types);
    engine::RegisterPhysicsTypes(types);
    engine::RegisterNavigationTypes(types);
}
