/*
 * Gives free pieces in bubbles a new colour. A fresh bubble sits out one call and only loses its
 * mark; the others are redrawn, and those that changed are put in action and finish together after
 * half a second.
 */
#include "board/rules/pieces/Bubbles.h"

#include "board/rules/Rules.h"

namespace plumvale {

namespace {

constexpr float kChangeTime = 0.5f;
/// A level may spawn only one colour, so drawing another has to give up some time.
constexpr int kMostDraws = 100;

ElementNodes findBubbles(const Board& board) {
    return findElements(
        board, [](const ElementNode* node) { return isFree(node) && node->getElementData()->isCoverBubble(); });
}

// Draws until a piece colour other than the current one comes up. After 100 misses it gives up
// with the piece untouched, and the caller then starts no animation for it.
bool recolor(Level& level, ElementData& piece) {
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const ColorValue color = level.getSpawnRandomColorValue(0);
        if (color == piece.getColorValue() || !isPieceColor(color)) continue;
        piece.setColorValue(color);
        return true;
    }
    return false;
}

}  // namespace

bool checkChangeBubbleColor(Board& board) {
    ElementNodes changed;
    for (ElementNode* piece : findBubbles(board)) {
        ElementData& data = *piece->getElementData();
        if (data.isNewBubbleCreation()) {
            data.clearNewBubbleCreation();
        } else if (recolor(*board.getLevel(), data)) {
            piece->runBubbleAction();
            board.addActioningElement(piece);
            playSpineAnimation(board, layerPosition(board, piece->getTilePoint()), SpineAnimationType::Bubble,
                               "Effect_Bubble", EffectZOrder::Effect);
            changed.push_back(piece);
        }
    }
    if (!changed.empty()) later(board, kChangeTime, actionDidDoneWithElementNodes, changed);
    // False when all bubbles were new or found no other colour, in which case nothing was
    // scheduled.
    return !changed.empty();
}

// Ends the grace of new bubbles without recolouring them.
void checkClearNewBubbleCreation(Board& board) {
    for (ElementNode* piece : findBubbles(board)) piece->getElementData()->clearNewBubbleCreation();
}

}  // namespace plumvale
