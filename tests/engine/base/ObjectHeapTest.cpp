#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/ObjectHeap.h"

namespace engine {
namespace {

struct Taken {
    unsigned char* memory;
    std::size_t size;
    unsigned char mark;
};

Taken Take(std::size_t size, unsigned char mark) {
    auto* memory = static_cast<unsigned char*>(ObjectHeap::Allocate(size));
    std::memset(memory, mark, size);
    return {memory, size, mark};
}

bool IsWhole(const Taken& taken) {
    for (std::size_t i = 0; i < taken.size; ++i) {
        if (taken.memory[i] != taken.mark) return false;
    }
    return true;
}

// Sizes in and beyond the slots' range, on both sides of each step between slot sizes, taken and
// given back in turns: no two blocks may overlap, and each must be aligned for any type.
TEST(ObjectHeap, BlocksOfEverySizeStayApartThroughReuse) {
    const std::int64_t heldBefore = ObjectHeap::GetHeldCount();
    std::vector<Taken> live;
    unsigned char mark = 0;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t size = 1; size <= 1100; size += 7) live.push_back(Take(size, ++mark));
        for (std::size_t i = round % 2; i < live.size(); i += 2) {
            ObjectHeap::Free(live[i].memory, live[i].size);
            live[i].memory = nullptr;
        }
        std::erase_if(live, [](const Taken& taken) { return !taken.memory; });
    }
    for (const Taken& taken : live) {
        EXPECT_TRUE(IsWhole(taken)) << "a block of " << taken.size << " bytes was overwritten";
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(taken.memory) % alignof(std::max_align_t), 0u);
    }
    for (const Taken& taken : live) ObjectHeap::Free(taken.memory, taken.size);
    EXPECT_EQ(ObjectHeap::GetHeldCount(), heldBefore);
}

TEST(ObjectHeap, AFreedSlotServesTheNextObjectOfItsSize) {
    void* first = ObjectHeap::Allocate(200);
    ObjectHeap::Free(first, 200);
    void* second = ObjectHeap::Allocate(200);
    if (ObjectHeap::GetTakenCount() > 0) EXPECT_EQ(second, first);
    ObjectHeap::Free(second, 200);
}

// What a scene leaves behind serves the next one's objects, of whatever size, in whole runs.
TEST(ObjectHeap, RunsThatOneSizeGivesBackServeAnother) {
    std::vector<void*> large(2000);
    for (void*& memory : large) memory = ObjectHeap::Allocate(200);
    if (ObjectHeap::GetTakenCount() == 0) GTEST_SKIP() << "objects use the ordinary heap here";
    const auto [low, high] = std::ranges::minmax(large);
    for (void* memory : large) ObjectHeap::Free(memory, 200);
    std::vector<void*> small(2000);
    for (void*& memory : small) memory = ObjectHeap::Allocate(48);
    // All but those that the small size's own run, begun earlier, may still hold.
    const auto outside =
        std::ranges::count_if(small, [&](void* memory) { return memory < low || memory > high; });
    EXPECT_LE(outside, (32 << 10) / 48);
    for (void* memory : small) ObjectHeap::Free(memory, 48);
}

// A list that grows past the slots' range moves to the ordinary heap and back, and keeps its items.
TEST(ObjectHeap, ContainersKeepTheirItemsInSlotsWhileSmall) {
    const std::int64_t heldBefore = ObjectHeap::GetHeldCount();
    {
        std::vector<std::uint64_t, ObjectAllocator<std::uint64_t>> items;
        for (std::uint64_t i = 0; i < 300; ++i) {
            items.push_back(i * 7);
            const bool isSlotted = items.capacity() * sizeof(std::uint64_t) <= 1024;
            if (ObjectHeap::GetTakenCount() > 0) {
                EXPECT_EQ(ObjectHeap::GetHeldCount() - heldBefore, isSlotted ? 1 : 0) << i;
            }
        }
        items.resize(20);
        items.shrink_to_fit();
        if (ObjectHeap::GetTakenCount() > 0) EXPECT_EQ(ObjectHeap::GetHeldCount() - heldBefore, 1);
        for (std::uint64_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i], i * 7);
    }
    EXPECT_EQ(ObjectHeap::GetHeldCount(), heldBefore);
}

}  // namespace
}  // namespace engine
