#pragma once

#include <string>

#include <benchmark/benchmark.h>

namespace bench {

/// The label of a benchmark that is over one of its limits. It fails the run, as an error does,
/// unless the run only reports limits: a loaded machine can break a limit of time.
inline constexpr const char* kOverLimit = "OVER ITS LIMIT";

/// Reports `value`, a time or a ratio of times, as the counter `name`, beside its limit as
/// `name` + "_limit", and labels the benchmark `kOverLimit` when it is over.
void CheckLimit(benchmark::State& state, const std::string& name, double value, double limit);

/// Reports `count` as the counter `name`, and ends the benchmark with an error when it is over
/// `limit`: blocks taken, draw calls and the like, which no load on the machine changes.
void CheckCount(benchmark::State& state, const std::string& name, double count, double limit);

}  // namespace bench
