/*
 * Reads, writes, shifts and rotates cells. The steps come from TileUtils, which in turn uses the
 * rotation here to turn its directions. No step checks the board's size, so a neighbour may lie
 * off the board.
 */
#include "level/grid/TilePoint.h"

#include <cstdlib>

#include "level/config/CfgText.h"

namespace plumvale {

std::optional<TilePoint> TilePoint::createWithString(std::string_view text) {
    TilePoint point;
    return point.initWithString(text) ? std::optional(point) : std::nullopt;
}

bool TilePoint::initWithString(std::string_view text) {
    const std::vector<int> numbers = splitValues(text, ',');
    const auto inReach = [](int index) { return index >= -kMaxTileIndex && index <= kMaxTileIndex; };
    // The count is tested before the entries are read. On refusal the point keeps its values;
    // numbers after the second are ignored.
    if (numbers.size() < 2 || !inReach(numbers[0]) || !inReach(numbers[1])) return false;
    *this = {numbers[0], numbers[1]};
    return true;
}

std::string TilePoint::toString() const {
    return std::to_string(row_) + ',' + std::to_string(col_);
}

TilePoint TilePoint::neighbor(TileDirection direction) const {
    TilePoint cell = *this;
    TileUtils::transformDirectionIndex(direction, cell.row_, cell.col_);
    return cell;
}

TilePoint TilePoint::neighbor(GravityType gravity, TileDirection relative) const {
    return neighbor(TileUtils::transformTileDirection(gravity, relative));
}

bool TilePoint::isNextTo(TilePoint other) const {
    // The same cell gives 0 and a diagonal neighbour gives 2, so neither passes.
    return std::abs(row_ - other.row_) + std::abs(col_ - other.col_) == 1;
}

TilePoint TilePoint::rotated(RotateAngle angle) const {
    TilePoint offset = *this;
    rotateTilePoint(angle, offset.row_, offset.col_);
    return offset;
}

void TilePoint::rotateTilePoint(RotateAngle angle, int& row, int& col) {
    switch (angle) {
        // std::exchange puts the old column into the row and returns the old row, so no temporary
        // is needed: {-1, 0} becomes {0, 1}, up turned to the right.
        case RotateAngle::Quarter: col = -std::exchange(row, col); break;
        case RotateAngle::Half:
            row = -row;
            col = -col;
            break;
        case RotateAngle::ThreeQuarters: row = -std::exchange(col, row); break;
        default: break;
    }
}

}  // namespace plumvale
