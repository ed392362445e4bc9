/*
 * Edits lists of cells and builds them from maps, rectangles and the corners of a path.
 * expandCorners asks straightDirection which way to walk between two corners, and fitBounds
 * measures the box around a list.
 */
#include "level/grid/TileLists.h"

namespace plumvale {

bool addUniquePoint(TilePoints& points, TilePoint point) {
    if (containsPoint(points, point)) return false;
    points.push_back(point);
    return true;
}

bool removePoint(TilePoints& points, TilePoint point) {
    const auto found = std::ranges::find(points, point);
    if (found == points.end()) return false;
    points.erase(found);
    return true;
}

void movePoint(TilePoints& points, TilePoint from, TilePoint to) {
    // When `to` is listed already, the entries at `from` stay as they are.
    if (!containsPoint(points, to)) std::ranges::replace(points, from, to);
}

TilePoints pointsOf(const TilePointMap& cells) {
    TilePoints points;
    for (const auto& [key, point] : cells) points.push_back(point);
    return points;
}

TilePoints rectanglePoints(TilePoint topLeft, int rowCount, int colCount) {
    TilePoints points;
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < colCount; ++col) points.push_back(topLeft + TilePoint{row, col});
    }
    return points;
}

TileDirection straightDirection(TilePoint from, TilePoint to) {
    if (from == to) return TileDirection::None;
    // Points compare by row first, so within one row the column decides.
    if (from.getRow() == to.getRow()) return from < to ? TileDirection::Right : TileDirection::Left;
    if (from.getCol() == to.getCol()) return from < to ? TileDirection::Down : TileDirection::Up;
    return TileDirection::None;
}

TilePoints expandCorners(const TilePoints& corners) {
    TilePoints cells;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const TileDirection direction = straightDirection(corners[i - 1], corners[i]);
        // A step of None stays on the same cell, so the walk below would never reach the other
        // corner.
        if (direction == TileDirection::None) continue;
        // Stops short of the end corner, which begins the next leg or is added last, so no corner
        // doubles: {0,0}, {0,2}, {1,2} give {0,0}, {0,1}, {0,2}, {1,2}.
        for (TilePoint cell = corners[i - 1]; cell != corners[i]; cell = cell.neighbor(direction))
            cells.push_back(cell);
    }
    if (!corners.empty()) cells.push_back(corners.back());
    return cells;
}

void TileBounds::fitBounds(const TilePoints& points) {
    // An empty list has no least or greatest cell; the box keeps its former values.
    if (points.empty()) return;
    const auto [top, bottom] = std::ranges::minmax(points, {}, &TilePoint::getRow);
    const auto [left, right] = std::ranges::minmax(points, {}, &TilePoint::getCol);
    min_ = {top.getRow(), left.getCol()};
    max_ = {bottom.getRow(), right.getCol()};
    // Both ends count: rows 2 to 4 make 3.
    size_ = max_ - min_ + TilePoint{1, 1};
}

}  // namespace plumvale
