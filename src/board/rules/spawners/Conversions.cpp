/*
 * Changes pieces that are held in action and schedules their release. Data is written at once or
 * on landing, depending on the caller.
 */
#include "board/rules/spawners/Conversions.h"

#include "board/rules/Rules.h"

namespace plumvale {

namespace {

constexpr float kSparkleTime = 0.4f;

void spawnItemDone(Board&, ElementNode* piece) {
    piece->updateElementNode(false);
}

}  // namespace

bool isLoosePiece(const ElementData& data) {
    return isPlainPiece(data) && !data.isLocked();
}

void throwVolley(Board& board, TargetPool targets, int count, const std::function<float(ElementNode*)>& throwAt) {
    const ElementNodes pieces = targets.take(count);
    float longest = 0;
    for (ElementNode* piece : pieces) {
        board.addActioningElement(piece);
        longest = std::max(longest, throwAt(piece));
    }
    // Flights of 0.6, 0.8 and 1 s are all released at 1 s plus the base time, after the last
    // landing.
    later(board, longest + kElementBaseActionTime, actionDidDoneWithElementNodes, pieces);
}

void recolorPiece(Board& board, ElementNode* piece, ColorValue color, float seconds) {
    // Written before the landing, so a colour test made during the flight already sees the new
    // colour.
    piece->getElementData()->setColorValue(color);
    later(board, seconds, spawnItemDone, piece);
}

void finishConversion(Board& board, TilePoint cell) {
    playAnimation(board, cell, GameAnimationType::BonusMoves, EffectZOrder::Effect);
    // Released by cell, because convertPiece has replaced the node by now.
    later(board, kSparkleTime, actionDidDoneWithIndex, cell);
}

void convertPiece(Board& board, ElementNode* piece, ElementType type, ElementValue value) {
    ElementData* data = piece->getElementData();
    data->setElementType(type);
    data->setElementValue(value);
    replaceElement(board, piece, data);
    finishConversion(board, data->getTilePoint());
}

}  // namespace plumvale
