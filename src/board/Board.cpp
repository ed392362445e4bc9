/*
 * Moves elements in and out of the two work sets that keep a move from ending, and schedules
 * delayed calls on the host node.
 */
#include "board/Board.h"

#include "board/views/elements/ElementNode.h"
#include "engine/action/Actions.h"

namespace plumvale {

namespace {

// A node already in the set takes the new status but gets no second token.
void beginWork(WorkSet& work, ElementNode* node, MatchStatus status) {
    node->setMatchStatus(status);
    work.add(node);
}

// Status and delay are reset even for a node that is not in the set; for a member, remove also
// ends its hold.
void endWork(WorkSet& work, ElementNode* node) {
    node->setMatchStatus(MatchStatus::None);
    node->setActioningDeleyTime(0);
    work.remove(node);
}

}  // namespace

void Board::addActioningElement(ElementNode* node, MatchStatus status) {
    beginWork(actioningNodes, node, status);
}

void Board::removeActioningElement(ElementNode* node) {
    endWork(actioningNodes, node);
}

void Board::addDelayExplodeElement(ElementNode* node) {
    beginWork(delayedExplodeNodes, node, MatchStatus::DelayedExplosion);
}

void Board::removeDelayExplodeElement(ElementNode* node) {
    endWork(delayedExplodeNodes, node);
}

void Board::after(float seconds, std::function<void()> callback) {
    host_.run(act::after(seconds, std::move(callback)));
}

}  // namespace plumvale
