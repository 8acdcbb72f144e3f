/*
 * Checks Format and ToText: which values they take, how number styles round, how text is padded
 * and which formats are refused.
 */
#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/Format.h"
#include "support/Throws.h"

namespace engine {
namespace {

// Built on a byte, yet it must print as the number 1, not as a character.
enum class Plain : uint8_t { One = 1 };
enum class Named { Red };

// An empty name makes Format fall back to the number, as for Named(7).
std::string_view EnumName(Named value) {
    return value == Named::Red ? "Red" : "";
}

struct Point {
    std::string ToString() const { return "(1, 2)"; }
};

TEST(Format, PrintsEveryKindOfValue) {
    // A null pointer and an empty optional print nothing, and doubled braces stand for single
    // ones.
    EXPECT_EQ(Format("{1} {0}{2}{3} {{{4}}}", true, "a", nullptr, std::optional<int>(), 'c'),
              "a True {c}");
    EXPECT_EQ(Format("{0} {1} {2} {3}", Plain::One, Named::Red, Named(7), Point()),
              "1 Red 7 (1, 2)");
    // The string is a temporary, so the argument must own its text to be usable in the next
    // statement.
    const std::vector<FormatArg> args{std::string("kept by the argument itself"), 2};
    EXPECT_EQ(Format("{0} {1}", args), "kept by the argument itself 2");
}

TEST(Format, PrintsNumbersInEachStyle) {
    // Halves round away from zero, so 2.5 gives 3, and a negative that rounds to zero loses its
    // sign. 1.005f is stored slightly below 1.005 and still gives 1.01, so a float is shortened to
    // its few digits before the style rounds it.
    const struct {
        FormatArg value;
        const char* style;
        const char* text;
    } cases[] = {
        {2.0f, "", "2"},
        {1.0f / 3, "", "0.3333333"},
        {1e10f, "", "1E+10"},
        {-0.0f, "", "0"},
        {0.1 + 0.2, "", "0.3"},
        {NAN, "F", "NaN"},
        {3, "F", "3.00"},
        {1.005f, "f2", "1.01"},
        {-0.001, "F2", "0.00"},
        {99.96, "F1", "100.0"},
        {2.5, "F0", "3"},
        {-1234567.25, "N1", "-1,234,567.3"},
        {0.5f, "P", "50.00%"},
        {0.0126, "p1", "1.3%"},
        {-7, "D2", "-07"},
        {5, "00", "05"},
        {0.25f, "0.0", "0.3"},
        {1.5, "0.##", "1.5"},
        {2, "0.##s", "2s"},
        {1234, "#,##0", "1,234"},
        {10, "x2", "0a"},
        {-1, "X", "FFFFFFFF"},
        {INT64_MIN, "D", "-9223372036854775808"},
    };
    for (const auto& [value, style, text] : cases) EXPECT_EQ(ToText(value, style), text) << style;
    // A sign, 309 digits, the point and 99 decimals make 410 characters.
    EXPECT_EQ(ToText(-1.7e308, "F99").size(), 410);
    EXPECT_EQ(ToText(-5e-324, "F1"), "0.0");
}

TEST(Format, PadsToAWidthInUtf16Units) {
    // The text has two UTF-16 units but six bytes, so a width of 4 adds two spaces. A width
    // smaller than the text cuts nothing.
    EXPECT_EQ(Format("[{0,-4}][{1,5:F1}][{0,1}]", "长剑", 2), "[长剑  ][  2.0][长剑]");
}

TEST(Format, RefusesMalformedFormats) {
    // Only argument 0 is passed, so {1} is out of range. Each error must quote the format.
    for (const char* format :
         {"{", "}", "{0", "{}", "{a}", "{-1}", "{1}", "{0,}", "{0,999999999}", "{0,-2147483648}"}) {
        EXPECT_THROWS(Format(format, 1), format);
    }
    EXPECT_THROWS(Format("{0:F999999999}", 1), "not a number style");
    EXPECT_THROWS(Format("{0:X}", 1.5), "only an integer");
}

}  // namespace
}  // namespace engine
