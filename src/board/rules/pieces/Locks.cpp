/*
 * Takes hits on locks. clearLockedMatchingNodes() plays the effects, starts the break and counts a
 * lock whose last layer went; didBreakLockedAction() runs when the break is over, clears the lock
 * type if no value is left, and lets the cell carry on.
 */
#include "board/rules/pieces/Locks.h"

#include "board/rules/Rules.h"
#include "ui/effects/GameAnimationManager.h"

namespace plumvale {

namespace {

SoundEffect soundOf(LockedType lock) {
    switch (lock) {
        case LockedType::Chain:
        case LockedType::CrossChain: return SoundEffect::ClearChain;
        case LockedType::Grass: return SoundEffect::ClearGrassplot;
        case LockedType::Ice: return SoundEffect::ClearIce;
        default: return SoundEffect::None;
    }
}

/// The last layer is gone.
void countBrokenLock(Board& board, const ElementNode* node, LockedType lock) {
    // Ice is used up whether or not it is a goal, while a UFO matters here only when the level
    // collects it.
    if (lock == LockedType::Ice) board.getLevel()->consumeElementCount(GeneratorType::IceItem, 1);
    if (lock == LockedType::Ufo && board.getLevel()->checkCollectGoal(GoalType::Ufo)) {
        later(board, node->getActioningDeleyTime(), runCollectGoalAction, GoalType::Ufo, node->getTilePoint(),
              ColorValue::Unset);
    }
}

}  // namespace

void clearLockedMatchingNodes(Board& board, const ElementNodes& nodes) {
    SoundCues sounds;
    for (ElementNode* node : nodes) {
        const ElementData& data = *node->getElementData();
        // Copied, along with the delay, because the break action may change the data that `data`
        // refers to.
        const LockedType lock = data.getLockedType();
        const float delay = data.getActioningDeleyTime();
        board.addActioningElement(node);
        playAnimation(board, data.getTilePoint(),
                      GameAnimationManager::getLockedAnimationType(lock, data.getLockedValue(), node->isClearAll()),
                      EffectZOrder::Normal, delay);
        sounds.add(soundOf(lock), delay);

        later(board, node->runBreakLockedAction(), didBreakLockedAction, node);
        // Asked after runBreakLockedAction(), so a lock with layers left is not counted. The saved
        // type says which kind has gone.
        if (!data.isLocked()) countBrokenLock(board, node, lock);
    }
    sounds.play(board);
}

void didBreakLockedAction(Board& board, ElementNode* node) {
    ElementData& data = *node->getElementData();
    // With value left the type stays, and the next hit finds the lock still in place.
    if (data.getLockedValue() <= 0) data.setLockedType(LockedType::None);
    // A lock can stand on a cell without a piece.
    if (data.isEmpty()) return didBreakElementAction(board, node);
    actionDidDoneWithElementNode(board, node);
}

}  // namespace plumvale
