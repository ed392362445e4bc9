/*
 * Brings elements back into play when an overlay has left their cells. fadeOverlay starts the fade
 * and, once it is over, calls checkCoveredElements, which uncovers the cells, checks their
 * elements and repairs the cells, in that order.
 */
#include "board/rules/tiles/Uncovering.h"

#include "board/rules/Rules.h"
#include "board/rules/collectables/Birdhouses.h"
#include "board/views/obstacles/StagedKinds.h"

namespace plumvale {

void fadeOverlay(Board& board, Node* overlay, const TilePoints& cells, float seconds) {
    overlay->run(act::sequence(act::fadeOut(seconds), act::removeSelf()));
    // Needs at least one cell, as the hold is placed on the first. The callback owns its copy of
    // the cells, since the caller's list may be gone by then.
    board.after(seconds,
                [&board, cells, token = board.hold("lifting", cells.front())] { checkCoveredElements(board, cells); });
}

// Separate passes, so that the whole area is uncovered before the first element is checked; a
// check that looks at a neighbouring cell of the area then doesn't find it still covered.
void checkCoveredElements(Board& board, const TilePoints& cells) {
    for (TilePoint cell : cells) uncover(board, cell);
    for (TilePoint cell : cells) {
        ElementNode* node = board.getElementNode(cell);
        checkWithElementNode(board, node);
        // The other birdhouses left when the last bird was collected.
        if (node && node->getElementType() == ElementType::Birdhouse && node->isStatusMatchable(true) &&
            !board.getLevel()->checkCollectGoal(GoalType::Birdhouse)) {
            explodeBirdhouseNode(board, node);
        }
    }
    for (TilePoint cell : cells) repairElementNodeAt(board, cell);
}

void uncover(Board& board, TilePoint cell) {
    ElementData* data = board.getLevel()->getElementDataAt(cell);
    // Cells that were not covered stop here, so an element already in play is not marked as new
    // again.
    if (!data || data->getCoveredType() == CoveredType::None) return;
    data->setCoveredType(CoveredType::None);
    if (ElementNode* node = board.getElementNode(cell)) markNewCreation(node);
}

void markNewCreation(ElementNode* node) {
    if (node->getElementType() == ElementType::Rabbit) static_cast<RabbitNode*>(node)->markNewCreation();
    if (node->getElementType() == ElementType::CrackerBox) static_cast<CrackerBoxNode*>(node)->markNewCreation();
}

}  // namespace plumvale
