#pragma once

#include "level/grid/TilePoint.h"

namespace plumvale {

/// The outline of the tiles that hang together with the topmost, leftmost one: every tile corner on it, clockwise and
/// back to the first. A corner is named after the tile whose top left it is.
TilePoints calculateMaskLineArea(const TilePoints& tiles);

}  // namespace plumvale
