#pragma once

#include <string>
#include <vector>

#include "core/values/VTArray.h"
#include "engine/base/Geometry.h"

// Tutorial and map files write their geometry in braces. A malformed value reads as all zero.

namespace plumvale {

/// "{x,y}".
Vec2 readPosition(std::string text);
/// Each text of the array is "{{x,y},{width,height}}".
std::vector<Rect> readRects(const VTArray* texts);

}  // namespace plumvale
