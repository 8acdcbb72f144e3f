#include "support/Setup.h"

#include "MemberWalk.h"
#include "assets/AssetTypes.h"
#include "core/CoreTypes.h"
#include "engine/content/ContentTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/world/WorldTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterWorldTypes(types);
    engine::RegisterContentTypes(types);
    xgame::RegisterCoreTypes(types);
    engine::RegisterRenderTypes(types);
    xgame::RegisterAssetTypes(types);
    RegisterMemberWalks();
}
