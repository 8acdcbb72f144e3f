#pragma once

#include <cstdint>

#include <sys/resource.h>

namespace test {

/// How far the process's peak resident memory rose while `work` ran, in bytes. The peak before is
/// the floor, so a test measures first, before it has held anything big.
template <class Work>
std::int64_t PeakMemoryGrowth(Work&& work) {
    const auto peak = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return std::int64_t{usage.ru_maxrss} * 1024;
    };
    const std::int64_t before = peak();
    work();
    return peak() - before;
}

}  // namespace test
