/*
 * Passes frame times through a flat map from names to numbers by putting the iteration into the
 * key: iteration 2 is kept as seconds2 and cpuSeconds2. Writer and reader share the two key
 * helpers, so their names always agree.
 */
#include "FrameFigures.h"

#include <algorithm>
#include <string>

namespace bench {
namespace {

std::string secondsOf(int iteration) {
    return "seconds" + std::to_string(iteration);
}

std::string cpuSecondsOf(int iteration) {
    return "cpuSeconds" + std::to_string(iteration);
}

}  // namespace

void noteFrame(Figures& figures, int iteration, const Frames::Time& time) {
    figures[secondsOf(iteration)] = time.seconds;
    figures[cpuSecondsOf(iteration)] = time.cpuSeconds;
}

void showFrames(benchmark::State& state, const Figures& figures) {
    int iteration = 0;
    double longestSeconds = 0;
    double longestCpuSeconds = 0;
    for (auto _ : state) {
        ++iteration;
        // Throws when no frame was noted under this number, so the benchmark may not run more
        // iterations than were measured.
        state.SetIterationTime(figures.at(secondsOf(iteration)));
        longestSeconds = std::max(longestSeconds, figures.at(secondsOf(iteration)));
        longestCpuSeconds = std::max(longestCpuSeconds, figures.at(cpuSecondsOf(iteration)));
    }
    state.counters["longestMs"] = 1e3 * longestSeconds;
    state.counters["longestCpuMs"] = 1e3 * longestCpuSeconds;
}

}  // namespace bench
