#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "level/grid/TilePoint.h"

// The names that the header of a mechanic needs, without their definitions.

namespace plumvale {

class Board;
class CoverNode;
class ElementData;
class ElementNode;
class Level;
class LouversNode;
class MatchingGroup;

using ElementNodes = std::vector<Retained<ElementNode>>;

}  // namespace plumvale
