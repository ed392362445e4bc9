#pragma once

namespace benchmark::internal {
class Benchmark;
}

namespace bench {

/// With `PLUMVALE_BENCH_SMALLEST=1`, as the tests run them, every benchmark runs once at its smallest size: that shows
/// it runs to its figures, which then mean nothing.
bool isSmallest();

/// So many iterations, levels or visits, or one at the smallest size.
int sized(int count);

/// For `->Apply` of a benchmark that times as many iterations as it needs: one at the smallest size.
void onceWhenSmallest(benchmark::internal::Benchmark* benchmark);

}  // namespace bench
