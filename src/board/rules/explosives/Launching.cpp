/*
 * Launching marks a node as in action, then hands it to the layer's animations at its present
 * position; the blast that takes the whole board builds on that step.
 */
#include "board/rules/explosives/Launching.h"

#include "board/rules/Rules.h"
#include "board/rules/specials/BoardBlasts.h"

namespace plumvale {

void launchElement(Board& board, ElementNode* node, EffectZOrder zOrder) {
    board.addActioningElement(node);
    TileBoardLayer& view = *board.getTileBoardLayer();
    view.addGameAnimation(view.toLayerSpace(node->getTileNodePosition()), node, zOrder);
}

void blowUpBoard(Board& board, ElementNode* node, float delay) {
    launchElement(board, node, EffectZOrder::Top);
    explodeAllElements(board, node->getTilePoint(), node->getTileNodePosition(), delay);
}

}  // namespace plumvale
