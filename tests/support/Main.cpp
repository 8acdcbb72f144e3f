#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>

#include "engine/script/TypeRegistry.h"
#include "support/LuaTests.h"
#include "support/Setup.h"

int main(int argc, char** argv) {
    // No test, and no program that one starts, may reach a real loudspeaker or microphone.
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Without a named zone, the C library reloads it at every use, under a lock of its own that the
    // thread sanitizer cannot see.
    setenv("TZ", "UTC", 0);
    tzset();
    testing::InitGoogleMock(&argc, argv);
    test::SetUpFolder(engine::TypeRegistry::Get());
    test::RegisterLuaTests();
    return RUN_ALL_TESTS();
}
