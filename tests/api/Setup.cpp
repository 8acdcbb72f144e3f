#include "support/Setup.h"

#include <cstdlib>
#include <initializer_list>

#include "MemberWalk.h"
#include "launcher/AllTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    // The walk's numbers can pass for host names: such requests end at a closed local port.
    for (const char* name : {"http_proxy", "https_proxy"}) setenv(name, "http://127.0.0.1:1", 1);
    setenv("no_proxy", "127.0.0.1", 1);

    xgame::RegisterAllTypes(types);
    RegisterMemberWalks();
}
