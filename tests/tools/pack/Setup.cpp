#include "support/Setup.h"

#include "assets/AssetTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterAssetTypes(types);
}
