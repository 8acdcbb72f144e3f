#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/world/World.h"
#include "support/Limits.h"
#include "support/WorldCensus.h"

namespace {

/// Given, the run shows the limits of time that benchmarks break but does not fail for them: for
/// a machine busy with other work, where only errors, counts and what is left behind are sure.
constexpr std::string_view kReportLimits = "--limits=report";

/// Shows the results as usual, and notes whether any failed: by an error, by being over one of
/// its limits, or by leaving its world behind for the benchmarks after it to step.
class FailureReporter : public benchmark::ConsoleReporter {
public:
    explicit FailureReporter(bool enforcesLimits)
        : m_EnforcesLimits(enforcesLimits), m_ActiveNodes(bench::CountActiveNodes()) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        // What a benchmark destroyed goes at the end of a frame.
        engine::World::Step(1.0f / 30);
        const int activeNodes = bench::CountActiveNodes();
        const int left = activeNodes - m_ActiveNodes;
        m_ActiveNodes = activeNodes;
        std::vector<Run> shown = runs;
        for (Run& run : shown) {
            if (left > bench::kMaxNodesLeft) {
                run.report_label += " LEFT " + std::to_string(left) + " NODES";
                m_AnyFailed = true;
            }
            const bool isOver = run.report_label.find(bench::kOverLimit) != std::string::npos;
            if (run.error_occurred || (isOver && m_EnforcesLimits)) m_AnyFailed = true;
        }
        ConsoleReporter::ReportRuns(shown);
    }

    bool AnyFailed() const { return m_AnyFailed; }

private:
    bool m_EnforcesLimits;
    int m_ActiveNodes;
    bool m_AnyFailed = false;
};

}  // namespace

// A run fails when any benchmark ends with an error, is over one of its limits, or leaves its
// nodes behind.
int main(int argc, char** argv) {
    char** const end = argv + argc;
    char** const kept = std::remove(argv + 1, end, kReportLimits);
    const bool enforcesLimits = kept == end;
    argc = static_cast<int>(kept - argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailureReporter reporter(enforcesLimits);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.AnyFailed() ? 1 : 0;
}
