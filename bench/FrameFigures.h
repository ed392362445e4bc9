#pragma once

#include <benchmark/benchmark.h>

#include "Frames.h"
#include "FreshProcess.h"

namespace bench {

/// One frame of each iteration, taken in a process of its own: its time, as figures of that iteration (from 1).
void noteFrame(Figures& figures, int iteration, const Frames::Time& time);

/// Gives each iteration its frame's real time, and shows the longest frame by real time and by CPU.
void showFrames(benchmark::State& state, const Figures& figures);

}  // namespace bench
