/*
 * Takes one hit on a crate, with its effect and sound, then rests or clears it.
 */
#include "board/rules/obstacles/Crates.h"

#include "board/rules/Rules.h"
#include "board/views/obstacles/IconKinds.h"
#include "ui/effects/GameAnimationManager.h"

namespace plumvale {

void clearCrateNode(Board& board, ElementNode* crate) {
    const ElementData& data = *crate->getElementData();
    // The animation depends on the value before onExplode(); the goal check at the end reads the
    // same data after it.
    playAnimation(
        board, data.getTilePoint(),
        GameAnimationManager::getBarrierAnimationType(ElementType::Crate, data.getElementValue(), crate->isClearAll()),
        EffectZOrder::Crate);
    SoundManager::playEffect(SoundEffect::ClearCrate);
    later(board, static_cast<CrateNode*>(crate)->onExplode(), restOrClear, crate, 0.f, GeneratorType::None);
    if (data.getElementValue() <= 0) collectIfWanted(board, nullptr, GoalType::Crate);
}

}  // namespace plumvale
