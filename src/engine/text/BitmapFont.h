#pragma once

#include <memory>
#include <string>

#include "engine/text/Font.h"

namespace engine {

/// A font in the BMFont text form, whose pages lie beside it. Null when the file is malformed.
std::unique_ptr<Font> loadBitmapFont(const std::string& path);

}  // namespace engine
