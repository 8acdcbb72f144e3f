#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/Limits.h"

namespace {

/// Shows the results as usual, and notes whether any failed.
class FailureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.report_label.find(bench::kOverLimit) != std::string::npos)
                m_AnyFailed = true;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    bool AnyFailed() const { return m_AnyFailed; }

private:
    bool m_AnyFailed = false;
};

}  // namespace

// A run fails when any benchmark ends with an error or is over one of its limits.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.AnyFailed() ? 1 : 0;
}
