#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/grid/Directions.h"

namespace plumvale {

/// The size of the visible board. Taller boards are played in sections.
inline constexpr int kMaxTileWidth = 9;
inline constexpr int kMaxTileHeight = 9;

/// Each row owns twice the keys that it needs, so the cells just off either side never share a key with a real one.
inline constexpr int kTileKeyStride = 2 * kMaxTileWidth;

/// No board reaches this far. Reading refuses anything beyond it, so a damaged file cannot ask for millions of cells.
inline constexpr int kMaxTileIndex = 999;

/// The key of a cell in every board map. Ascending keys run row by row, left to right.
constexpr int tileKey(int row, int col) {
    return row * kTileKeyStride + col;
}

/// A cell of the board, or an offset between two. A plain value: write `TilePoint{row, col}`. Row 0 is at the top.
class TilePoint {
public:
    constexpr TilePoint() = default;
    constexpr TilePoint(int row, int col) : row_(row), col_(col) {}

    /// Reads "row,col"; nothing when the text names no cell.
    static std::optional<TilePoint> createWithString(std::string_view text);
    bool initWithString(std::string_view text);
    std::string toString() const;

    constexpr int getRow() const { return row_; }
    constexpr int getCol() const { return col_; }
    void setRow(int row) { row_ = row; }
    void setCol(int col) { col_ = col; }
    constexpr int getTilePointKey() const { return tileKey(row_, col_); }

    TilePoint neighbor(TileDirection direction) const;
    TilePoint neighbor(GravityType gravity, TileDirection relative) const;
    /// Whether the two cells share an edge.
    bool isNextTo(TilePoint other) const;

    TilePoint rotated(RotateAngle angle) const;
    static void rotateTilePoint(RotateAngle angle, int& row, int& col);

    constexpr TilePoint operator+(TilePoint offset) const { return {row_ + offset.row_, col_ + offset.col_}; }
    constexpr TilePoint operator-(TilePoint origin) const { return {row_ - origin.row_, col_ - origin.col_}; }
    constexpr auto operator<=>(const TilePoint&) const = default;

private:
    int row_ = 0;
    int col_ = 0;
};

using TilePoints = std::vector<TilePoint>;
/// Cells by their tile key.
using TilePointMap = std::map<int, TilePoint>;

/// One step of a falling piece.
class MoveTilePoint : public TilePoint {
public:
    using TilePoint::TilePoint;

    GravityType getEnterGravity() const { return enterGravity_; }
    void setEnterGravity(GravityType gravity) { enterGravity_ = gravity; }
    GravityType getExitGravity() const { return exitGravity_; }
    void setExitGravity(GravityType gravity) { exitGravity_ = gravity; }

private:
    GravityType enterGravity_ = GravityType::None;
    GravityType exitGravity_ = GravityType::None;
};

/// One step of a walked path, with the way the walker faces there.
class PathTilePoint : public TilePoint {
public:
    using TilePoint::TilePoint;

    TileDirection getTileDirection() const { return tileDirection_; }
    void setTileDirection(TileDirection direction) { tileDirection_ = direction; }

private:
    TileDirection tileDirection_ = TileDirection::None;
};

/// One cell of a conveyor belt. The links point into the belt that owns it and close into a ring, on an open belt too.
class ConveyorTilePoint : public TilePoint {
public:
    using TilePoint::TilePoint;

    const ConveyorTilePoint* getFrontPoint() const { return frontPoint_; }
    void setFrontPoint(const ConveyorTilePoint* point) { frontPoint_ = point; }
    const ConveyorTilePoint* getNextPoint() const { return nextPoint_; }
    void setNextPoint(const ConveyorTilePoint* point) { nextPoint_ = point; }

    bool isFirstTile() const { return firstTile_; }
    void setFirstTile(bool first) { firstTile_ = first; }
    void markFirstTile() { firstTile_ = true; }
    void clearFirstTile() { firstTile_ = false; }

    bool isLastTile() const { return lastTile_; }
    void setLastTile(bool last) { lastTile_ = last; }
    void markLastTile() { lastTile_ = true; }
    void clearLastTile() { lastTile_ = false; }

private:
    const ConveyorTilePoint* frontPoint_ = nullptr;
    const ConveyorTilePoint* nextPoint_ = nullptr;
    bool firstTile_ = false;
    bool lastTile_ = false;
};

}  // namespace plumvale
