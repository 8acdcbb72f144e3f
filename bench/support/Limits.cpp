/*
 * Records measured values as counters and marks the benchmark when one is over its limit.
 */
#include "support/Limits.h"

#include <fmt/format.h>

namespace bench {

void CheckLimit(benchmark::State& state, const std::string& name, double value, double limit) {
    state.counters[name] = value;
    state.counters[name + "_limit"] = limit;
    if (value > limit) state.SetLabel(kOverLimit);
}

void CheckCount(benchmark::State& state, const std::string& name, double count, double limit) {
    state.counters[name] = count;
    // A count equal to the limit passes. SkipWithError does not return from the benchmark function
    // for the caller.
    if (count > limit)
        state.SkipWithError(fmt::format("{} is {}, over {}", name, count, limit).c_str());
}

}  // namespace bench
