#include "support/Setup.h"

#include "MemberWalk.h"
#include "launcher/AllTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterAllTypes(types);
    RegisterMemberWalks();
}
