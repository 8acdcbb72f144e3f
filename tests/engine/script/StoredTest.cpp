/*
 * Checks how a Bag is read from JSON and written back, using the fields that its Describe function
 * marks as stored. Reading is lenient by default and strict on request.
 */
#include <gtest/gtest.h>

#include "Bag.h"
#include "engine/script/Stored.h"
#include "support/Throws.h"

namespace engine {
namespace {

using test::Bag;

TEST(Stored, ARecordIsLenientAndKeepsItsDeclaredOrder) {
    // The unknown "new" is skipped, the null gold stays 0 and the missing count stays 1. Rarity is
    // read by name but written as its number, 4.
    const auto bag = FromJson<Bag>(
        R"({"slots": [{"item": "axe"}], "new": 1, "gold": null, "rarity": "Epic", "prices": {"a": 1}})");
    EXPECT_EQ(
        ToJson(bag),
        R"({"gold":0,"label":null,"rarity":4,"slots":[{"item":"axe","count":1}],"prices":{"a":1}})");
}

TEST(Stored, AMistakeNamesItsField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"slots": [{}, {"count": 128}]})", "slots[1].count: 128 is out of range"},
        {R"({"slots": [["axe", 1, 2]]})", "slots[0]: expected at most 2 values"},
        {R"({"rarity": "Rare"})", "rarity: expected one of Common, Epic"},
        {R"({"prices": {"a": "1"}})", "prices.a: expected"},
        {R"({"silver": 1})", "silver: Test.Bag has no such field"},
    };
    for (const auto& [text, mistake] : cases) {
        Bag bag;
        // Strict reading is what turns the unknown "silver" into a mistake.
        EXPECT_THROWS(Store<Bag>::Read(bag, Json::Parse(text), {.strict = true}), mistake);
    }
}

}  // namespace
}  // namespace engine
