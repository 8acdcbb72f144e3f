#include "support/Allocations.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

#include "engine/base/ObjectHeap.h"

namespace {

thread_local int64_t s_Count = 0;
thread_local int s_Pauses = 0;
std::atomic<int64_t> s_Held = 0;

[[maybe_unused]] void Count() {
    if (s_Pauses == 0) ++s_Count;
}

[[maybe_unused]] void* Taken(void* memory) {
    if (memory) s_Held.fetch_add(1, std::memory_order_relaxed);
    return memory;
}

}  // namespace

// Engine objects come from slots of their own, which are counted with the heap's blocks.
int64_t bench::AllocationCount() {
    return s_Count + engine::ObjectHeap::GetTakenCount();
}

void bench::PauseCounting() {
    ++s_Pauses;
}

void bench::ResumeCounting() {
    --s_Pauses;
}

int64_t bench::HeldBlockCount() {
    return s_Held.load(std::memory_order_relaxed) + engine::ObjectHeap::GetHeldCount();
}

#define XGAME_COUNTS_ALLOCATIONS \
    !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)

bool bench::CountsAllocations() {
    return XGAME_COUNTS_ALLOCATIONS;
}

#if XGAME_COUNTS_ALLOCATIONS

// Replacing the C heap's entry points counts every caller, `operator new` and the Lua library
// included. The C library's own names reach the real heap.
extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* memory);

void* malloc(size_t size) {
    Count();
    return Taken(__libc_malloc(size));
}

void* calloc(size_t count, size_t size) {
    Count();
    return Taken(__libc_calloc(count, size));
}

void* realloc(void* memory, size_t size) {
    if (size > 0) Count();
    void* moved = __libc_realloc(memory, size);
    // A new block, or one given back; a block that moves or grows is still one.
    if (!memory && moved) s_Held.fetch_add(1, std::memory_order_relaxed);
    if (memory && size == 0) s_Held.fetch_sub(1, std::memory_order_relaxed);
    return moved;
}

void* aligned_alloc(size_t alignment, size_t size) {
    Count();
    return Taken(__libc_memalign(alignment, size));
}

void* memalign(size_t alignment, size_t size) {
    Count();
    return Taken(__libc_memalign(alignment, size));
}

int posix_memalign(void** memory, size_t alignment, size_t size) {
    Count();
    *memory = Taken(__libc_memalign(alignment, size));
    return *memory ? 0 : ENOMEM;
}

void free(void* memory) {
    if (memory) s_Held.fetch_sub(1, std::memory_order_relaxed);
    __libc_free(memory);
}

}  // extern "C"

#endif
