#include <gmock/gmock.h>

#include "engine/script/TypeRegistry.h"
#include "support/LuaTests.h"
#include "support/Setup.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    test::SetUpFolder(engine::TypeRegistry::Get());
    test::RegisterLuaTests();
    return RUN_ALL_TESTS();
}
