/*
 * Checks how a line shares its room among items along its direction, and how it aligns them along
 * and across it.
 */
#include <gtest/gtest.h>

#include "engine/canvas/layout/LayoutLine.h"

namespace engine {
namespace {

TEST(LayoutLine, GivesMinimumThenPreferredThenFlexibleSizes) {
    // With a gap of 5, the minimums need 35. Room for 45 gives the first item 10 more, 55 brings
    // it to its preferred 30, and at 100 the remaining 45 all go to the flexible second item.
    const LayoutSizes items[] = {{10, 30, 0}, {20, 20, 1}};
    const struct {
        float room, first, second;
    } cases[] = {{0, 10, 20}, {45, 20, 20}, {55, 30, 20}, {100, 30, 65}};
    for (const auto& [room, first, second] : cases) {
        const auto spans = LayoutLine{room, 5}.ArrangeAlong(items);
        EXPECT_EQ(spans[0].size, first) << room;
        EXPECT_EQ(spans[1].start, first + 5) << room;
        EXPECT_EQ(spans[1].size, second) << room;
    }
}

TEST(LayoutLine, AlignsWhatDoesNotFillTheRoom) {
    const LayoutSizes items[] = {{0, 20, 0}, {0, 40, 0}};
    const LayoutLine line{.room = 100, .alignment = 0.5f};
    // Half of the 40 left over goes before the first item; across the line, each item is centred
    // by itself.
    EXPECT_EQ(line.ArrangeAlong(items)[0].start, 20);
    EXPECT_EQ(line.ArrangeAcross(items)[1].start, 30);
}

}  // namespace
}  // namespace engine
