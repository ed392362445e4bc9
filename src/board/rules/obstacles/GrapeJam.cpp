/*
 * Spreads grape jam by one cell per call. chooseVictim() finds a piece beside some jam, and
 * checkInfectGrapeJam() replaces it with a new jam node that stays in action while it grows.
 */
#include "board/rules/obstacles/GrapeJam.h"

#include "board/rules/Rules.h"
#include "board/views/obstacles/GrapeJamNode.h"
#include "liveops/common/TakeRandom.h"

namespace plumvale {

namespace {

constexpr float kGrowTime = 0.4f;

ElementNode* chooseVictim(const Board& board) {
    ElementNodes sources = findElements(board, [](const ElementNode* node) {
        return node->getElementType() == ElementType::GrapeJam && isFree(node) && !node->getElementData()->isLocked();
    });
    // Tries the jams in random order, and the neighbours of each likewise. takeRandom() removes
    // what it gives, so both loops end, and null means that no jam has a piece to take. Locked jam
    // does not spread.
    while (!sources.empty()) {
        const Retained<ElementNode> jam = takeRandom(sources);
        for (ElementNodes around = getRoundingElementNode(board, jam->getTilePoint()); !around.empty();) {
            ElementNode* piece = takeRandom(around);
            if (piece->getElementData()->isGrapeJamInfectable() &&
                board.getLevel()->checkExchangeable(jam->getRow(), jam->getCol(), piece->getRow(), piece->getCol())) {
                return piece;
            }
        }
    }
    return nullptr;
}

}  // namespace

bool checkInfectGrapeJam(Board& board) {
    ElementNode* victim = chooseVictim(board);
    if (!victim) return false;
    takeOffBoard(board, victim);
    victim->removeFromParent();

    ElementData* data = ElementData::create(victim->getRow(), victim->getCol(), ElementType::GrapeJam);
    data->setElementValue(1);
    // The old piece is off the board by now, so its cell can take the new data and then the new
    // node.
    board.getLevel()->setElementDataAt(data);
    ElementNode* jam = GrapeJamNode::createNewGrapeJamNode(data);
    board.getTileBoardLayer()->addTileNode(jam, TileBoardZOrder::GrapeJam);
    board.setElementNode(jam);
    board.addActioningElement(jam);
    later(board, kGrowTime, releaseElement, jam);
    return true;
}

}  // namespace plumvale
