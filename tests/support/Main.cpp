#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/script/TypeRegistry.h"
#include "support/LuaTests.h"
#include "support/Setup.h"

int main(int argc, char** argv) {
    // No test, and no program that one starts, may reach a real loudspeaker or microphone.
    setenv("ALSOFT_DRIVERS", "null", 1);
    testing::InitGoogleMock(&argc, argv);
    test::SetUpFolder(engine::TypeRegistry::Get());
    test::RegisterLuaTests();
    return RUN_ALL_TESTS();
}
