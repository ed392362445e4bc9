/*
 * A hit on a vacuum either charges it or, once it has a charge, fires it. Firing builds a shape of
 * cells from its facing, hits those inside the window along with the walls between them, and
 * resolves them as one group. Either way the vacuum is put to rest after one second.
 */
#include "board/rules/explosives/Vacuums.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Hits.h"
#include "board/views/obstacles/ChargingKinds.h"

// One hit charges a vacuum, and the next fires it. It never leaves.

namespace plumvale {

namespace {

constexpr int kReach = 2;
constexpr float kSuctionDelay = 0.36f;
constexpr float kActionTime = 1;

/// An arrowhead: five cells across the vacuum, three before it, and one before those.
TilePoints suctionCells(TilePoint vacuum, DirectionType facing) {
    if (!isHorizontal(facing) && !isVertical(facing)) return {};
    const TilePoint forward = TilePoint().neighbor(TileUtils::toTileDirection(facing));
    TilePoints cells;
    for (TilePoint offset : rectanglePoints({-kReach, -kReach}, 2 * kReach + 1, 2 * kReach + 1)) {
        // This measures how far the offset lies along the facing. With forward as (0, 1), offset
        // (1, 1) gives 1 ahead and 2 steps and stays, while (1, -1) gives -1 and is dropped.
        const int ahead = offset.getRow() * forward.getRow() + offset.getCol() * forward.getCol();
        const int steps = std::abs(offset.getRow()) + std::abs(offset.getCol());
        if (ahead >= 0 && steps <= kReach) cells.push_back(vacuum + offset);
    }
    return cells;
}

void suckUp(Board& board, const ElementNode* vacuum) {
    MatchingGroup& group = *MatchingGroup::create();
    group.setMatchingScorePoint(vacuum->getRow(), vacuum->getCol(), ColorValue::Red, 0);

    const TilePoints cells = suctionCells(vacuum->getTilePoint(), vacuum->getDirectionType());
    for (TilePoint cell : cells) {
        if (!isInWindow(board, cell)) continue;
        if (cell != vacuum->getTilePoint()) explodeTile(board, cell, kSuctionDelay, group);
        // Looking only left and up meets each edge between two cells once; an edge with no cell of
        // the shape beyond it is left alone.
        for (TileDirection side : {TileDirection::Left, TileDirection::Up}) {
            if (containsPoint(cells, cell.neighbor(side))) explodeWallNode(board, side, cell, kSuctionDelay, group);
        }
    }
    resolveGroup(board, group, false);
}

}  // namespace

void breakVacuumNode(Board& board, ElementNode* node) {
    auto* vacuum = static_cast<VacuumNode*>(node);
    later(board, kActionTime, restElement, vacuum);
    if (vacuum->getChargeIndex() < 1) return vacuum->runChargeAction();

    raiseElement(board, vacuum);
    vacuum->runExplodeAction();
    suckUp(board, vacuum);
}

}  // namespace plumvale
