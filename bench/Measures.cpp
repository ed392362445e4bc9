/*
 * Reads the steady clock, the thread's CPU clock and the resident memory from the system, and
 * picks percentiles by nearest rank.
 */
#include "Measures.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

namespace bench {

double realSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double threadCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

double residentMegabytes() {
    // The second number is the resident size, in pages.
    std::ifstream statm("/proc/self/statm");
    long totalPages = 0;
    long residentPages = 0;
    statm >> totalPages >> residentPages;
    return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    // Adding 0.5 rounds to the nearest rank: a share of 0.99 of 200 samples gives 197.51, so index
    // 197; a share of 1 gives the last.
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5);
    // Orders only as far as that rank needs, in the function's own copy.
    std::ranges::nth_element(samples, samples.begin() + rank);
    return samples[rank];
}

}  // namespace bench
