#pragma once

#include <initializer_list>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/base/FunctionRef.h"

namespace bench {

using Work = engine::FunctionRef<void()>;

/// What `TakeTurns` saw of each work.
struct Turns {
    /// The median of the nanoseconds that `work` took.
    double Median(size_t work) const;
    /// The median, over the iterations, of `work`'s time over `baseline`'s.
    double MedianRatio(size_t work, size_t baseline) const;

    std::vector<std::vector<double>> nanoseconds;
    /// In all iterations together.
    std::vector<int64_t> allocations;
};

/// Runs each of `works` once per iteration of the benchmark, in turns, so that a busy machine slows
/// all alike. What is made on first use is not measured: each runs once before.
Turns TakeTurns(benchmark::State& state, std::initializer_list<Work> works);

/// The same for works that each need the world to themselves: before each turn of a work, its
/// `enter`, untimed, readies its own part of the world and sets the others' aside.
Turns TakeTurns(benchmark::State& state, std::initializer_list<Work> works,
                std::initializer_list<Work> enters);

/// The body of a benchmark: times `subject` and `baseline` in turns. Each call should take ten
/// microseconds or more; `operations` says how many of the measured things one call does.
///
/// Reports `ratio` (the median of subject over baseline) beside its `limit`, failing the run when
/// it is over; the nanoseconds that each takes for one operation; and the `allocations` (see
/// `AllocationCount`) that each makes for one operation.
void Compare(benchmark::State& state, double limit, Work subject, Work baseline,
             int operations = 1);

/// The same for a subject and a baseline that each step a world of their own: `enterSubject` and
/// `enterBaseline`, untimed, ready one world and set the other aside before each turn.
void Compare(benchmark::State& state, double limit, Work subject, Work enterSubject, Work baseline,
             Work enterBaseline, int operations = 1);

}  // namespace bench
