#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace bench {

/// Shows the runs as `--benchmark_format` asks, and notes whether one of them failed, for the program's exit status.
class Reporter : public benchmark::BenchmarkReporter {
public:
    Reporter();

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    bool anyFailed() const { return anyFailed_; }

private:
    /// The library's own, which it keeps for the process.
    benchmark::BenchmarkReporter* shown_;
    bool anyFailed_ = false;
};

}  // namespace bench
