#include "support/Compare.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "support/Allocations.h"

namespace bench {
namespace {

double Nanoseconds(engine::FunctionRef<void()> work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
        .count();
}

double Median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

}  // namespace

void Compare(benchmark::State& state, double limit, engine::FunctionRef<void()> subject,
             engine::FunctionRef<void()> baseline, int operations) {
    // What is made on first use is not measured.
    subject();
    baseline();

    std::vector<double> subjectTimes, baselineTimes, ratios;
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = AllocationCount();
        const double time = Nanoseconds(subject);
        allocations += AllocationCount() - before;
        subjectTimes.push_back(time);
        baselineTimes.push_back(Nanoseconds(baseline));
        ratios.push_back(time / baselineTimes.back());
    }

    const double ratio = Median(ratios);
    state.counters["ratio"] = ratio;
    state.counters["limit"] = limit;
    state.counters["subject_ns"] = Median(subjectTimes) / operations;
    state.counters["baseline_ns"] = Median(baselineTimes) / operations;
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(allocations) / operations, benchmark::Counter::kAvgIterations);
    if (ratio > limit) state.SetLabel("OVER ITS LIMIT");
}

}  // namespace bench
