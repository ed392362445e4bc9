// plumvale-bench: every benchmark, as a table. `--fresh NAME` takes one measurement in a game of its own.
#include <benchmark/benchmark.h>

#include "FreshProcess.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = bench::takeFreshMeasurement(argc, argv)) return *status;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
