/*
 * Hits coconuts, cherries and grape jam in one pass. Each node gets its effect, its break action
 * and a follow-up that rests or clears it, while sounds are gathered and played after the loop.
 */
#include "board/rules/pieces/Barriers.h"

#include "board/rules/Rules.h"
#include "ui/effects/GameAnimationManager.h"

namespace plumvale {

namespace {

void didBreakBarrierAction(Board& board, ElementNode* barrier) {
    restOrClear(board, barrier, 0, barrier->getElementData()->getTraits().generator);
}

}  // namespace

void clearBarrierMatchingNodes(Board& board, const ElementNodes& nodes) {
    SoundCues sounds;
    for (ElementNode* node : nodes) {
        const ElementData& data = *node->getElementData();
        const ElementType type = data.getElementType();
        const float delay = data.getActioningDeleyTime();
        board.addActioningElement(node);
        // The last-hit test and the animation choice both need the state before
        // runBreakBarrierAction(), so they come first.
        if (isLastHit(node)) checkElementCollect(board, node);

        playAnimation(board, data.getTilePoint(),
                      GameAnimationManager::getBarrierAnimationType(type, data.getElementValue(), node->isClearAll()),
                      type == ElementType::Coconut ? EffectZOrder::Coconut : EffectZOrder::Normal, delay);
        later(board, node->runBreakBarrierAction(), didBreakBarrierAction, node);

        // Set for each jam that is hit, even one that has value left.
        if (type == ElementType::GrapeJam) board.dues.grapeJamCleared = true;
        if (type == ElementType::Coconut) sounds.add(SoundEffect::ClearCoconut, delay);
        if (type == ElementType::Cherry) sounds.add(SoundEffect::ClearGrassplot, delay);
    }
    sounds.play(board);
}

}  // namespace plumvale
