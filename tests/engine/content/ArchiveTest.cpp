/*
 * Packs entries into zip bytes, opens them again and checks names, order and contents. Then it
 * damages or edits the packed bytes to see that opening or reading fails with an error, or else
 * still gives the right data.
 */
#include <gmock/gmock.h>

#include "engine/content/Archive.h"
#include "support/Throws.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Archive, KeepsOrderNamesAndBytes) {
    // The s suffix keeps the null byte; as a plain literal the first entry's bytes would end
    // before it and be empty.
    const Archive::Entry entries[] = {
        {"z.b.c", "\0\xFF"s}, {"长.txt", std::string(99'999, 'x')}, {"a", ""}};
    const Archive archive(Archive::Pack(entries));
    EXPECT_THAT(archive.Names(), testing::ElementsAre("z.b.c", "长.txt", "a"));
    for (const auto& [name, bytes] : entries) EXPECT_EQ(archive.Read(name), bytes);
    EXPECT_TRUE(Archive(Archive::Pack({})).Names().empty());
}

TEST(Archive, DamageAnywhereIsRefusedOrHarmless) {
    const Archive::Entry entries[] = {{"a", std::string(500, 'x') + "end"}};
    const std::string whole = Archive::Pack(entries);
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_THROWS(Archive(whole.substr(0, i)), "the zip data is");
        std::string damaged = whole;
        // Flipping seven bits always changes the byte.
        damaged[i] ^= 0x7F;
        try {
            EXPECT_EQ(Archive(damaged).Read("a"), entries[0].bytes) << i;
        } catch (const std::runtime_error&) {
        }
    }
}

TEST(Archive, TwoEntriesOfOneNameAreRefused) {
    const Archive::Entry entries[] = {{"one", "first"}, {"two", "other"}};
    std::string packed = Archive::Pack(entries);
    // The name is in the local header and in the central directory.
    for (size_t at = 0; (at = packed.find("two", at)) != std::string::npos;) {
        // Both names have three letters, so the sizes and offsets in the zip stay right.
        packed.replace(at, 3, "one");
    }
    EXPECT_THROWS(Archive(packed), "the zip data holds two entries named one");
}

}  // namespace
}  // namespace engine
