/*
 * Counts the time in which an enabled board is idle, and then marks a possible move with an area
 * and with nudged pieces. The timer, the area and the pieces share one state per board, and
 * `dismissHint` empties it whether a hint runs out or is stopped.
 */
#include "board/rules/flow/Hints.h"

#include "app/DataManager.h"
#include "app/records/AppSettings.h"
#include "board/rules/Rules.h"
#include "board/views/MatchAreaNode.h"
#include "level/hints/MatchHint.h"

namespace plumvale {

namespace {

/// From the board's last use, or from the start of the hint before.
constexpr float kHintTime = 5;
// Must stay below `kHintTime`, or the delayed dismissal would hit the following hint. On an idle
// board, 4 of every 5 seconds show a hint.
constexpr float kHintDisplayTime = 4;

struct HintState {
    bool hintEnabled = false;
    float hintTimer = 0;
    Retained<Node> hintAreaNode;
    ElementNodes hintNodes;
};

void dismissHint(Board& board) {
    HintState& state = board.state<HintState>();
    // The list is emptied as it is taken, so a second dismissal finds nothing to do.
    for (ElementNode* node : std::exchange(state.hintNodes, {})) node->stopHintAction();
    if (const Retained<Node> area = std::exchange(state.hintAreaNode, nullptr)) area->removeFromParent();
}

void nudge(Board& board, const ElementData* piece, MatchDirection direction) {
    ElementNode* node = board.getElementNode(piece->getTilePoint());
    if (!node) return;
    node->runHintAction(direction);
    board.state<HintState>().hintNodes.push_back(node);
}

void showHint(Board& board) {
    // Zeroes the timer even if the level has no hint, so the next try comes a full wait later.
    stopHint(board);
    const MatchHint* hint = board.getLevel()->getMatchHint();
    if (!hint) return;

    MatchAreaNode* area = MatchAreaNode::createWithTilePoints(hint->calculateMatchingArea());
    board.getTileBoardLayer()->addTileNode(area, TileBoardZOrder::Hint);
    board.state<HintState>().hintAreaNode = area;
    for (const ElementData* piece : hint->getToMatchElements()) nudge(board, piece, MatchDirection::None);
    nudge(board, hint->getMatchElement(), hint->getMatchDirection());
    later(board, kHintDisplayTime, dismissHint);
}

}  // namespace

void enableHint(Board& board) {
    if (DataManager::sharedAppSettings()->getIsHintOn()) board.state<HintState>().hintEnabled = true;
}

void disableHint(Board& board) {
    board.state<HintState>().hintEnabled = false;
    stopHint(board);
}

void stopHint(Board& board) {
    board.state<HintState>().hintTimer = 0;
    dismissHint(board);
}

void updateHint(Board& board, float seconds) {
    HintState& state = board.state<HintState>();
    // The timer pauses during repairs and is not reset.
    if (!state.hintEnabled || board.isRepairingElementNodes()) return;
    state.hintTimer += seconds;
    if (state.hintTimer > kHintTime) showHint(board);
}

}  // namespace plumvale
