#include "support/Setup.h"

#include "engine/script/TypeRegistry.h"
#include "launcher/AllTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterAllTypes(types);
}
