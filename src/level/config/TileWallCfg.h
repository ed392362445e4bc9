/*
 * Describes one wall by its cell, the edge it lies on, its type and its value. create passes
 * everything through init, and the getters read it back.
 */
#pragma once

#include "level/grid/TilePoint.h"

namespace plumvale {

/// A pipe or a rope on the top or the left edge of a cell.
class TileWallCfg : public Object {
public:
    static TileWallCfg* create(int row, int col, WallType type, WallValue value, TileDirection edge) {
        return build<TileWallCfg>(row, col, type, value, edge);
    }
    bool init(int row, int col, WallType type, WallValue value, TileDirection edge);

    int getRow() const { return tilePoint_.getRow(); }
    int getCol() const { return tilePoint_.getCol(); }
    int getTilePointKey() const { return tilePoint_.getTilePointKey(); }
    WallType getWallType() const { return wallType_; }
    WallValue getWallValue() const { return wallValue_; }
    TileDirection getWallDirection() const { return wallDirection_; }
    // Both parts are needed: a wall with a type but the value 0 does not block.
    bool isBlocking() const { return wallType_ != WallType::None && wallValue_ != 0; }

protected:
    TilePoint tilePoint_;
    WallType wallType_ = WallType::None;
    WallValue wallValue_ = 0;
    // Left is only a starting value; with type None there is no wall on it.
    TileDirection wallDirection_ = TileDirection::Left;
};

}  // namespace plumvale
