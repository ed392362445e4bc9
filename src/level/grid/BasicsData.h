#pragma once

#include "level/grid/TilePoint.h"

namespace plumvale {

/// The base of every record that takes up cells: an anchor (the top-left cell, as a rule) and a size.
class BasicsData : public Object {
public:
    bool initData(int row, int col, int rowCount, int colCount);

    TilePoint getTilePoint() const { return anchor_; }
    void setTilePoint(TilePoint anchor) { anchor_ = anchor; }
    int getRow() const { return anchor_.getRow(); }
    int getCol() const { return anchor_.getCol(); }
    void setRow(int row) { anchor_.setRow(row); }
    void setCol(int col) { anchor_.setCol(col); }
    int getTilePointKey() const { return anchor_.getTilePointKey(); }
    int getRowCount() const { return rowCount_; }
    int getColCount() const { return colCount_; }

    /// The cells it covers now. The list is a copy, so a loop over it may move, shrink or remove the record.
    TilePoints getTileAreaVector() const;

protected:
    /// Fills in the covered cells: the rectangle, row by row, unless the kind has another shape.
    virtual void initTileAreaVector(TilePoints& area) const;

private:
    TilePoint anchor_;
    int rowCount_ = 0;
    int colCount_ = 0;
};

}  // namespace plumvale
