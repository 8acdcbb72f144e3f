#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t s_Count = 0;

}  // namespace

int64_t bench::AllocationCount() {
    return s_Count;
}

#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)

// The array and non-throwing forms call these.
void* operator new(std::size_t size) {
    ++s_Count;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
