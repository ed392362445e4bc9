#pragma once

#include <memory>
#include <string>

#include "engine/text/Font.h"

namespace engine {

/// A TrueType or OpenType font, or the first one of a collection. Null when the file is malformed.
std::unique_ptr<Font> loadVectorFont(const std::string& path);

}  // namespace engine
