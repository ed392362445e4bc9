#pragma once

#include <algorithm>

#include "level/grid/TilePoint.h"

// Lists of cells: targets, links, rectangles and paths.

namespace plumvale {

/// Works on a list of any kind of tile point.
template <class Points>
bool containsPoint(const Points& points, TilePoint point) {
    return std::ranges::any_of(points, [point](TilePoint listed) { return listed == point; });
}

/// False, and no change, when the cell is listed already.
bool addUniquePoint(TilePoints& points, TilePoint point);
/// Removes the first entry for the cell; false when there is none.
bool removePoint(TilePoints& points, TilePoint point);
/// Moves every entry at `from` to `to`, unless `to` is listed already.
void movePoint(TilePoints& points, TilePoint from, TilePoint to);

/// The cells of a map, in key order.
TilePoints pointsOf(const TilePointMap& cells);
/// The cells of a rectangle, row by row.
TilePoints rectanglePoints(TilePoint topLeft, int rowCount, int colCount);

/// The way from one cell to another in its row or column; none for a diagonal pair or the same cell.
TileDirection straightDirection(TilePoint from, TilePoint to);
/// Every cell of a path that is given by its corners. A diagonal pair of corners adds no cells.
TilePoints expandCorners(const TilePoints& corners);

/// The box around some cells. The records of things that lie along a path inherit it.
class TileBounds {
public:
    int getMinRow() const { return min_.getRow(); }
    int getMinCol() const { return min_.getCol(); }
    int getMaxRow() const { return max_.getRow(); }
    int getMaxCol() const { return max_.getCol(); }
    int getRowCount() const { return size_.getRow(); }
    int getColCount() const { return size_.getCol(); }

protected:
    void fitBounds(const TilePoints& points);

private:
    TilePoint min_;
    TilePoint max_;
    TilePoint size_;
};

}  // namespace plumvale
