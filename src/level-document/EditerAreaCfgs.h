#pragma once

#include <vector>

#include "level/config/CfgText.h"
#include "level/config/OverlayCfgs.h"
#include "level/grid/TileLists.h"

namespace plumvale {

// The editor's forms of what lies over a group of cells. An erase can cut a coffer or a tarp in pieces that no longer
// touch; `getSplitTilePoints` takes them apart so that the editor can make one of each.

/// Pieces of connected cells, each in the order in which a walk from a random cell found them.
using TilePieces = std::vector<TilePoints>;

class EditerBlanketDataCfg : public BlanketDataCfg {
public:
    /// Without a type or a count, which the designer gives it next.
    static EditerBlanketDataCfg* create(int row, int col, int rowCount, int colCount);
    /// Null without a count or a type.
    static EditerBlanketDataCfg* createWithCfg(int row, int col, std::string_view text) {
        return buildWithCfg<EditerBlanketDataCfg>(row, col, text);
    }

    void setBlanketType(BlanketType type) { blanketType_ = type; }
    void setTargetCount(int count) { targetCount_ = count; }
};

class EditerLouversDataCfg : public LouversDataCfg {
public:
    static EditerLouversDataCfg* create(int row, int col, LouversType type, int size, DirectionType direction) {
        return build<EditerLouversDataCfg>(row, col, type, size, direction);
    }
    /// Null unless the text has its three parts.
    static EditerLouversDataCfg* createWithCfg(int row, int col, std::string_view text) {
        return buildWithCfg<EditerLouversDataCfg>(row, col, text);
    }
};

class EditerCofferDataCfg : public CofferDataCfg {
public:
    static EditerCofferDataCfg* create() { return make<EditerCofferDataCfg>(); }
    static EditerCofferDataCfg* createWithCfg(std::string_view text) { return buildWithCfg<EditerCofferDataCfg>(text); }
    /// Its lock goes on the first cell.
    static EditerCofferDataCfg* createWithPoints(const TilePoints& points) {
        return buildWithPoints<EditerCofferDataCfg>(points);
    }
    bool initWithPoints(const TilePoints& points);

    /// Nothing for a cell that it covers already. The first cell of an empty coffer takes its lock.
    void addTilePoint(int row, int col);
    void addTilePoints(const TilePoints& points);
    /// Moves the lock, but only onto one of its cells.
    void setPos(int row, int col);
    void setCount(int count) { count_ = count; }

    /// Keeps one piece and gives every piece, the kept one last. The lock stays where it was, on the kept piece or not.
    TilePieces getSplitTilePoints();
};

class EditerTarpDataCfg : public TarpDataCfg {
public:
    static EditerTarpDataCfg* createWithCfg(int row, int col, std::string_view text) {
        return buildWithCfg<EditerTarpDataCfg>(row, col, text);
    }
    static EditerTarpDataCfg* createWithPoints(int row, int col, const TilePoints& points) {
        return build<EditerTarpDataCfg>(row, col, points);
    }
    bool init(int row, int col, const TilePoints& points) { return initWithPoints(row, col, points); }
    bool initWithPoints(int row, int col, const TilePoints& points);

    /// True when a cell was added. The key point and the ropes stay.
    bool addTilePoints(const TilePoints& points);
    /// True when a cell was removed. The ropes of the given cells go, and the key point stays on the tarp.
    bool deleteTilePoints(const TilePoints& points);
    /// Puts the key point on one of its cells, drawn at random, when it is not on one.
    void checkKeyPoint();

    /// Value 0 removes the rope on that edge. A rope that ends up between two of its cells is dropped.
    void setRope(int row, int col, TileDirection edge, TarpRopeValue value);
    /// Drops the ropes of a cell that lie between two of its cells or on no edge, and those of a cell not its own.
    void checkRope(int row, int col);
    /// The cell and its four neighbours.
    void checkAroundRopes(int row, int col);

    /// Keeps one piece, at random, and gives the others. Empty when the tarp is in one piece.
    TilePieces getSplitTilePoints();
    /// Removes and gives the ropes of the cells that the tarp no longer covers, by ascending key.
    std::vector<Retained<TarpRopeDataCfg>> getSplitTarpRopes();
};

}  // namespace plumvale
