#pragma once

#include <string>

#include <benchmark/benchmark.h>

namespace bench {

/// The label of a benchmark that is over one of its limits. It fails the run, as an error does.
inline constexpr const char* kOverLimit = "OVER ITS LIMIT";

/// Reports `value` as the counter `name`, beside its limit as `name` + "_limit", and labels the
/// benchmark `kOverLimit` when it is over.
void CheckLimit(benchmark::State& state, const std::string& name, double value, double limit);

}  // namespace bench
