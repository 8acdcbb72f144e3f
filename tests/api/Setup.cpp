#include "support/Setup.h"

#include "MemberWalk.h"
#include "core/CoreTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/content/ContentTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/video/VideoTypes.h"
#include "engine/world/WorldTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterWorldTypes(types);
    engine::RegisterContentTypes(types);
    engine::RegisterVideoTypes(types);
    xgame::RegisterCoreTypes(types);
    engine::RegisterRenderTypes(types);
    engine::RegisterCanvasTypes(types);
    RegisterMemberWalks();
}
