#include <algorithm>
#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "engine/canvas/batching/BatchPlan.h"
#include "support/Allocations.h"

namespace engine {
namespace {

struct Picture {
    void Add(Rect rect, int texture) {
        bounds.push_back(rect);
        textures.push_back(texture);
    }

    void Plan() {
        plan.Make(bounds, [&](size_t a, size_t b) { return textures[a] == textures[b]; });
    }

    bool IsDrawnRight() const {
        for (size_t above = 0; above < bounds.size(); ++above) {
            for (size_t below = 0; below < above; ++below) {
                if (bounds[above].IsEmpty() || bounds[below].IsEmpty()) continue;
                const int gap = plan.GetBatch(above) - plan.GetBatch(below);
                if (gap == 0 && textures[above] != textures[below]) return false;
                if (gap < 0 && bounds[above].Overlaps(bounds[below])) return false;
            }
        }
        return true;
    }

    std::vector<Rect> bounds;
    std::vector<int> textures;
    BatchPlan plan;
};

TEST(BatchPlan, DrawsAGridOfCellsWithOneCallForEachTexture) {
    Picture grid;
    for (int cell = 0; cell < 100; ++cell) {
        for (const int texture : {0, 1 + cell % 3, 4}) {
            grid.Add(Rect(cell % 10 * 10, cell / 10 * 10, 10, 10), texture);
        }
    }
    grid.Plan();
    EXPECT_EQ(grid.plan.GetBatchCount(), 5);
    EXPECT_TRUE(grid.IsDrawnRight());
}

// Bars parked on one spot, over a row of icons: too many in one place to compare each with all
// before it, so the pile is planned as a whole, still drawn right, one call for a single style.
TEST(BatchPlan, PlansAPileOnOneSpotAsAWhole) {
    for (const int styles : {1, 3, 7}) {
        Picture pile;
        for (int i = 0; i < 40; ++i) pile.Add(Rect(i * 10, 0, 10, 10), 0);
        for (int i = 0; i < 600; ++i) pile.Add(Rect(100 + i % 2, 0, 60, 8), i % styles);
        pile.Plan();
        EXPECT_TRUE(pile.IsDrawnRight()) << styles;
        if (styles == 1) EXPECT_EQ(pile.plan.GetBatchCount(), 1);
    }
}

// Head bars in the order their entities were made, which is not their order on screen, between
// two elements seen in perspective, which may overlap anything.
TEST(BatchPlan, FindsWhatOverlapsAmongACrowdOutOfOrder) {
    constexpr float kFar = 1e7f;
    const Rect everywhere(-kFar, -kFar, 2 * kFar, 2 * kFar);
    std::vector<int> places(400);
    std::iota(places.begin(), places.end(), 0);
    std::ranges::shuffle(places, std::minstd_rand(2));

    Picture crowd;
    crowd.Add(everywhere, 9);
    for (const int place : places) {
        const Rect bar(place % 20 * 50.0f, place / 20 * 30.0f, 40, 8);
        for (const int texture : {0, 1, 2}) crowd.Add(bar, texture);
        crowd.Add(Rect(), 3);
    }
    crowd.Add(everywhere, 9);
    crowd.Plan();
    EXPECT_EQ(crowd.plan.GetBatchCount(), 5);
    EXPECT_TRUE(crowd.IsDrawnRight());

    // Bars that now overlap their neighbours, in sizes from a point to a wide caption.
    std::minstd_rand random(3);
    for (size_t i = 1; i + 1 < crowd.bounds.size(); ++i) {
        if (crowd.bounds[i].IsEmpty()) continue;
        const float width = static_cast<float>(1 + random() % 160);
        crowd.bounds[i] = Rect(random() % 960, random() % 540, width, 1 + random() % 40);
    }
    crowd.Plan();
    EXPECT_TRUE(crowd.IsDrawnRight());
}

// A warm canvas plans anew each frame without allocating, also when its bars come to lie across
// more cells of the grid than before.
TEST(BatchPlan, PlansAnewWithoutAllocatingAsACrowdSpreadsOverCells) {
    if (!bench::CountsAllocations()) GTEST_SKIP() << "the sanitizers' heap is not counted";
    Picture crowd;
    for (int place = 0; place < 400; ++place) {
        crowd.Add(Rect(place % 20 * 50.0f, place / 20 * 30.0f, 40, 8), 0);
    }
    crowd.Plan();

    std::minstd_rand random(4);
    for (size_t i = 0; i < crowd.bounds.size(); ++i) {
        const float width = i % 4 == 0 ? 150.0f : 40.0f;
        crowd.bounds[i] = Rect(random() % 960, random() % 540, width, 8 + random() % 24);
    }
    const int64_t before = bench::AllocationCount();
    crowd.Plan();
    EXPECT_EQ(bench::AllocationCount() - before, 0);
    EXPECT_TRUE(crowd.IsDrawnRight());
}

TEST(BatchPlan, KeepsOverlappingElementsInOrderAsTheyMove) {
    std::minstd_rand random(1);
    const auto anywhere = [&] { return Rect(random() % 300, random() % 300, 20, 20); };
    Picture picture;
    for (int i = 0; i < 150; ++i) picture.Add(i % 10 ? anywhere() : Rect(), random() % 3);
    picture.Plan();

    int kept = 0;
    for (size_t moved = 0; moved < picture.bounds.size(); ++moved) {
        if (picture.bounds[moved].IsEmpty()) continue;
        ASSERT_TRUE(picture.IsDrawnRight());
        picture.bounds[moved] = anywhere();
        const bool isAllowed = picture.plan.Allows(moved, picture.bounds);
        ASSERT_EQ(isAllowed, picture.IsDrawnRight());
        if (!isAllowed) picture.Plan();
        kept += isAllowed;
    }
    EXPECT_GT(kept, 10);
}

}  // namespace
}  // namespace engine
