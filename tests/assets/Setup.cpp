#include "support/Setup.h"

#include "Content.h"
#include "assets/AssetTypes.h"
#include "engine/script/TypeRegistry.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterAssetTypes(types);
    types.Add<Content>("Test.Content");
}
