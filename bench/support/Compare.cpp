/*
 * Times works against one another and reports the outcome on the benchmark. TakeTurns gathers one
 * time per iteration and a running allocation count for each work; Report turns these into
 * counters and hands the ratio to CheckLimit. Work 0 is the subject and work 1 the baseline, an
 * order that both forms of Compare keep.
 */
#include "support/Compare.h"

#include <algorithm>
#include <chrono>

#include "support/Allocations.h"
#include "support/Limits.h"

namespace bench {
namespace {

// Takes a copy because nth_element reorders it. Of an even number of values this gives the upper
// middle one: 4, 1, 3, 2 has its middle at index 2, so the result is 3.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

}  // namespace

double Turns::Median(size_t work) const {
    return bench::Median(nanoseconds[work]);
}

double Turns::MedianRatio(size_t work, size_t baseline) const {
    std::vector<double> ratios;
    // Pairs the times of the same iteration: 10, 20, 30 over 10, 10, 30 gives 1, 2, 1, whose
    // median is 1.
    for (size_t i = 0; i < nanoseconds[work].size(); ++i) {
        ratios.push_back(nanoseconds[work][i] / nanoseconds[baseline][i]);
    }
    return bench::Median(ratios);
}

Turns TakeTurns(benchmark::State& state, std::initializer_list<Work> works,
                std::initializer_list<Work> enters) {
    const auto enter = [&](size_t i) {
        if (enters.size() > i) enters.begin()[i]();
    };
    for (size_t i = 0; i < works.size(); ++i) {
        enter(i);
        works.begin()[i]();
    }

    Turns turns{.nanoseconds = std::vector<std::vector<double>>(works.size()),
                .allocations = std::vector<int64_t>(works.size())};
    for (auto _ : state) {
        for (size_t i = 0; i < works.size(); ++i) {
            enter(i);
            // The count is read outside the two clock readings, and the sample is stored after the
            // second count, so neither the counting nor the vector's growth is measured.
            const int64_t allocations = AllocationCount();
            const auto start = std::chrono::steady_clock::now();
            works.begin()[i]();
            const auto end = std::chrono::steady_clock::now();
            turns.allocations[i] += AllocationCount() - allocations;
            turns.nanoseconds[i].push_back(
                std::chrono::duration<double, std::nano>(end - start).count());
        }
    }
    return turns;
}

Turns TakeTurns(benchmark::State& state, std::initializer_list<Work> works) {
    return TakeTurns(state, works, {});
}

namespace {

void Report(benchmark::State& state, double limit, const Turns& turns, int operations) {
    const auto perOperation = [&](size_t work) {
        // The counter itself divides by the iterations: 800 allocations over 100 iterations of 4
        // operations show as 2.
        return benchmark::Counter(static_cast<double>(turns.allocations[work]) / operations,
                                  benchmark::Counter::kAvgIterations);
    };
    CheckLimit(state, "ratio", turns.MedianRatio(0, 1), limit);
    state.counters["subject_ns"] = turns.Median(0) / operations;
    state.counters["baseline_ns"] = turns.Median(1) / operations;
    state.counters["allocations"] = perOperation(0);
    state.counters["baseline_allocations"] = perOperation(1);
}

}  // namespace

void Compare(benchmark::State& state, double limit, Work subject, Work baseline, int operations) {
    Report(state, limit, TakeTurns(state, {subject, baseline}), operations);
}

void Compare(benchmark::State& state, double limit, Work subject, Work enterSubject, Work baseline,
             Work enterBaseline, int operations) {
    Report(state, limit, TakeTurns(state, {subject, baseline}, {enterSubject, enterBaseline}),
           operations);
}

}  // namespace bench
