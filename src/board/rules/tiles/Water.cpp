/*
 * Floods cells with water and lets standing water spread to one neighbour at a time. floodTile
 * changes the tile's data first and then adds a node that stays Actioning until its flow is over.
 * checkInfectWater picks among the springs from findSprings, which passes over water that is still
 * new.
 */
#include "board/rules/tiles/Water.h"

#include "board/rules/Rules.h"
#include "board/rules/tiles/Covers.h"
#include "board/views/tiles/CoverKinds.h"
#include "level/tiles/TileData.h"
#include "liveops/common/TakeRandom.h"

namespace plumvale {

namespace {

// Seconds that new water stays Actioning: the first when it flows in from a neighbour, the second
// when it wells up in place.
constexpr float kFlowTime = 0.7f;
constexpr float kWellTime = 0.5f;

void newWaterNodeDidDone(Board& board, CoverNode* water) {
    water->setStatus(MatchStatus::None);
    board.getTileBoardLayer()->reorderTileNode(water, TileBoardZOrder::Cover);
}

// Null for a cell without water, for water that is still flowing or being cleared, and for water
// with no value left.
WaterNode* stillWaterAt(const Board& board, TilePoint cell) {
    auto* water = dynamic_cast<WaterNode*>(board.getCoverNode(cell));
    return water && water->getStatus() == MatchStatus::None && water->getCoverValue() > 0 ? water : nullptr;
}

// The row decides first: from (3, 4) to (2, 4) is Up, and to (3, 5), where the rows agree, is
// Right. Meant for cells that share an edge, as a diagonal step would give only its vertical part.
DirectionType flowDirection(TilePoint from, TilePoint to) {
    if (to.getRow() != from.getRow()) return to.getRow() < from.getRow() ? DirectionType::Up : DirectionType::Down;
    return to.getCol() < from.getCol() ? DirectionType::Left : DirectionType::Right;
}

/// Water that has only just arrived rests for this once.
TilePoints findSprings(Board& board) {
    TilePoints springs;
    for (TilePoint cell : board.getLevel()->getWindowCells()) {
        WaterNode* water = stillWaterAt(board, cell);
        // Water under an overlay or a top cover is skipped before its mark is touched, so it still
        // has its rest ahead when it is uncovered.
        if (!water || board.isUnderOverlay(cell) || board.getTopCoverNode(cell)) continue;
        // The mark is read before it is cleared: new water is left out of this list and can be a
        // spring at the next call.
        if (!water->isNewCreation()) springs.push_back(cell);
        water->clearNewCreation();
    }
    return springs;
}

}  // namespace

bool floodTile(Board& board, TilePoint cell, DirectionType direction) {
    Level& level = *board.getLevel();
    if (!isInWindow(board, cell) || board.getCoverNode(cell)) return false;
    if (!level.checkTileCanSpreadWater(cell.getRow(), cell.getCol())) return false;

    TileData* tile = level.getTileDataAt(cell);
    // The cover must be in the tile's data first, because the node is built from it.
    tile->setTileCover(CoverType::Water, 1);
    CoverNode* water = WaterNode::createNewWaterNode(tile->getTileCover(), direction);
    const bool flows = direction != DirectionType::None;
    // Flowing water lies at 70,000, under the covers at 80,000, so it slides in beneath its
    // neighbours; newWaterNodeDidDone raises it to their layer.
    placeCover(board, water, cell, flows ? TileBoardZOrder::SpreadingWater : TileBoardZOrder::Cover);
    water->setStatus(MatchStatus::Actioning);
    later(board, flows ? kFlowTime : kWellTime, newWaterNodeDidDone, water);
    return true;
}

bool checkInfectWater(Board& board) {
    // Springs and their neighbours are drawn at random until one cell takes water. A spring that
    // is closed in costs only its own turn, and the answer is false when none of them could
    // spread.
    for (TilePoints springs = findSprings(board); !springs.empty();) {
        const TilePoint spring = takeRandom(springs);
        for (TilePoints around = getRoundingTiles(board, spring); !around.empty();) {
            const TilePoint cell = takeRandom(around);
            if (!floodTile(board, cell, flowDirection(spring, cell))) continue;
            collectIfWanted(board, nullptr, GoalType::Water, -1);
            return true;
        }
    }
    return false;
}

void checkClearNewWaterCreation(Board& board) {
    for (TilePoint cell : board.getLevel()->getWindowCells()) {
        WaterNode* water = stillWaterAt(board, cell);
        // Water under louvers or a blanket keeps its mark.
        if (water && !board.getLouversNode(cell) && !board.getBlanketNode(cell)) water->clearNewCreation();
    }
}

}  // namespace plumvale
