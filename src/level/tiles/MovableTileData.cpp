/*
 * Walks a tile back and forth along its configured path, `moveSpeed_` cells a move. Position and
 * heading persist between moves.
 */
#include "level/tiles/MovableTileData.h"

#include "level/config/CfgText.h"
#include "level/config/PathCfgs.h"

namespace plumvale {

MovableTileData* MovableTileData::createWithCfg(const MovableTileCfg* cfg) {
    return buildWithCfg<MovableTileData>(cfg);
}

bool MovableTileData::initWithCfg(const MovableTileCfg* cfg) {
    if (!cfg) return false;
    path_ = cfg->getAllTilePoints();
    moveSpeed_ = cfg->getMoveSpeed();
    return initData(cfg->getRow(), cfg->getCol(), 1, 1);
}

TilePoints MovableTileData::getNextMovePoints() {
    // Two diagonal corners make a path of one cell, along which nothing can move.
    if (path_.size() < 2) return {getTilePoint()};
    // On a path of three cells at speed 3, a move from index 0 gives indices 0, 1, 2, 1.
    TilePoints points = {path_[pathIndex_]};
    for (int i = 0; i < moveSpeed_; ++i) {
        step();
        points.push_back(path_[pathIndex_]);
    }
    return points;
}

// The heading is settled before the index changes, which keeps it in range, but only for two cells
// or more: with one cell it would go to -1.
void MovableTileData::step() {
    if (pathIndex_ == 0) movingBack_ = false;
    if (pathIndex_ == std::ssize(path_) - 1) movingBack_ = true;
    pathIndex_ += movingBack_ ? -1 : 1;
}

}  // namespace plumvale
