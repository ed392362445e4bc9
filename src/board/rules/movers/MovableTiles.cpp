/*
 * Moves each free movable tile along its route, together with all that belongs to its cell: the
 * piece, the tile record, portals, entrance and exit marks, top cover and targets. planTrips
 * settles the routes first, and everything after it works from that one list. Records change at
 * once and views follow, with the same action for each, so that they travel as one. Each kind is
 * taken off all old cells before it is put on the new ones.
 */
#include "board/rules/movers/MovableTiles.h"

#include "board/rules/Rules.h"
#include "board/rules/movers/Carrying.h"
#include "board/views/markers/TileMarkers.h"
#include "board/views/tiles/CoverNode.h"
#include "board/views/tiles/MovableTileNode.h"
#include "level/elements/TargetingElements.h"
#include "level/tiles/TileData.h"

namespace plumvale {

namespace {

constexpr float kTravelTime = 0.6f;
// It outlasts the travel by 0.1 seconds, so the pieces have arrived before they are matched.
constexpr float kShiftTime = 0.7f;

/// The cells that one tile passes in this move, the one that it leaves first.
using Trip = TilePoints;

// The first cell is where the view already stands, so its share of the time is a pause. A trip of
// three cells has shares of 0.2 seconds: one of waiting and two of travel.
Action* createTileMoveAction(const Trip& trip) {
    act::List moves;
    for (TilePoint cell : trip) {
        moves.push_back(act::moveTo(kTravelTime / std::ssize(trip), TilePositionUtil::getTilePosition(cell)));
    }
    return act::sequence(std::move(moves));
}

std::vector<Trip> planTrips(Board& board) {
    const auto isClear = [&board](TilePoint cell) { return isClearToCarry(board, cell); };
    std::vector<Trip> trips;
    for (const MovableTileNode* tile : board.movableTileNodes.records()) {
        MovableTileData& data = *tile->getMovableTileData();
        // The whole route must be clear, even the cells that this move does not reach.
        if (!std::ranges::all_of(data.getAllTilePoints(), isClear)) continue;
        if (Trip trip = data.getNextMovePoints(); trip.size() > 1) trips.push_back(std::move(trip));
    }
    return trips;
}

/// Like all that follow, it lifts everything before it sets anything down: one tile may go where another has been.
template <class View>
void moveViews(TileRegistry<View>& views, const std::vector<Trip>& trips) {
    std::vector<std::pair<View*, const Trip*>> lifted;
    for (const Trip& trip : trips) {
        View* view = views.at(trip.front());
        if (!view) continue;
        views.remove(view);
        lifted.emplace_back(view, &trip);
    }
    for (const auto& [view, trip] : lifted) {
        // The row and column go in before the view is registered again, as the registry is given
        // nothing but the view.
        view->setRow(trip->back().getRow());
        view->setCol(trip->back().getCol());
        views.set(view);
        view->run(createTileMoveAction(*trip));
    }
}

void moveShuttles(Board& board, const std::vector<Trip>& trips) {
    Level& level = *board.getLevel();
    for (const Trip& trip : trips) level.removeMovableTileData(trip.front().getRow(), trip.front().getCol());
    moveViews(board.movableTileNodes, trips);
    // The data is fetched through the views, so this must follow moveViews, which has put them on
    // their new cells.
    for (const Trip& trip : trips)
        level.setMovableTileData(board.movableTileNodes.at(trip.back())->getMovableTileData());
}

/// Where the new pieces of an entrance wait, hidden.
TilePoint cellAbove(const TileData& tile) {
    return tile.getTilePoint().neighbor(tile.getGravityType(), TileDirection::Up);
}

void setDownTile(Board& board, TileData& tile, TilePoint cell) {
    tile.setRow(cell.getRow());
    tile.setCol(cell.getCol());
    board.getLevel()->setTileDataAt(&tile);
    // The cell above is worked out from the tile's own position. It must be added after the tile
    // has its new row and column, just as the old one is removed before they change.
    if (tile.getTileType() == TileType::Entrance) board.getTileBoardLayer()->addClippingStencil(cellAbove(tile));
    if (PortalData* portal = tile.getExitPortalData()) {
        portal->setEnterRow(cell.getRow());
        portal->setEnterCol(cell.getCol());
    }
    if (PortalData* portal = tile.getEnterPortalData()) {
        portal->setExitRow(cell.getRow());
        portal->setExitCol(cell.getCol());
    }
}

void moveTileRecords(Board& board, const std::vector<Trip>& trips) {
    std::vector<std::pair<TileData*, TilePoint>> lifted;
    for (const Trip& trip : trips) {
        TileData* tile = board.getLevel()->getTileDataAt(trip.front());
        if (!tile) continue;
        board.getLevel()->removeTileDataAt(tile);
        if (tile->getTileType() == TileType::Entrance)
            board.getTileBoardLayer()->removeClippingStencil(cellAbove(*tile));
        lifted.emplace_back(tile, trip.back());
    }
    for (const auto& [tile, cell] : lifted) setDownTile(board, *tile, cell);
}

/// Each target waits on a row of its own above the board, so that it rides on one tile only.
void followTiles(auto& thrower, const std::vector<Trip>& trips) {
    // With trips from (2,3) to (2,4) and from (2,4) to (2,5), direct updates would push the first
    // target on to (2,5) as well. Instead they wait at (-1,0) and (-2,0). Both loops count down in
    // the same order, so each trip finds its own row again.
    for (int parking = -1; const Trip& trip : trips) {
        thrower.updateTargetPoint(trip.front().getRow(), trip.front().getCol(), parking--, 0);
    }
    for (int parking = -1; const Trip& trip : trips) {
        // It goes back when the new cell is a target already.
        for (TilePoint cell : {trip.back(), trip.front()}) {
            thrower.updateTargetPoint(parking, 0, cell.getRow(), cell.getCol());
        }
        --parking;
    }
}

void moveTargets(const Board& board, const std::vector<Trip>& trips) {
    for (const ElementNode* node : board.getElementNodes().records()) {
        ElementData* data = node->getElementData();
        if (auto* spawner = dynamic_cast<DrinkSpawnData*>(data)) followTiles(*spawner, trips);
        auto* thrower = dynamic_cast<TargetingData*>(data);
        if (thrower && data->getElementType() != ElementType::Paint) followTiles(*thrower, trips);
    }
}

}  // namespace

bool moveMovableTileNode(Board& board) {
    const std::vector<Trip> trips = planTrips(board);
    if (trips.empty()) return false;

    // This goes through the views on the board, so it must come before lift, which would hide the
    // throwers and spawners that ride on a tile themselves.
    moveTargets(board, trips);
    Carrying carrying(board);
    for (const Trip& trip : trips) {
        // The reference to the trip holds because setDown calls the movement before `trips` goes
        // out of scope.
        carrying.lift(trip.front(), trip.back(), [&trip] { return createTileMoveAction(trip); });
    }
    moveShuttles(board, trips);
    moveTileRecords(board, trips);
    moveViews(board.tileEnterNodes, trips);
    moveViews(board.tileExitNodes, trips);
    moveViews(board.portalEnterNodes, trips);
    moveViews(board.portalExitNodes, trips);
    moveViews(board.portalEnterParticles, trips);
    moveViews(board.portalExitParticles, trips);
    moveViews(board.topCoverNodes, trips);
    // Last, because a piece without a view adopts its top cover at once, and the covers must be on
    // their new cells by then.
    carrying.setDown(kShiftTime, "movable tiles");
    return true;
}

}  // namespace plumvale
