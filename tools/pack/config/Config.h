#pragma once

#include <string>

#include "pack/frame/Plan.h"

namespace pack {

/// Writes `root` in the form that the path ends in: ".bin" (an encrypted archive), ".plist" or ".json".
Job configJob(const std::string& path, const Json& root, const Settings& settings);

}  // namespace pack
