#include "support/Setup.h"

#include "MemberWalk.h"
#include "engine/content/ContentTypes.h"
#include "engine/world/WorldTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterWorldTypes(types);
    engine::RegisterContentTypes(types);
    RegisterMemberWalks();
}
