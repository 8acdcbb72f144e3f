#pragma once

#include <cstdint>

namespace bench {

/// How often the calling thread has used `new` so far. The sanitizers bring their own `new`, so in
/// their builds this stays 0.
int64_t AllocationCount();

}  // namespace bench
