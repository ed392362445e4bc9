#pragma once

#include "board/views/TilePositionUtil.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// Something drawn on a rectangle of the board's cells. Views of a record answer with the record's cells.
class TileNode : public Node {
public:
    /// The top-left cell.
    virtual int getRow() const { return cell_.getRow(); }
    virtual int getCol() const { return cell_.getCol(); }
    virtual int getRowCount() const { return 1; }
    virtual int getColCount() const { return 1; }
    virtual void setRow(int row) { cell_.setRow(row); }
    virtual void setCol(int col) { cell_.setCol(col); }

    TilePoint getTilePoint() const { return {getRow(), getCol()}; }
    int getTilePointKey() const { return tileKey(getRow(), getCol()); }
    /// The centre of its cells on the board.
    virtual Vec2 getTileNodePosition() const;

protected:
    /// Takes the size of its cells, anchors itself in their middle, and lets its children fade with it.
    void fitTiles();
    /// The same for a one-cell marker, which also turns with the cell's gravity.
    void initMarker(int row, int col, GravityType gravity);
    /// The centre of a cell of the board in this node's own space.
    Vec2 positionOf(TilePoint cell) const;

private:
    TilePoint cell_;
};

}  // namespace plumvale
