#include "engine/base/ObjectHeap.h"

#include <array>
#include <cstddef>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace engine {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || \
    __has_feature(thread_sanitizer)
constexpr bool kUsesOrdinaryHeap = true;
#else
constexpr bool kUsesOrdinaryHeap = false;
#endif
#else
constexpr bool kUsesOrdinaryHeap = false;
#endif

constexpr std::size_t kGrain = alignof(std::max_align_t);
/// Every engine object is smaller today; a larger one would go to the ordinary heap.
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kSizeCount = kLargest / kGrain;
/// A huge page on the machines that have them.
constexpr std::size_t kPageSize = std::size_t{2} << 20;
/// What a size takes from a page at a time: large enough that a crowd's objects of one size lie
/// in a row, small enough that a size with a few objects wastes little.
constexpr std::size_t kRunSize = std::size_t{32} << 10;

struct FreeSlot {
    FreeSlot* next;
};

struct SlotSize {
    FreeSlot* free = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

class Slots {
public:
    void* Take(std::size_t size) {
        SlotSize& slots = m_Sizes[Index(size)];
        void* slot = slots.free ? TakeFree(slots) : TakeNew(slots, (Index(size) + 1) * kGrain);
        ++m_Taken;
        ++m_Held;
        return slot;
    }

    void Give(void* memory, std::size_t size) {
        SlotSize& slots = m_Sizes[Index(size)];
        --m_Held;
        slots.free = new (memory) FreeSlot{slots.free};
    }

    std::int64_t GetTaken() const { return m_Taken; }
    std::int64_t GetHeld() const { return m_Held; }

private:
    static std::size_t Index(std::size_t size) { return (size - 1) / kGrain; }

    static void* TakeFree(SlotSize& slots) { return std::exchange(slots.free, slots.free->next); }

    void* TakeNew(SlotSize& slots, std::size_t rounded) {
        if (slots.end - slots.next < static_cast<std::ptrdiff_t>(rounded)) {
            slots.next = TakeRun();
            slots.end = slots.next + kRunSize;
        }
        return std::exchange(slots.next, slots.next + rounded);
    }

    std::byte* TakeRun() {
        if (m_PageNext == m_PageEnd) {
            m_PageNext = MapPage();
            m_PageEnd = m_PageNext + kPageSize;
        }
        return std::exchange(m_PageNext, m_PageNext + kRunSize);
    }

    /// A page aligned to its size, which is what lets the system back it with a huge one.
    static std::byte* MapPage() {
        const std::size_t span = 2 * kPageSize;
        void* mapped =
            mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = (start + kPageSize - 1) & ~(kPageSize - 1);
        if (aligned > start) munmap(mapped, aligned - start);
        const std::uintptr_t after = aligned + kPageSize;
        if (start + span > after) munmap(reinterpret_cast<void*>(after), start + span - after);
        auto* page = reinterpret_cast<std::byte*>(aligned);
        madvise(page, kPageSize, MADV_HUGEPAGE);
        return page;
    }

    std::array<SlotSize, kSizeCount> m_Sizes{};
    std::byte* m_PageNext = nullptr;
    std::byte* m_PageEnd = nullptr;
    std::int64_t m_Taken = 0;
    std::int64_t m_Held = 0;
};

// Constant-initialised and trivially destroyed: ready before any object is made, and still there
// for those freed at exit.
constinit Slots s_Slots;

bool IsSlotted(std::size_t size) {
    return !kUsesOrdinaryHeap && size > 0 && size <= kLargest;
}

}  // namespace

void* ObjectHeap::Allocate(std::size_t size) {
    return IsSlotted(size) ? s_Slots.Take(size) : ::operator new(size);
}

void ObjectHeap::Free(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (IsSlotted(size)) return s_Slots.Give(memory, size);
    ::operator delete(memory, size);
}

std::int64_t ObjectHeap::GetTakenCount() {
    return s_Slots.GetTaken();
}

std::int64_t ObjectHeap::GetHeldCount() {
    return s_Slots.GetHeld();
}

}  // namespace engine
