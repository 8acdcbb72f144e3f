/*
 * Pins down the edge cases of the text helpers: empty pieces, ASCII-only case changes, broken
 * percent escapes and invalid UTF-8 or UTF-16.
 */
#include <gmock/gmock.h>

#include "engine/base/Text.h"
#include "engine/base/Utf16.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Text, SplittingKeepsEmptyPieces) {
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    EXPECT_THAT(Split("ab", ""), ElementsAre("ab"));
    // A CR LF pair is one break, as is a lone CR, and the final break adds no empty line.
    EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
    EXPECT_EQ(Join(Split("::a::", "::"), "-"), "-a-");
}

TEST(Text, TrimsReplacesAndChangesCase) {
    EXPECT_EQ(Trim("\t a b\r\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("a", "", "x"), "a");
    EXPECT_EQ(ToLower("AÉz"), "aÉz");
    EXPECT_TRUE(EqualsIgnoringCase("Ui/A", "uI/a"));
    EXPECT_TRUE(ContainsIgnoringCase("Spark_HIGH(Clone)", "_high"));
    EXPECT_TRUE(ContainsIgnoringCase("a", ""));
    EXPECT_FALSE(ContainsIgnoringCase("Spark_Hi", "_high"));
}

TEST(Text, PercentEncodes) {
    EXPECT_EQ(PercentEncode("a b/长~"), "a%20b%2F%E9%95%BF~");
    // Malformed or cut-off escapes stay as they are.
    EXPECT_EQ(PercentDecode("a%20%e9%95%BF%zz%4"), "a 长%zz%4");
}

TEST(Utf16, CountsAndCutsInUnits) {
    const std::string text = "a长😀b";
    EXPECT_EQ(ToUtf16(text), u"a长😀b");
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
    EXPECT_EQ(Utf16Length(text), 5);
    EXPECT_EQ(Utf16Substring(text, 1, 3), "长😀");
    // 😀 takes units 2 and 3, so a cut after unit 2 drops it whole.
    EXPECT_EQ(Utf16Substring(text, 0, 3), "a长");
    EXPECT_EQ(Utf16Substring(text, 4), "b");
    EXPECT_EQ(Utf16Substring(text, SIZE_MAX, SIZE_MAX), "");
}

TEST(Utf16, ReplacesWhatIsInvalid) {
    // Each invalid byte gives its own U+FFFD: three for the encoded surrogate, two for the
    // truncated character.
    EXPECT_EQ(ToUtf16("\xFFz\xED\xA0\x80\xE9\x95"), u"\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xDC00, u'a', 0xD800}), "\uFFFDa\uFFFD");
}

}  // namespace
}  // namespace engine
