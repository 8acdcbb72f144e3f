/*
 * Loads a phone profile and checks the rows that list the device's properties, then reads the
 * memory figures of the running process before and after a large allocation.
 */
#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "engine/device/SystemInfo.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using testing::Contains;
using SystemInfoTest = test::GameTest;

TEST_F(SystemInfoTest, ListsThePropertiesThatAPhoneProfileGives) {
    Device::LoadProfile(app.Write("phone.json", R"({"platform": "Android",
        "graphicsDeviceType": "OpenGLES2", "model": "Pixel", "processorCount": 8,
        "supportsGyroscope": true, "maxTextureSize": 8192})"));
    const auto rows = SystemInfo::Rows();
    // The number of rows and the first and last of them are fixed here, so a property added to the
    // list needs a change to this test.
    ASSERT_EQ(rows.size(), 31U);
    EXPECT_EQ(rows.front().first, "operatingSystem");
    EXPECT_EQ(rows.back(), SystemInfo::Row("maxTextureSize", "8192"));
    // The profile's model is listed as deviceModel, and booleans are written True and False. The
    // rows for vibration, npotSupport, deviceType and operatingSystemFamily have no entry of their
    // own in the profile.
    for (const auto& row : {SystemInfo::Row("deviceModel", "Pixel"),
                            {"processorCount", "8"},
                            {"supportsGyroscope", "True"},
                            {"supportsVibration", "False"},
                            {"graphicsDeviceType", "OpenGLES2"},
                            {"npotSupport", "Restricted"},
                            {"deviceType", "Handheld"},
                            {"operatingSystemFamily", "Other"}}) {
        EXPECT_THAT(rows, Contains(row));
    }
}

TEST_F(SystemInfoTest, ReadsTheMemoryOfTheProcess) {
    const auto before = SystemInfo::ReadMemory();
    EXPECT_GT(before.heapUsed, 0);
    EXPECT_GE(before.heapSize, before.heapUsed);
    EXPECT_GT(before.allocated, 0);
    EXPECT_EQ(before.reserved, before.allocated + before.unusedReserved);
    constexpr int kBlock = 64 << 20;
    // The volatile pointer keeps the compiler from dropping an allocation that nothing else uses.
    // The block is 64 MiB, and the heap must grow by at least that much.
    char* volatile block = new char[kBlock];
    EXPECT_GE(SystemInfo::ReadMemory().heapUsed, before.heapUsed + kBlock);
    delete[] block;
}

}  // namespace
}  // namespace engine
