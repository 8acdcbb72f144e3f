/*
 * Saves settings to a file and reads them back through a second SettingsFile, checking that types
 * and awkward bytes survive; then opens a file with damaged lines and checks that the good one is
 * still read.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/device/SettingsFile.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(SettingsFile, KeepsTypesAndEveryByteAcrossRuns) {
    const test::TempFolder folder;
    // The length is given because the text holds a null byte. The %41 must come back as three
    // characters, not as the letter A.
    const std::string awkward("\t\r\n%41\xff\0end", 11);
    const float infinity = std::numeric_limits<float>::infinity();
    SettingsFile first(folder / "settings");
    first.Set(awkward, awkward);
    first.Set("third", 1.0f / 3);
    first.Set("far", infinity);
    first.Set("level", -3);
    first.Set("gone", 1);
    first.Remove("gone");
    first.Save();

    const SettingsFile second(folder / "settings");
    EXPECT_EQ(second.Get<std::string>(awkward), awkward);
    EXPECT_EQ(second.Get<float>("third"), 1.0f / 3);
    EXPECT_EQ(second.Get<float>("far"), infinity);
    EXPECT_EQ(second.Get<int>("level"), -3);
    // A value is not converted to another type: the stored int -3 read as a float gives 0.
    EXPECT_EQ(second.Get<float>("level"), 0);
    EXPECT_FALSE(second.Has("gone"));
}

TEST(SettingsFile, ADamagedLineCostsOnlyItself) {
    const test::TempFolder folder;
    std::string warning;
    SetLogSink([&](LogLevel, std::string_view text) { warning = text; });
    // The first line has no fields and 1x is not a whole number, so two lines are skipped and b is
    // kept.
    const SettingsFile settings(folder.Write("settings", "junk\na\tint\t1x\nb\tint\t2\n"));
    SetLogSink({});
    EXPECT_THAT(warning, testing::HasSubstr("skipped 2 damaged"));
    EXPECT_EQ(settings.Get<int>("b"), 2);
}

}  // namespace
}  // namespace engine
