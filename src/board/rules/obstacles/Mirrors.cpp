/*
 * Takes hits on mirrors. While value is left, the mirror rests after its animation. On the last
 * hit, turnIntoPiece() puts a piece in its cell at once, and the mirror's node stays on only to
 * finish its animation.
 */
#include "board/rules/obstacles/Mirrors.h"

#include "board/rules/Rules.h"
#include "board/views/obstacles/StagedKinds.h"

// A mirror's last hit turns it into a piece of the colour that broke it.

namespace plumvale {

namespace {

constexpr float kPopStep = 0.1f;

// Four steps of 0.1 seconds make 0.4, overshooting and swinging back before full size.
Action* popIn() {
    const auto swing = [](float scale) { return act::sineInOut(act::scaleTo(kPopStep, scale)); };
    return act::sequence(swing(1.2f), swing(0.9f), swing(1.1f), act::sineOut(act::scaleTo(kPopStep, 1)));
}

void didClearMirrorNode(Board& board, ElementNode* mirror) {
    // Forgets the colour of this hit, so that it cannot tint the piece if a later hit brings none.
    mirror->getElementData()->setExplodedColorValue(ColorValue::Unset);
    restElement(board, mirror);
}

void turnIntoPiece(Board& board, ElementNode* mirror) {
    Level& level = *board.getLevel();
    const ColorValue reflected = mirror->getElementData()->getExplodedColorValue();
    ElementData* data = ElementData::create(mirror->getRow(), mirror->getCol(), ElementType::Item);
    // A hit without a piece colour falls back to a random spawn colour.
    data->setColorValue(isPieceColor(reflected) ? reflected : level.getSpawnRandomColorValue(0));

    takeOffBoard(board, mirror);
    // Counted before the early return, so a mirror that leaves a gap is used up too.
    level.consumeElementCount(GeneratorType::Mirror, 1);
    // A generator without a colour leaves a gap, which the refill closes.
    if (!isPieceColor(data->getColorValue())) return;

    ElementNode* piece = addElement(board, data);
    board.addActioningElement(piece);
    piece->setScale(0);
    later(board, piece->run(popIn())->duration(), actionDidDoneWithElementNode, piece);
}

}  // namespace

void clearMirrorNode(Board& board, ElementNode* mirror) {
    raiseElement(board, mirror);
    const float seconds = static_cast<MirrorNode*>(mirror)->onExplode();
    if (mirror->getElementData()->getElementValue() > 0) return later(board, seconds, didClearMirrorNode, mirror);

    turnIntoPiece(board, mirror);
    // takeOffBoard() has already freed the cell, so this removes just the picture once it has
    // played out.
    mirror->run(act::sequence(act::delay(seconds), act::removeSelf()));
}

}  // namespace plumvale
