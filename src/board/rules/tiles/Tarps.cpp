/*
 * Breaks the matched ropes of a group's tarps and lifts a tarp once its last rope is gone.
 * MatchingGroup marks a rope Matched, clearTarpRopeMatchingNodes moves it to Actioning and starts
 * its break, and didBreakTarpRopeAction sets it back to None when the break is over.
 */
#include "board/rules/tiles/Tarps.h"

#include "board/rules/Rules.h"
#include "board/rules/tiles/Uncovering.h"
#include "board/views/overlays/TarpNode.h"

namespace plumvale {

namespace {

constexpr float kFadeTime = 0.5f;

void liftTarp(Board& board, TarpNode* tarp) {
    // A copy, because the list is still needed for the registry and the fade after the tarp's data
    // has left the level.
    const TilePoints cells = tarp->getTarpData()->getTilePoints();
    board.tarpNodes.erase(cells);
    board.getLevel()->removeTarpData(tarp->getTarpData());
    fadeOverlay(board, tarp, cells, kFadeTime);
}

void didBreakTarpRopeAction(Board& board, TarpRopeData* rope) {
    // With the status back at None, a rope that has value left can be claimed by a later group.
    rope->setStatus(MatchStatus::None);
    rope->setActioningDeleyTime(0);
    TarpNode* tarp = board.getTarpNode(rope->getTilePoint());
    if (!tarp || rope->getValue() > 0) return;
    tarp->updateTarpRope(rope->getRow(), rope->getCol());
    if (tarp->checkIsClear()) liftTarp(board, tarp);
}

}  // namespace

void clearTarpRopeMatchingNodes(Board& board, MatchingGroup& group) {
    for (TarpRopeNode* ropes : group.getMatchingTarpRopeNodes()) {
        for (const Retained<TarpRopeData>& rope : ropes->getTarpRopeDatas()) {
            // A node can also carry ropes that are unclaimed or already breaking; only those
            // claimed for this hit start here.
            if (rope->getStatus() != MatchStatus::Matched) continue;
            rope->setStatus(MatchStatus::Actioning);
            board.after(ropes->runBreakAction(rope->getDirection()),
                        [&board, rope, token = board.hold("tarp rope", rope->getTilePoint())] {
                            didBreakTarpRopeAction(board, rope);
                        });
        }
        // The flag belongs to the node, not to one rope, so it is dropped only after all its
        // matched ropes have started.
        ropes->clearClearAll();
    }
}

}  // namespace plumvale
