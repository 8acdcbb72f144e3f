#include "support/Limits.h"

namespace bench {

void CheckLimit(benchmark::State& state, const std::string& name, double value, double limit) {
    state.counters[name] = value;
    state.counters[name + "_limit"] = limit;
    if (value > limit) state.SetLabel(kOverLimit);
}

}  // namespace bench
