#include "board/rules/obstacles/Hoses.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/CollectWhole.h"
#include "board/views/obstacles/HoseNode.h"
#include "board/views/obstacles/HoseSprite.h"

// Each hit pulls a hose back by one cell. It is collected when only its head is left.

namespace plumvale {

namespace {

constexpr float kPullTime = 0.5f;
constexpr float kLastPullTime = 0.35f;
constexpr float kCollectTime = 0.35f;

bool isOnlyHeadLeft(const ElementNode* hose) {
    return hose->getElementData()->getTileAreaVector().size() == 1;
}

void collectHose(Board& board, HoseNode* hose) {
    HoseSprite* head = hose->getFirstHoseSprite();
    if (head && board.getLevel()->checkCollectGoal(GoalType::Hose)) head->updateBeginSprite();
    collectWhole(board, hose, head, GoalType::Hose, kCollectTime);
}

void didClearHoseNode(Board& board, HoseNode* hose, TilePoint tail) {
    releaseElement(board, hose);
    board.removeElementNodeSingle(tail);
    board.getLevel()->removeElementDataSingle(tail.getRow(), tail.getCol());
    createEmptyElementNode(board, tail, ColorValue::None, EffectType::None);
    if (isOnlyHeadLeft(hose)) collectHose(board, hose);
}

}  // namespace

void clearHoseNode(Board& board, ElementNode* node) {
    auto* hose = static_cast<HoseNode*>(node);
    // One that starts without a tail has no cell to give up first.
    if (isOnlyHeadLeft(hose)) return later(board, kLastPullTime, collectHose, hose);

    const TilePoint tail = hose->getElementData()->getTileAreaVector().back();
    hose->runBreakAction();
    later(board, isOnlyHeadLeft(hose) ? kLastPullTime : kPullTime, didClearHoseNode, hose, tail);
}

}  // namespace plumvale
