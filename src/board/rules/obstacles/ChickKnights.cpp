/*
 * Takes one hit on a chick knight: raises it, plays the hit, and lets it rest or clears it when
 * that has run.
 */
#include "board/rules/obstacles/ChickKnights.h"

#include "board/rules/Rules.h"
#include "board/views/obstacles/StagedKinds.h"

namespace plumvale {

void clearChickKnightNode(Board& board, ElementNode* knight) {
    constexpr float kLinger = 1;
    raiseElement(board, knight, TileBoardZOrder::ClearingChickKnight);
    later(board, static_cast<ChickKnightNode*>(knight)->onExplode(), restOrClear, knight, kLinger,
          GeneratorType::ChickKnight);
    // Read after onExplode() has run; a knight with value left is not collected.
    if (knight->getElementData()->getElementValue() <= 0) collectIfWanted(board, nullptr, GoalType::ChickKnight);
}

}  // namespace plumvale
