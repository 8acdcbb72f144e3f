/*
 * Checks regex search and replacement on UTF-8 text, where offsets count bytes and a stray byte
 * does not end the search.
 */
#include <gmock/gmock.h>

#include "engine/base/Regex.h"
#include "support/Throws.h"

namespace engine {
namespace {

TEST(Regex, FindsMatchesWithTheirGroups) {
    const Regex tag(R"(\&(.+?)#(x)?(.)\&)", {.singleLine = true});
    const auto matches = tag.FindAll("长&a\nb#剑& \xFF &c#xd&");
    ASSERT_EQ(matches.size(), 2);
    // 长 takes three bytes, and the optional group that took no part yields an empty string.
    EXPECT_EQ(matches[0].offset, 3);
    EXPECT_THAT(matches[0].groups, testing::ElementsAre("&a\nb#剑&", "a\nb", "", "剑"));
    EXPECT_EQ(matches[1].groups[2], "x");
    EXPECT_FALSE(tag.Find("&a#b&", 99));
    EXPECT_TRUE(Regex("^É$", {.ignoreCase = true}).IsMatch("é"));
}

TEST(Regex, ReplacesEveryMatchEmptyOnesIncluded) {
    EXPECT_EQ(Regex(R"(\s{2,})").Replace("a \u3000b c", "$0"), "a$0b c");
    // Empty matches count before 长, right after the matched x and at the end.
    EXPECT_EQ(Regex("x*").Replace("长xb", "-"), "-长--b-");
    EXPECT_EQ(Regex("x*").Replace({}, "-"), "-");
    EXPECT_EQ(Regex("<(.|\n)*?>").Replace("a<" + std::string(100'000, 'x') + ">b", ""), "ab");
}

TEST(Regex, RefusesMalformedPatternsAndEndlessSearches) {
    EXPECT_THROWS(Regex("(a"), "\"(a\" is malformed");
    // The nested repeats can share out 60 letters in 2^59 ways, so the search must throw, not run
    // on.
    EXPECT_THROWS(Regex("^(a+)+$").IsMatch(std::string(60, 'a') + "b"), "gave up");
}

}  // namespace
}  // namespace engine
