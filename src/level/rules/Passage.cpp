#include "level/Level.h"

#include "level/tiles/TileWall.h"

namespace plumvale {
namespace {

bool isWalled(const Level& level, TilePoint cell, TileDirection edge) {
    const TileWall* wall = level.getTileWall(edge, cell.getRow(), cell.getCol());
    return wall && wall->isBlocking();
}

/// Four walls can meet at the corner that a diagonal step cuts. The piece gets round it by either of the two cells
/// beside it, so the corner is shut when both ways have a wall.
bool isCornerShut(const Level& level, TilePoint cell, TileDirection vertical, TileDirection sideways) {
    const auto wayIsShut = [&](TileDirection first, TileDirection second) {
        return isWalled(level, cell, first) || isWalled(level, cell.neighbor(first), second);
    };
    return wayIsShut(vertical, sideways) && wayIsShut(sideways, vertical);
}

}  // namespace

bool Level::checkExchangeable(int row1, int col1, int row2, int col2) const {
    const TilePoint from{row1, col1};
    const TilePoint to{row2, col2};
    return from.isNextTo(to) && !isWalled(*this, from, straightDirection(from, to));
}

bool Level::checkExchangeable(int row, int col, TileDirection direction) const {
    using enum TileDirection;
    switch (direction) {
        case UpLeft: return !isCornerShut(*this, {row, col}, Up, Left);
        case UpRight: return !isCornerShut(*this, {row, col}, Up, Right);
        case DownLeft: return !isCornerShut(*this, {row, col}, Down, Left);
        case DownRight: return !isCornerShut(*this, {row, col}, Down, Right);
        default: return !isWalled(*this, {row, col}, direction);
    }
}

bool Level::checkTileExchange(int row, int col, TileDirection relative) const {
    using enum TileDirection;
    const GravityType gravity = getTileGravityType(row, col);
    if (relative == None || gravity == GravityType::None) return false;
    // Whether a piece may go on downstream is asked by the cell that it would go to.
    if (relative == Down) return true;

    const TilePoint cell{row, col};
    if (relative == UpLeft || relative == UpRight) {
        // A ribbon or a thread across the corner shuts it.
        const TilePoint above = cell.neighbor(gravity, Up);
        const TilePoint beside = cell.neighbor(gravity, relative == UpLeft ? Left : Right);
        if (checkLinkdedPoint(above.getRow(), above.getCol(), beside.getRow(), beside.getCol())) return false;
    }
    // Walls stop a piece both ways, so one test serves for leaving and for arriving.
    return checkExchangeable(row, col, TileUtils::transformTileDirection(gravity, relative));
}

}  // namespace plumvale
