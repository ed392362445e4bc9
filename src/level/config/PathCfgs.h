#pragma once

#include <deque>

#include "level/grid/TileLists.h"

namespace plumvale {

// Features that follow a path. A level file gives the corners (`getTilePoints`), from which every cell is worked out
// (`getAllTilePoints`). A path of fewer than two corners is refused.

/// A conveyor belt. It is a loop when its last corner is its first.
class ConveyorDataCfg : public Object, public TileBounds {
public:
    /// A deque, so that the links between the cells survive an append.
    using Belt = std::deque<ConveyorTilePoint>;

    ConveyorDataCfg() = default;
    ConveyorDataCfg(const ConveyorDataCfg&) = delete;
    ConveyorDataCfg& operator=(const ConveyorDataCfg&) = delete;

    static ConveyorDataCfg* createWithCfg(const VTArray* corners);
    static ConveyorDataCfg* createWithPoints(const TilePoints& corners);
    bool initWithCfg(const VTArray* corners);
    bool initWithPoints(const TilePoints& corners);

    const TilePoints& getTilePoints() const { return tilePoints_; }
    /// In the order of travel, each cell once.
    const Belt& getAllTilePoints() const { return allTilePoints_; }
    bool isLoop() const { return loop_; }

protected:
    TilePoints tilePoints_;
    Belt allTilePoints_;

private:
    void linkBelt();

    bool loop_ = false;
};

/// A tile that shuttles along a path, starting at its first corner.
class MovableTileCfg : public Object {
public:
    static MovableTileCfg* createWithCfg(const VTDictionary* cfg);
    static MovableTileCfg* createWithCfg(int moveSpeed, const TilePoints& corners);
    bool initWithCfg(const VTDictionary* cfg);
    bool initWithCfg(int moveSpeed, const TilePoints& corners);

    int getRow() const { return start_.getRow(); }
    int getCol() const { return start_.getCol(); }
    int getTilePointKey() const { return start_.getTilePointKey(); }
    /// Cells for each move of the player.
    int getMoveSpeed() const { return moveSpeed_; }
    const TilePoints& getTilePoints() const { return tilePoints_; }
    const TilePoints& getAllTilePoints() const { return allTilePoints_; }

protected:
    TilePoint start_;
    int moveSpeed_ = 1;
    TilePoints tilePoints_;
    TilePoints allTilePoints_;
};

/// The way that the animal walks. It never crosses itself.
class AnimalPathDataCfg : public Object {
public:
    static AnimalPathDataCfg* createWithCfg(const VTArray* corners);
    static AnimalPathDataCfg* createWithPoints(const TilePoints& corners);
    bool initWithCfg(const VTArray* corners);
    bool initWithPoints(const TilePoints& corners);

    /// Extends the path to a new corner. False, and no change, when the way there steps on the path.
    bool addTilePoint(TilePoint corner);
    /// Appends the cell to `steps` unless it is on the path.
    bool checkAddTilePoint(int row, int col, TilePoints& steps) const;

    const TilePoints& getTilePoints() const { return tilePoints_; }
    const TilePoints& getAllTilePoints() const { return allTilePoints_; }

protected:
    TilePoints tilePoints_;
    TilePoints allTilePoints_;
};

}  // namespace plumvale
