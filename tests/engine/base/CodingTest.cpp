/*
 * Checks digests, Base64 and compression against known results, and that flawed input is refused
 * with a telling error.
 */
#include <gmock/gmock.h>

#include "engine/base/Base64.h"
#include "engine/base/Compression.h"
#include "engine/base/Md5.h"
#include "support/TempFolder.h"
#include "support/Throws.h"

namespace engine {
namespace {

TEST(Digests, MatchThePublishedValues) {
    EXPECT_EQ(Md5::Of("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const test::TempFolder folder;
    EXPECT_EQ(Md5::OfFile(folder.Write("a", std::string(1'000'000, 'a'))),
              "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_THROWS(Md5::OfFile(folder / "missing"), "missing");
    // A checksum can be continued piece by piece: this is the one for "123456789", and an empty
    // piece leaves it unchanged.
    EXPECT_EQ(Crc32({}, Crc32("6789", Crc32("12345"))), 0xCBF43926);
}

TEST(Base64, GoesBothWaysAndRefusesFlaws) {
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFB\xFF\xFE", "Zm9v+//+"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Line breaks and spaces are skipped, even just before the padding.
    EXPECT_EQ(FromBase64("Zm\r\n8 ="), "fo");
    // In turn: no padding, too much of it, text after it, and a character outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*"})
        EXPECT_THROWS(FromBase64(text), "Base64");
}

TEST(Compression, RestoresBytesAndRefusesBadOrHugeData) {
    const std::string bytes = std::string(100'000, '\0') + "end";
    for (const auto& [compress, decompress] :
         {std::pair{&ZlibCompress, &ZlibDecompress}, {&Bzip2Compress, &Bzip2Decompress}}) {
        const std::string packed = compress(bytes);
        // The limit is inclusive: exactly 100,003 bytes pass, and one less is refused below.
        EXPECT_EQ(decompress(packed, bytes.size()), bytes);
        EXPECT_EQ(decompress(compress({}), 0), "");
        EXPECT_THROWS(decompress(packed, bytes.size() - 1), "more than 100002 bytes");
        // The cut takes only part of the closing checksum, so the stream must be checked to its
        // very end.
        EXPECT_THROWS(decompress(packed.substr(0, packed.size() - 3), SIZE_MAX), "ends early");
        EXPECT_THROWS(decompress({}, SIZE_MAX), "ends early");
        EXPECT_THROWS(decompress("{\"plain\":1}", SIZE_MAX), "damaged");
    }
}

}  // namespace
}  // namespace engine
