/*
 * Checks conversions, shifts and parsing at the edges of their types.
 */
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/base/Numbers.h"

namespace engine {
namespace {

TEST(Numbers, DefinesWhatTheLanguageDoesNot) {
    EXPECT_EQ(SaturateCast<int>(-2.9f), -2);
    EXPECT_EQ(SaturateCast<int>(2147483648.0f), INT_MAX);
    EXPECT_EQ(SaturateCast<int64_t>(-INFINITY), INT64_MIN);
    EXPECT_EQ(SaturateCast<uint8_t>(-1.0), 0);
    EXPECT_EQ(SaturateCast<int>(NAN), 0);
    // Only the low five bits of the count matter: -1 shifts by 31, and 33 by 1.
    EXPECT_EQ(ShiftLeft(1, -1), INT_MIN);
    EXPECT_EQ(ShiftRight(-8, 33), -4);
    EXPECT_EQ(WrappingAdd(INT_MAX, 1), INT_MIN);
    // After the largest id comes 1, so zero and negative numbers are passed over.
    int counter = INT_MAX;
    EXPECT_EQ(NextId(counter), 1);
}

TEST(Numbers, ParsesOnlyWholeTexts) {
    EXPECT_EQ(ParseInt(" +12\r\n"), 12);
    EXPECT_EQ(ParseInt<uint32_t>("ffFFffFF", 16), UINT32_MAX);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
    // The last text is one more than INT_MAX.
    for (const char* text : {"", "+", "+-1", "1x", "1.0", "2147483648"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
    for (const char* text : {"", "1,5", "nan", "inf", "1e99"})
        EXPECT_FALSE(ParseFloat(text)) << text;
}

}  // namespace
}  // namespace engine
