#pragma once

#include <benchmark/benchmark.h>

#include "engine/base/FunctionRef.h"

namespace bench {

/// The body of a benchmark: times `subject` and `baseline` in turns, so that a busy machine slows
/// both alike. Each call should take ten microseconds or more; `operations` says how many of the
/// measured things one call does.
///
/// Reports `ratio` (the median of subject over baseline) beside its `limit`, the nanoseconds that
/// each takes for one operation, and the subject's `allocations` for one operation.
void Compare(benchmark::State& state, double limit, engine::FunctionRef<void()> subject,
             engine::FunctionRef<void()> baseline, int operations = 1);

}  // namespace bench
