#include "support/Setup.h"

#include "net/NetTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterNetTypes(types);
}
