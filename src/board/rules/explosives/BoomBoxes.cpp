/*
 * A hit plays the break action, after which the box rests and, if its last lid is gone, joins a
 * queue in the board's state. checkExplodingBoomBoxNodes sets off one box per call, in the order
 * in which they were opened, so its caller has to ask again for the next.
 */
#include "board/rules/explosives/BoomBoxes.h"

#include "board/rules/Rules.h"
#include "board/rules/explosives/Launching.h"
#include "board/views/obstacles/ChargingKinds.h"

// A boom box loses a lid with each hit. Without lids it blows up the whole board when the move ends.

namespace plumvale {

namespace {

constexpr float kWaveDelay = 1;
constexpr float kExplodeTime = 1.7f;
constexpr float kLinger = 1;

// Holds the boxes as retained references, since they wait here between the hit and the explosion.
struct ReadyBoomBoxes : std::vector<Retained<BoomBoxNode>> {};

void didClearBoomBoxNode(Board& board, BoomBoxNode* box) {
    restElement(board, box);
    if (box->checkDidBreakAllLids()) board.state<ReadyBoomBoxes>().emplace_back(box);
}

void clearBoomBoxNode(Board& board, ElementNode* node) {
    auto* box = static_cast<BoomBoxNode*>(node);
    later(board, box->runBreakAction(), didClearBoomBoxNode, box);
}

void boomBoxExplodeDone(Board& board, ElementNode* box) {
    didClearElementNode(board, box, kLinger);
}

}  // namespace

void clearBoomBoxMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* box : nodes) {
        // An open box ignores hits, so they cannot put it into the queue again.
        if (static_cast<BoomBoxNode*>(box)->checkDidBreakAllLids()) {
            ignoreHit(box);
        } else {
            startHit(board, box, clearBoomBoxNode);
        }
    }
}

bool checkExplodingBoomBoxNodes(Board& board) {
    auto& ready = board.state<ReadyBoomBoxes>();
    if (ready.empty()) return false;
    // The box leaves the queue before the blast, so a further call gets the next one.
    const Retained<BoomBoxNode> box = takeFirst(ready);
    blowUpBoard(board, box, kWaveDelay);
    box->runSuperExplode();
    // The box is cleared 1.7 seconds after the blast was started, with its linger on top.
    later(board, kExplodeTime, boomBoxExplodeDone, box);
    return true;
}

}  // namespace plumvale
