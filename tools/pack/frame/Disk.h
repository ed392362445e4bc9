#pragma once

#include <string>

#include "pack/frame/Plan.h"

namespace pack {

/// Both throw SourceError with the path when they fail.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const Bytes& bytes);

}  // namespace pack
