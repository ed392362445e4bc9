#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"

namespace vantor2d {

/// Reads "x,y". A piece that is missing or holds no number is 0.
Vec2 parseVec2(std::string_view text);

}  // namespace vantor2d
