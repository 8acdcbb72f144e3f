/*
 * Changes a map while walking it, to show that the walk follows the order of insertion and passes
 * over entries removed or added meanwhile.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/WalkMap.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(WalkMap, AWalkSkipsWhatIsRemovedAndWhatIsAddedAndKeepsTheOrderOfKeys) {
    WalkMap<std::string, int> map;
    for (const char* key : {"d", "b", "a", "c"}) map.Set(key, static_cast<int>(map.Size()));
    // Setting an existing key changes its value but keeps its place, second after d.
    map.Set("b", 10);
    std::vector<std::pair<std::string, int>> seen;
    for (const auto& [key, value] : map) {
        seen.emplace_back(key, value);
        map.Remove(key);
        map.Remove("a");
        // The entry is already removed here, yet key and value are still read, so the walk must
        // keep it readable until it moves on.
        map.Set(key + key, value);
        for (const auto& inner : map) EXPECT_NE(inner.first, key);
    }
    EXPECT_THAT(seen, ElementsAre(Pair("d", 0), Pair("b", 10), Pair("c", 3)));
    EXPECT_EQ(map.Size(), 3);
    EXPECT_EQ(map.Find("a"), nullptr);
    ASSERT_NE(map.Find("bb"), nullptr);
    EXPECT_EQ(*map.Find("bb"), 10);

    seen.clear();
    for (const auto& entry : map) seen.push_back(entry);
    EXPECT_THAT(seen, ElementsAre(Pair("dd", 0), Pair("bb", 10), Pair("cc", 3)));
    map.Clear();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_FALSE(map.Remove("dd"));
}

}  // namespace
}  // namespace engine
