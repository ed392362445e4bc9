/*
 * Finds the sides from which an empty cell can be refilled, as board directions joined with a
 * bitwise or. The search runs upstream: a neighbour that holds a piece can feed the cell at once,
 * and an empty one counts only if it can itself be fed, which makes the calculation call itself
 * through the memo and loop check. One TileRepairInfo serves a whole query and carries the current
 * path, the results so far and the loop flag. Gravity and passage are tested before a neighbour's
 * contents.
 */
#include "level/Level.h"

#include "level/tiles/TileData.h"
#include "platform/analytics/TAManager.h"
#include "platform/analytics/TANames.h"

namespace plumvale {

TileDirection Level::getRepairDirection(int row, int col) {
    const ElementData* slot = getElementDataAt(row, col);
    if (!slot || !slot->isMoveable() || !slot->isEmpty() || !slot->isStatusMovable()) return TileDirection::None;
    // The path starts with the asking cell, so a chain that leads back to it is recognised as a
    // loop.
    TileRepairInfo info{.repairPath = {tileKey(row, col)}};
    return calculateRepairDirection(row, col, info, false);
}

// In order of preference: the tile's own entrance or portal, a straight neighbour, a neighbour on an upper corner.
TileDirection Level::calculateRepairDirection(int row, int col, TileRepairInfo& info, bool nested) {
    using enum TileDirection;
    // The flag nested is false just for the cell that was asked about. Once a loop has turned up,
    // nested cells give up early, while the asking cell still tries its remaining neighbours.
    const TileData* tile = playableTileAt(row, col);
    if (!tile) return None;
    const TileDirection upstream = TileUtils::transformTileDirection(tile->getGravityType(), Up);
    if (tile->getTileType() == TileType::Entrance) return upstream;

    if (const PortalData* portal = tile->getEnterPortalData()) {
        // A portal feeds the tile if its far end holds a piece or can itself be fed. Otherwise the
        // search goes on to the neighbours.
        const ElementData* source = getElementDataAt(portal->getEnterPoint());
        if (source && source->isMoveable() && !source->isEmpty()) return upstream;
        if (getTestRepairDirection(portal->getEnterRow(), portal->getEnterCol(), info) != None) return upstream;
        if (nested && info.repairLoopFound) return None;
    }

    const auto feeding = [&](std::initializer_list<TileDirection> neighbors) {
        TileDirection directions = None;
        // Every listed neighbour is asked, even after one has answered, so the result can hold Up
        // and Left together.
        for (TileDirection relative : neighbors) directions |= checkTileRepairDirection(relative, tile, info);
        return directions;
    };
    if (const TileDirection straight = feeding({Up, Left, Right}); straight != None) return straight;
    if (nested && info.repairLoopFound) return None;
    return feeding({UpLeft, UpRight});
}

// Tells whether an empty cell further upstream can be fed. A cell already on the path gives None
// and is not stored here, because the call still running for it stores its result.
TileDirection Level::getTestRepairDirection(int row, int col, TileRepairInfo& info) {
    const int key = tileKey(row, col);
    if (std::ranges::count(info.repairPath, key) > 0) {
        info.repairLoopFound = true;
        reportInfiniteError();
        return TileDirection::None;
    }
    if (const auto known = info.repairMemo.find(key); known != info.repairMemo.end()) return known->second;

    TileDirection directions = TileDirection::None;
    if (const ElementData* element = getElementDataAt(row, col); element && element->isMoveable()) {
        // The path holds just the cells between the asking cell and this one. Without the pop, two
        // branches that meet at one cell would look like a loop.
        info.repairPath.push_back(key);
        directions = calculateRepairDirection(row, col, info, true);
        info.repairPath.pop_back();
    }
    info.repairMemo.emplace(key, directions);
    return directions;
}

TileDirection Level::checkTileRepairDirection(TileDirection relative, const TileData* tile, TileRepairInfo& info) {
    constexpr TileDirection kNoFeed = TileDirection::None;
    if (!tile || !tile->isPlayable()) return kNoFeed;
    const int row = tile->getRow();
    const int col = tile->getCol();
    if (!checkTileRepairGravity(row, col, relative) || !checkTileExchange(row, col, relative)) return kNoFeed;

    const TileDirection direction = TileUtils::transformTileDirection(tile->getGravityType(), relative);
    const TilePoint from = tile->getTilePoint().neighbor(direction);
    const ElementData* source = getElementDataAt(from);
    if (!source || !source->isMoveable()) return kNoFeed;
    // An empty source passes on whatever reaches it later, so it feeds this cell only if something
    // can feed it.
    if (source->isEmpty())
        return getTestRepairDirection(from.getRow(), from.getCol(), info) != kNoFeed ? direction : kNoFeed;

    const bool leavesBoard =
        source->getElementType() == ElementType::Drink && getTileTypeAt(from.getRow(), from.getCol()) == TileType::Exit;
    return leavesBoard ? kNoFeed : direction;
}

// Tests that the neighbour's own gravity leads towards this cell, with directions turned into this
// cell's frame. A source on the upper left may fall right, to the cell above this one, or down, to
// the cell on its left. Down gives false, so nothing is refilled from downstream.
bool Level::checkTileRepairGravity(int row, int col, TileDirection relative) const {
    const GravityType gravity = getTileGravityType(row, col);
    const TilePoint from = TilePoint{row, col}.neighbor(gravity, relative);
    const auto fallsTowards = [&](TileDirection way) {
        return checkTileGravityType(from.getRow(), from.getCol(), TileUtils::transformGravityType(gravity, way));
    };

    using enum TileDirection;
    switch (relative) {
        case Up: return fallsTowards(Down);
        case Left: return fallsTowards(Right);
        case Right: return fallsTowards(Left);
        case UpLeft: return fallsTowards(Right) || fallsTowards(Down);
        case UpRight: return fallsTowards(Left) || fallsTowards(Down);
        case DownLeft: return fallsTowards(Right) || fallsTowards(Up);
        case DownRight: return fallsTowards(Left) || fallsTowards(Up);
        default: return false;
    }
}

bool Level::checkTileGravityType(int row, int col, GravityType gravity) const {
    return gravity != GravityType::None && getTileGravityType(row, col) == gravity;
}

// The exchange sets the flag and returns its old value, so one event goes out until resetData
// clears the flag.
void Level::reportInfiniteError() {
    if (std::exchange(infiniteErrorReported_, true)) return;
    TAManager::event(ta_event::kInfiniteError, {{"level", getLevelIDString()}});
}

}  // namespace plumvale
