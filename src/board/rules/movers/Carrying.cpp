/*
 * Moves elements between cells in two phases, so that a chain or a ring of them cannot overwrite
 * one another. lift takes each off the board and remembers it, setDown files all under their new
 * cells and starts their actions, and itemMoveActionDone settles them when the hold ends.
 */
#include "board/rules/movers/Carrying.h"

#include "board/rules/Rules.h"
#include "board/views/elements/ElementLockedNode.h"
#include "level/elements/CountingElements.h"

namespace plumvale {

namespace {

void itemMoveActionDone(Board& board, const ElementNodes& nodes) {
    // All are released before the first is matched, because a match may take in others that were
    // carried.
    for (ElementNode* node : nodes) {
        releaseElement(board, node);
        lowerElement(board, node);
        adoptTopCover(board, node->getElementData());
    }
    for (ElementNode* node : nodes) {
        if (node->isStatusMatchable(true) && !checkDropDownDrinkNode(board, node)) matchOrSettle(board, node);
    }
}

}  // namespace

bool isClearToCarry(const Board& board, TilePoint cell) {
    const ElementData* data = board.getLevel()->getElementDataAt(cell);
    return isInWindow(board, cell) && (!data || data->getCoveredType() == CoveredType::None);
}

void Carrying::lift(TilePoint from, TilePoint to, Movement movement) {
    Level& level = *board_.getLevel();
    ElementData* data = level.getElementDataAt(from);
    if (!data) return;
    ElementNode* node = board_.getElementNode(from);
    // Stored before the removals, so that the load keeps the element and its view alive while the
    // board has neither.
    loads_.push_back({data, node, to, std::move(movement)});
    if (node) board_.removeElementNode(node);
    level.removeElementDataAt(data);
    level.removePlaneData(dynamic_cast<PlaneData*>(data));
}

void Carrying::setDown(float seconds, const char* reason) {
    Level& level = *board_.getLevel();
    ElementNodes carried;
    for (const auto& [data, node, to, movement] : loads_) {
        data->setTilePoint(to);
        level.setElementDataAt(data);
        level.setPlaneData(dynamic_cast<PlaneData*>(data.get()));
        if (!node) {
            adoptTopCover(board_, data);
            continue;
        }
        board_.setElementNode(node);
        board_.addActioningElement(node);
        node->run(movement());
        // The lock is a view of its own and needs its own action, hence the second call of
        // movement.
        if (Node* lock = node->getLockedNode()) lock->run(movement());
        carried.push_back(node);
    }
    holdUntil(board_, board_.hold(reason), seconds, itemMoveActionDone, carried);
}

}  // namespace plumvale
