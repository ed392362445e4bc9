/*
 * Rolls louvers back by one hit, or altogether, and frees the cells that this opens. breakLouvers
 * claims the record and plays the break; once that has been shown, didBreakLouversAction shortens
 * the record, makes it idle for the next hit and unregisters the opened cells.
 */
#include "board/rules/tiles/Louvers.h"

#include "board/rules/Rules.h"
#include "board/rules/tiles/Uncovering.h"
#include "board/views/overlays/LouversNode.h"

namespace plumvale {

namespace {

/// Shortens the record by one hit, and gives the cells that this opens.
TilePoints rollBack(LouversData& data, bool whole) {
    const TilePoints area = data.getTileAreaVector();
    const int wasShut = data.getLouversSize_1();
    if (whole) {
        data.clearAll();
    } else {
        data.reduceLouversSize();
    }
    // The shut cells are the first ones of the area. Going from size 3 to 2 opens the one cell at
    // index 2; going from 3 to 0 opens indexes 0 to 2.
    return {area.begin() + data.getLouversSize_1(), area.begin() + wasShut};
}

void didBreakLouversAction(Board& board, LouversNode* louvers) {
    LouversData& data = *louvers->getLouversData();
    const TilePoints opened = rollBack(data, louvers->isClearAll());
    if (data.getLouversSize_1() < 1) louvers->runDismissAction();
    data.setMatchStatus(MatchStatus::None);
    data.setActioningDeleyTime(0);
    louvers->clearClearAll();

    board.louversNodes.erase(opened);
    for (TilePoint cell : opened) board.getLevel()->removeLouversDataAt(cell.getRow(), cell.getCol());
    // A loop of its own, so that the opened cells are all rid of their louvers before the first
    // element is uncovered and repaired.
    for (TilePoint cell : opened) {
        const ElementData* below = board.getLevel()->getElementDataAt(cell);
        if (!below || below->getCoveredType() != CoveredType::Louvers) continue;
        uncover(board, cell);
        repairElementNodeAt(board, cell);
    }
}

}  // namespace

void clearLouversMatchingNodes(Board& board, MatchingGroup& group) {
    for (LouversNode* louvers : group.getMatchingLouversNodes()) {
        breakLouvers(board, louvers, louvers->getLouversData()->getActioningDeleyTime());
    }
}

void breakLouvers(Board& board, LouversNode* louvers, float delay) {
    LouversData& data = *louvers->getLouversData();
    data.setMatchStatus(MatchStatus::Actioning);
    data.setActioningDeleyTime(delay);
    board.after(louvers->runBreakAction(),
                [&board, louvers = Retained(louvers), token = board.hold("louvers", data.getTilePoint())] {
                    didBreakLouversAction(board, louvers);
                });
}

}  // namespace plumvale
