/*
 * Runs a hit on each matched dice. clearDiceNode() picks the next colour and hands it to the
 * animation, and didClearDiceNode() then either settles the dice or removes it from play, by the
 * pips left.
 */
#include "board/rules/obstacles/Dice.h"

#include "board/rules/Rules.h"
#include "board/views/obstacles/DiceNode.h"
#include "engine/system/Random.h"
#include "level/config/LevelCfg.h"

// A dice matches like a piece. Each time it loses a pip, and rolls to another colour.

namespace plumvale {

namespace {

bool isLastPip(const DiceNode* dice) {
    return dice->getCount() <= 1 || dice->isClearAll();
}

/// `None` when the level has no other colour for dice.
ColorValue rollColor(const Board& board, ColorValue current) {
    // The current colour is dropped so that a roll always shows a change. From a list of two piece
    // colours that includes the current one, the other is certain.
    std::vector<ColorValue> colors = board.getLevel()->getLevelCfg()->getDiceColors();
    std::erase_if(colors, [current](ColorValue color) { return color == current || !isPieceColor(color); });
    return colors.empty() ? ColorValue::None : colors[Random::shared().index(colors.size())];
}

void didClearDiceNode(Board& board, DiceNode* dice) {
    // With pips left the dice goes on like any piece that has finished its action; only at zero is
    // it taken off the level's count.
    if (dice->getCount() > 0) return actionDidDoneWithElementNode(board, dice);
    board.getLevel()->consumeElementCount(GeneratorType::Dice, 1);
    didBreakElementAction(board, dice);
}

void clearDiceNode(Board& board, ElementNode* node) {
    auto* dice = static_cast<DiceNode*>(node);
    const ColorValue current = dice->getElementData()->getColorValue();
    const ColorValue next = isLastPip(dice) ? ColorValue::None : rollColor(board, current);
    raiseElement(board, dice);
    later(board, dice->explodeAction(next), didClearDiceNode, dice);
}

}  // namespace

void clearDiceMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* dice : nodes) {
        if (isLastPip(static_cast<DiceNode*>(dice))) checkElementCollect(board, dice);
        startHit(board, dice, clearDiceNode);
    }
}

}  // namespace plumvale
