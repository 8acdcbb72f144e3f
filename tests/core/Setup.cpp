#include "support/Setup.h"

#include "TestAvatar.h"
#include "core/CoreTypes.h"
#include "engine/script/TypeRegistry.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterCoreTypes(types);
    types.Add<TestAvatar, engine::Component>("Test.Avatar");
}
