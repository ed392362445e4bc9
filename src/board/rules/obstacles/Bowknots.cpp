#include "board/rules/obstacles/Bowknots.h"

#include "board/rules/Rules.h"
#include "board/rules/obstacles/Links.h"
#include "board/views/obstacles/BowknotNode.h"

// A knot loses a layer with each hit. Its last hit runs along its ribbons, and unties every knot that they reach.

namespace plumvale {

namespace {

constexpr float kLinkTime = 0.2f;
constexpr float kLinger = 0.5f;

// These waits run on the knot itself, so that the chain can overtake a hit.
constexpr int kHitTag = 500;
constexpr int kChainTag = 600;

void clearLinkdedBowknotNodes(Board& board, BowknotNode* knot);

void didBreakBowknotNode(Board& board, ElementNode* knot) {
    restOrClear(board, knot, kLinger);
}

/// False when this knot's record holds no ribbon to the other.
bool cutRibbon(Board& board, ElementNode* holder, const ElementNode* other) {
    if (!holdsLinkTo(holder, other->getTilePoint())) return false;
    holder->getElementData()->removeLinkedTilePoint(other->getRow(), other->getCol());
    if (Node* ribbon = cutLine(board, board.bowknotLines, holder->getTilePoint(), other->getTilePoint())) {
        ribbon->run(act::sequence(act::scaleTo(0.1f, 0.001f, ribbon->getScaleY()), act::removeSelf()));
    }
    return true;
}

Action* untieAfter(Board& board, BowknotNode* knot, float seconds) {
    return act::after(seconds, [&board, knot] { clearLinkdedBowknotNodes(board, knot); });
}

void passChainOn(Board& board, BowknotNode* knot) {
    if (knot->getActionByTag(kChainTag)) return;
    knot->stopActionByTag(kHitTag);
    board.addActioningElement(knot);
    knot->run(untieAfter(board, knot, kLinkTime), kChainTag);
}

void clearLinkdedBowknotNodes(Board& board, BowknotNode* knot) {
    if (knot->isDidClearAll()) return;
    knot->runBreakAllAction();
    knot->markDidClearAll();

    for (TilePoint cell : linkableCells(knot->getTilePoint())) {
        auto* next = dynamic_cast<BowknotNode*>(board.getElementNode(cell));
        if (!next || next->isDidClearAll()) continue;
        // A level may name the ribbon at both of its ends.
        const bool heldThere = cutRibbon(board, next, knot);
        if (cutRibbon(board, knot, next) || heldThere) passChainOn(board, next);
    }
    later(board, kElementBaseActionTime, didBreakBowknotNode, knot);
}

void hitBowknot(Board& board, BowknotNode* knot) {
    board.addActioningElement(knot);
    const float delay = knot->getActioningDeleyTime();
    if (isLastHit(knot)) {
        knot->run(untieAfter(board, knot, delay));
        return;
    }
    knot->run(act::sequence(act::after(delay, [knot] { knot->runBreakAction(); }),
                            act::after(kElementBaseActionTime, [&board, knot] { didBreakBowknotNode(board, knot); })),
              kHitTag);
}

}  // namespace

void clearBowknotMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* node : nodes) {
        if (node->getMatchStatus() != MatchStatus::Actioning) hitBowknot(board, static_cast<BowknotNode*>(node));
    }
}

}  // namespace plumvale
