/*
 * Cuts benchmark work down to one pass when an environment variable, read anew at each call, asks
 * for it.
 */
#include "Sizes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

namespace bench {

bool isSmallest() {
    const char* setting = std::getenv("PLUMVALE_BENCH_SMALLEST");
    // An unset variable gives null, from which no string_view may be built; "01" does not count.
    return setting && std::string_view(setting) == "1";
}

int sized(int count) {
    return isSmallest() ? 1 : count;
}

void onceWhenSmallest(benchmark::internal::Benchmark* benchmark) {
    if (isSmallest()) benchmark->Iterations(1);
}

}  // namespace bench
