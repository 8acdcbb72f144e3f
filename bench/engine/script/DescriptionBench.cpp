#include <chrono>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

namespace {

constexpr double kLimitSeconds = 2;

/// Negative when the compiler fails.
double SecondsToCompile(const std::string& options) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system((XGAME_COMPILE_COMMAND " " + options).c_str()) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void CompileDescription(benchmark::State& state) {
    for (auto _ : state) {
        state.counters["seconds"] = SecondsToCompile("");
        state.counters["without"] = SecondsToCompile("-DWITHOUT_DESCRIPTION");
        state.counters["limit"] = kLimitSeconds;
        if (state.counters["seconds"] < 0) state.SkipWithError("the class does not compile");
    }
}

BENCHMARK(CompileDescription)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
