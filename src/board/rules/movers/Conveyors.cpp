#include "board/rules/movers/Conveyors.h"

#include "board/rules/Rules.h"
#include "board/rules/movers/Carrying.h"
#include "board/views/tiles/ConveyorNode.h"
#include "level/grid/TileLists.h"

namespace plumvale {

namespace {

constexpr float kStepTime = 0.3f;
constexpr float kShiftTime = 0.35f;

/// A quarter of a tile in the direction of travel.
Vec2 overhang(TilePoint from, TilePoint to) {
    return screenStep(straightDirection(from, to)) * (tileSize() / 4);
}

/// Where a piece that comes back onto a belt first shows: behind its first tile, a quarter of a tile back, but a whole
/// tile below one whose belt rises.
Vec2 entryOffset(TilePoint first, TilePoint next) {
    const TileDirection way = straightDirection(first, next);
    return way == TileDirection::Up ? screenStep(way) * -tileSize() : -overhang(first, next);
}

/// Off the end of an open belt, and back in at its start.
Action* wrapAround(const ConveyorTilePoint& last) {
    constexpr float kHalf = kStepTime / 2;
    const ConveyorTilePoint& first = *last.getNextPoint();
    const Vec2 exit = TilePositionUtil::getTilePosition(last) + overhang(*last.getFrontPoint(), last);
    const Vec2 start = TilePositionUtil::getTilePosition(first);
    return act::sequence(act::group(act::scaleTo(kHalf, 0), act::fadeOut(kHalf), act::moveTo(kHalf, exit)),
                         act::place(start + entryOffset(first, *first.getNextPoint())),
                         act::group(act::scaleTo(kHalf, 1), act::fadeIn(kHalf), act::moveTo(kHalf, start)));
}

/// A damaged file can leave a belt with a loose end, which carries nothing.
bool isWhole(const ConveyorDataCfg& belt) {
    return std::ranges::all_of(belt.getAllTilePoints(), [&belt](const ConveyorTilePoint& cell) {
        const bool wraps = cell.isLastTile() && !belt.isLoop();
        return cell.getNextPoint() && (!wraps || (cell.getFrontPoint() && cell.getNextPoint()->getNextPoint()));
    });
}

void liftBelt(const ConveyorDataCfg& belt, Carrying& carrying) {
    for (const ConveyorTilePoint& cell : belt.getAllTilePoints()) {
        const TilePoint next = *cell.getNextPoint();
        carrying.lift(cell, next, [&cell, next, wraps = cell.isLastTile() && !belt.isLoop()] {
            return wraps ? wrapAround(cell) : act::moveTo(kStepTime, TilePositionUtil::getTilePosition(next));
        });
    }
}

}  // namespace

bool moveConveyorNode(Board& board) {
    const auto isClear = [&board](TilePoint cell) { return isClearToCarry(board, cell); };
    Carrying carrying(board);
    for (const ConveyorNode* conveyor : board.conveyorNodes) {
        const ConveyorDataCfg& belt = *conveyor->getConveyorDataCfg();
        if (isWhole(belt) && std::ranges::all_of(belt.getAllTilePoints(), isClear)) liftBelt(belt, carrying);
    }
    if (carrying.empty()) return false;
    carrying.setDown(kShiftTime, "conveyors");
    return true;
}

}  // namespace plumvale
