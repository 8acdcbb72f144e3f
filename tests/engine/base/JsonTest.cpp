/*
 * Checks that JSON survives reading and writing without losing order or precision, and that
 * malformed text and wrong kinds give clear errors.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "support/Throws.h"

namespace engine {
namespace {

TEST(Json, KeepsKeyOrderAndExactNumbersThroughText) {
    // The first number is 2^53 + 1, which a double cannot hold, and the third needs all 64
    // unsigned bits. 2.0 must keep its point to stay distinct from an integer.
    const std::string text =
        R"({"z":[9007199254740993,-9223372036854775808,18446744073709551615],)"
        R"("a":{"f":0.1,"g":2.0,"t":"长\n\"\u0000","n":null,"b":true},"e":[]})";
    // A leading byte order mark is skipped.
    EXPECT_EQ(Json::Parse("\xEF\xBB\xBF" + text).Dump(), text);
}

TEST(Json, RepeatedKeyKeepsItsPlaceAndTakesTheLastValue) {
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
}

TEST(Json, ReadsAHugeObject) {
    std::string text = "{";
    // Each key must be checked for repeats. Comparing it with all earlier ones would take over a
    // billion steps here.
    for (int i = 0; i < 50'000; ++i) text += '"' + std::to_string(i) + "\":0,";
    // Turns the last comma into the closing brace.
    text.back() = '}';
    EXPECT_EQ(Json::Parse(text).AsObject().size(), 50'000);
}

TEST(Json, SaysWhereAndWhyTextIsMalformed) {
    EXPECT_THROWS(Json::Parse("{\n  \"a\": ]}"), "line 2, column 8: unexpected ']'");
    EXPECT_THROWS(Json::Parse(""), "line 1, column 1");
    EXPECT_THROWS(Json::Parse("1 2"), "expected end of input");
    EXPECT_THROWS(Json::Parse("1e999"), "overflow");
    // Nesting needs a limit, or text like this could exhaust the stack of a recursive reader.
    EXPECT_THROWS(Json::Parse(std::string(100'000, '[')), "nested");
}

TEST(Json, WritesWhateverItHolds) {
    Json json;
    // This byte is not valid UTF-8 and is written as the replacement character. Infinity has no
    // JSON form and becomes null.
    json.Set("text", "a\xFF");
    json.Set("list", 1);
    json.Set("list", Json::Array{0.1f, std::numeric_limits<float>::infinity(), Json::Object()});
    EXPECT_EQ(json.Dump(1),
              "{\n \"text\": \"a\uFFFD\",\n \"list\": [\n  0.1,\n  null,\n  {}\n ]\n}");
}

TEST(Json, RefusesTheWrongKind) {
    EXPECT_THROWS(Json("1").AsNumber(), "expected a number, got a text");
    EXPECT_THROWS(Json(1.5).AsInteger(), "expected an integer, got 1.5");
    EXPECT_THROWS(Json(1e30).AsInteger(), "expected an integer");
    // A whole number held as a floating-point value still counts as an integer.
    EXPECT_EQ(Json(3.0).AsInteger(), 3);
    EXPECT_EQ(Json(3).Find("key"), nullptr);
}

TEST(Json, ComparesByValue) {
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":[2.0]})"), Json::Parse(R"({"b":[2],"a":1})"));
    EXPECT_NE(Json::Parse("[1,2]"), Json::Parse("[2,1]"));
    // As doubles these two would be equal, so integers must be compared exactly.
    EXPECT_NE(Json(9007199254740993), Json(9007199254740992));
    EXPECT_NE(Json(false), Json(0));
}

TEST(Json, CanBeAssignedOneOfItsOwnParts) {
    Json json = Json::Parse(R"({"a":{"b":"a text too long to be stored in place"}})");
    // The source lies inside the value it replaces, so it must be secured before the old content
    // is freed.
    json = *json.Find("a");
    EXPECT_TRUE(json.Find("b"));
}

}  // namespace
}  // namespace engine
