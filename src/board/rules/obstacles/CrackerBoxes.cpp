/*
 * Handles hits on cracker boxes and their switch between open and closed. A hit counts only on an
 * open box and sends crackers to the goal if the level wants them. Hits and switches both end in
 * didClearCrackerBoxNode(), which rests or clears the box.
 */
#include "board/rules/obstacles/CrackerBoxes.h"

#include "board/rules/Rules.h"
#include "board/views/obstacles/StagedKinds.h"
#include "level/elements/CountingElements.h"

// A cracker box opens and closes between moves, and gives a cracker for each hit while it is open.

namespace plumvale {

namespace {

constexpr float kCrackerInterval = 0.1f;

void didClearCrackerBoxNode(Board& board, ElementNode* box) {
    restOrClear(board, box, 0);
}

void clearCrackerBoxNode(Board& board, ElementNode* box) {
    if (board.getLevel()->checkCollectGoal(GoalType::CrackerBox)) {
        // Clearing all at once pays out the whole remaining value: with 3 left, crackers start at
        // 0, 0.1 and 0.2 seconds. The value has to be read here, before runBreakAction() is called
        // below.
        const int crackers = box->isClearAll() ? box->getElementData()->getElementValue() : 1;
        for (int i = 0; i < crackers; ++i) {
            later(board, i * kCrackerInterval, runCollectGoalAction, GoalType::CrackerBox, box->getTilePoint(),
                  ColorValue::Unset);
        }
    }
    raiseElement(board, box, TileBoardZOrder::ActingCrackerBox);
    later(board, static_cast<CrackerBoxNode*>(box)->runBreakAction(), didClearCrackerBoxNode, box);
}

std::vector<CrackerBoxNode*> findFreeBoxes(const Board& board) {
    std::vector<CrackerBoxNode*> boxes;
    for (ElementNode* node : findElements(board, ElementType::CrackerBox)) {
        if (isFree(node) && !node->getElementData()->isLocked()) boxes.push_back(static_cast<CrackerBoxNode*>(node));
    }
    return boxes;
}

void clearMarks(CrackerBoxNode* box) {
    box->clearNewCreation();
    box->clearMatched();
}

}  // namespace

void clearCrackerBoxMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* box : nodes) {
        if (static_cast<CrackerBoxData*>(box->getElementData())->getStatus() == CrackerBoxStatus::Open) {
            startHit(board, box, clearCrackerBoxNode);
        } else {
            ignoreHit(box);
        }
    }
}

bool switchCrackerBoxStatus(Board& board) {
    bool switched = false;
    for (CrackerBoxNode* box : findFreeBoxes(board)) {
        // A box that is new or was matched sits out this switch. Its marks go now, so it can
        // switch on the next call unless it is marked again. It does not count as switched.
        if (box->isNewCreation() || box->isMatched()) {
            clearMarks(box);
            continue;
        }
        board.addActioningElement(box);
        raiseElement(board, box, TileBoardZOrder::ActingCrackerBox);
        later(board, box->switchStatus(), didClearCrackerBoxNode, box);
        switched = true;
    }
    return switched;
}

// Drops the matched mark as well as the new one, and switches nothing. Boxes that are locked or
// not free keep their marks.
void clearCrackerBoxNewCreation(Board& board) {
    std::ranges::for_each(findFreeBoxes(board), clearMarks);
}

}  // namespace plumvale
