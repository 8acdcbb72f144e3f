#include <cstdlib>
#include <string>

#include "support/Compare.h"

namespace {

/// Compiling a class of thirty members with its description, against compiling it without. Absolute
/// times drift on a shared machine; the ratio does not.
constexpr double kLimit = 2;

void Compile(benchmark::State& state, const char* options) {
    if (std::system((XGAME_COMPILE_COMMAND " " + std::string(options)).c_str()) != 0)
        state.SkipWithError("the class does not compile");
}

void CompileDescription(benchmark::State& state) {
    bench::Compare(
        state, kLimit, [&] { Compile(state, ""); },
        [&] { Compile(state, "-DWITHOUT_DESCRIPTION"); });
}

BENCHMARK(CompileDescription)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
