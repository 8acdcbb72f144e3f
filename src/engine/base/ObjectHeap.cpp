#include "engine/base/ObjectHeap.h"

#include <array>
#include <cstddef>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace engine {
namespace {

/// The sanitizers watch only the ordinary heap.
constexpr bool kUsesOrdinaryHeap = __has_feature(address_sanitizer) ||
                                   __has_feature(memory_sanitizer) ||
                                   __has_feature(thread_sanitizer);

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

/// A run of slots of one size. Its header lies at the start of its page, so that a slot finds it
/// from its address alone.
struct Run {
    std::byte* start = nullptr;
    /// Slots given back, and then those never used, up to the end of the run.
    FreeSlot* free = nullptr;
    std::byte* next = nullptr;
    std::uint32_t slotSize = 0;
    std::uint32_t used = 0;
    /// In the list of its size's runs with room, or in that of empty runs.
    Run* before = nullptr;
    Run* after = nullptr;
    bool isListed = false;

    bool HasRoom() const {
        return free || static_cast<std::size_t>(start + kRunSize - next) >= slotSize;
    }

    /// Empties it for slots of `size`.
    void Reset(std::uint32_t size) {
        slotSize = size;
        free = nullptr;
        next = start;
        used = 0;
    }

    void* Take() {
        ++used;
        if (free) return std::exchange(free, free->next);
        return std::exchange(next, next + slotSize);
    }

    void Give(void* slot) {
        --used;
        free = new (slot) FreeSlot{free};
    }
};

/// Runs linked through themselves, newest first.
class RunList {
public:
    bool IsEmpty() const { return !m_First; }

    void Push(Run& run) {
        run.before = nullptr;
        run.after = m_First;
        if (m_First) m_First->before = &run;
        m_First = &run;
        run.isListed = true;
    }

    void Remove(Run& run) {
        (run.before ? run.before->after : m_First) = run.after;
        if (run.after) run.after->before = run.before;
        run.isListed = false;
    }

    Run& Pop() {
        Run& run = *m_First;
        Remove(run);
        return run;
    }

private:
    Run* m_First = nullptr;
};

/// Where the objects of one size are taken from now, and their other runs with room.
struct SizeRuns {
    Run* current = nullptr;
    RunList withRoom;
};

class Slots {
public:
    void* Take(std::size_t size) {
        SizeRuns& runs = m_Sizes[Index(size)];
        if (!runs.current || !runs.current->HasRoom()) runs.current = &NextRun(runs, size);
        void* slot = runs.current->Take();
        ++m_Taken;
        ++m_Held;
        return slot;
    }

    // A run that empties serves any size again, unless its own still takes from it, so that what
    // a scene leaves behind is reused in whole runs and the next scene's objects lie together.
    void Give(void* memory) {
        Run& run = RunOf(memory);
        SizeRuns& runs = m_Sizes[Index(run.slotSize)];
        run.Give(memory);
        --m_Held;
        if (&run == runs.current) return;
        if (run.used == 0) {
            if (run.isListed) runs.withRoom.Remove(run);
            m_Empty.Push(run);
        } else if (!run.isListed) {
            runs.withRoom.Push(run);
        }
    }

    std::int64_t GetTaken() const { return m_Taken; }
    std::int64_t GetHeld() const { return m_Held; }

private:
    static std::size_t Index(std::size_t size) { return (size - 1) / kGrain; }

    static Run& RunOf(void* slot) {
        const auto address = reinterpret_cast<std::uintptr_t>(slot);
        const std::uintptr_t page = address & ~(kPageSize - 1);
        return reinterpret_cast<Run*>(page)[(address - page) / kRunSize];
    }

    Run& NextRun(SizeRuns& runs, std::size_t size) {
        if (!runs.withRoom.IsEmpty()) return runs.withRoom.Pop();
        Run& run = m_Empty.IsEmpty() ? NewRun() : m_Empty.Pop();
        run.Reset(static_cast<std::uint32_t>((Index(size) + 1) * kGrain));
        return run;
    }

    /// The first run of each page holds the headers of all of them.
    Run& NewRun() {
        if (m_NextRun == kRunsPerPage) {
            m_Page = MapPage();
            for (std::size_t i = 0; i < kRunsPerPage; ++i) {
                new (&Headers()[i]) Run{.start = m_Page + i * kRunSize};
            }
            m_NextRun = 1;
        }
        return Headers()[m_NextRun++];
    }

    Run* Headers() const { return reinterpret_cast<Run*>(m_Page); }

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

    static constexpr std::size_t kRunsPerPage = kPageSize / kRunSize;
    static_assert(kRunsPerPage * sizeof(Run) <= kRunSize);

    std::array<SizeRuns, kSizeCount> m_Sizes{};
    RunList m_Empty;
    std::byte* m_Page = nullptr;
    std::size_t m_NextRun = kRunsPerPage;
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
    if (IsSlotted(size)) return s_Slots.Give(memory);
    ::operator delete(memory, size);
}

std::int64_t ObjectHeap::GetTakenCount() {
    return s_Slots.GetTaken();
}

std::int64_t ObjectHeap::GetHeldCount() {
    return s_Slots.GetHeld();
}

}  // namespace engine
