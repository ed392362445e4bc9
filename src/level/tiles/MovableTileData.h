#pragma once

#include "level/grid/BasicsData.h"

namespace plumvale {

class MovableTileCfg;

/// A tile that shuttles along its path. Its row and column are where the board last put it.
class MovableTileData : public BasicsData {
public:
    static MovableTileData* createWithCfg(const MovableTileCfg* cfg);
    bool initWithCfg(const MovableTileCfg* cfg);

    const TilePoints& getAllTilePoints() const { return path_; }
    /// Advances by one move, turning at either end. Gives the cell that it stood on and then each cell that it passes.
    TilePoints getNextMovePoints();

private:
    void step();

    TilePoints path_;
    int moveSpeed_ = 0;
    int pathIndex_ = 0;
    bool movingBack_ = false;
};

}  // namespace plumvale
