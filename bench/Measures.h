#pragma once

#include <vector>

namespace bench {

/// Real seconds, whatever the game's clock says.
double realSeconds();
/// CPU seconds that this thread has used.
double threadCpuSeconds();
/// What this process holds in memory now.
double residentMegabytes();

/// The value below which that share (0 to 1) of the samples lies; zero without samples.
double percentile(std::vector<double> samples, double share);

}  // namespace bench
