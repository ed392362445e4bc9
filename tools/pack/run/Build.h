#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pack/frame/Plan.h"

namespace pack {

struct BuildRequest {
    std::string contentFolder;
    std::string packageFolder;
    std::string cacheFolder;
    Settings settings;
    /// Called after each job that had to run, from one thread at a time.
    std::function<void(std::size_t done, std::size_t total)> onProgress;
};

struct BuildReport {
    std::size_t files = 0;
    std::size_t jobsRun = 0;
    std::vector<std::string> warnings;
};

/// Brings the package folder to exactly what the sources describe. A bad source throws SourceError and leaves the
/// package as it was.
BuildReport buildPackage(const BuildRequest& request);

}  // namespace pack
