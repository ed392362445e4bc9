/*
 * Stores a wall's cell, type, value and edge unchecked, so init always succeeds.
 */
#include "level/config/TileWallCfg.h"

namespace plumvale {

bool TileWallCfg::init(int row, int col, WallType type, WallValue value, TileDirection edge) {
    tilePoint_ = {row, col};
    wallType_ = type;
    wallValue_ = value;
    wallDirection_ = edge;
    return true;
}

}  // namespace plumvale
