#pragma once

#include <cstdint>

namespace bench {

/// How many blocks the calling thread has taken from the heap so far: `new`, `malloc`, Lua's
/// allocator (which grows and shrinks blocks with `realloc`) and the slots of engine objects alike.
/// The sanitizers bring their own heap, so in their builds this stays 0.
int64_t AllocationCount();

/// Between these two, the calling thread's blocks are not counted by `AllocationCount`: they are
/// someone else's, such as the graphics driver's. Pauses nest. Engine objects are counted
/// throughout: nobody else makes them.
void PauseCounting();
void ResumeCounting();

/// How many blocks the whole process holds from the heap: those taken, by any thread, less those
/// given back. Also 0 in the sanitizers' builds.
int64_t HeldBlockCount();

/// False in the sanitizers' builds.
bool CountsAllocations();

}  // namespace bench
