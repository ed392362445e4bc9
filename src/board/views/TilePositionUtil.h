#pragma once

#include "engine/base/Geometry.h"
#include "level/grid/TilePoint.h"

namespace plumvale {

/// The edge of one tile, in points.
float tileSize();
/// A length of the board's art, in which a tile is 170, in points. It follows the tile, which is rounded to whole
/// pixels.
float tileUnits(float length);
/// The size of so many tiles.
Size tileArea(int rowCount = 1, int colCount = 1);

/// One step that way on the screen; a diagonal is a whole step on both axes. Zero for none.
Vec2 screenStep(TileDirection direction);
Vec2 screenStep(GravityType gravity);
/// The clockwise degrees that turn a picture drawn for downward gravity.
float gravityRotation(GravityType gravity);

/// Converts between cells and points of the board, which has one tile of margin on its left and a border below.
class TilePositionUtil {
public:
    /// The board calls this before any conversion.
    static void setTileMapWithAndHeight(int width, int height);
    /// The whole board with its margins.
    static Size getBoardSize();

    /// The centre of a cell, on the board or off it.
    static Vec2 getTilePosition(int row, int col);
    static Vec2 getTilePosition(TilePoint cell) { return getTilePosition(cell.getRow(), cell.getCol()); }
    /// The centre of a rectangle of cells.
    static Vec2 getAreaPosition(TilePoint topLeft, int rowCount, int colCount);
    /// A point on a border belongs to the cell to the right or below.
    static TilePoint getTilePoint(Vec2 position);
};

}  // namespace plumvale
