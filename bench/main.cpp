// plumvale-bench: every benchmark, as a table. `--fresh NAME` takes one measurement in a game of its own. The status
// is a failure when a benchmark failed, or when the filter left none to run.
#include <benchmark/benchmark.h>

#include "FreshProcess.h"
#include "Reporter.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = bench::takeFreshMeasurement(argc, argv)) return *status;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    bench::Reporter reporter;
    const std::size_t run = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return run == 0 || reporter.anyFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
