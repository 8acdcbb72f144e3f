#include "support/Setup.h"

#include "core/CoreTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterCoreTypes(types);
}
