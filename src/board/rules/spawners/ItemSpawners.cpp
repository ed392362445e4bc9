/*
 * Charges two kinds of spawner and, when a charge is full, throws at pieces anywhere in the
 * window. The node's charge action reports whether it is full, and finishCharge schedules the
 * throw and the spawner's release from that. The throws go through throwVolley: its callback
 * changes the piece's data as the picture leaves, and the view follows on landing. The spawner's
 * release does not wait for the landings.
 */
#include "board/rules/spawners/ItemSpawners.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Throws.h"
#include "board/rules/spawners/Conversions.h"
#include "board/views/elements/ElementRes.h"
#include "board/views/obstacles/SpawnerKinds.h"
#include "level/tiles/TileGenerator.h"

// The two spawners that never leave: one gives pieces its own colour, and one wraps them in bubbles.

namespace plumvale {

namespace {

constexpr int kItemsPerThrow = 4;
constexpr int kBubblesPerThrow = 3;
constexpr float kWindUpTime = 0.08f;

void startSpawnItem(Board& board, ElementNode* spawner) {
    const ColorValue color = spawner->getElementData()->getColorValue();
    const auto changes = [color](const ElementData& data) {
        // A spawner without a piece colour accepts no target, so its throw comes to nothing but
        // the reset still follows.
        return isPieceColor(color) && isLoosePiece(data) && data.getColorValue() != color;
    };
    const Vec2 from = layerPosition(board, spawner->getTilePoint());
    const TargetPool targets(board, changes, {board.getLevel()->getWindowCells()});
    throwVolley(board, targets, kItemsPerThrow, [&](ElementNode* piece) {
        const float seconds =
            throwPicture(board, ElementRes::getNormalElementFrameName(color), from, piece->getTilePoint());
        recolorPiece(board, piece, color, seconds);
        return seconds;
    });
    static_cast<ItemSpawnNode*>(spawner)->reset();
}

/// A colour that never comes in would leave its bubble without a match.
bool isSpawnedColor(const Level& level, ColorValue color) {
    const TileGenerator* generator = level.getTileGeneratorWithID(0);
    // Without a generator or weights there is nothing to exclude by. With weights of 3 for one
    // colour and 0 for another, the first passes, and the second fails like a colour not listed.
    if (!generator || generator->getColorWeights().empty()) return true;
    const auto weight = generator->getColorWeights().find(color);
    return weight != generator->getColorWeights().end() && weight->second > 0;
}

bool fitsInBubble(const ElementData& data) {
    return data.isMatchable() && data.getElementType() != ElementType::Dice && !data.isEffectRainbow() &&
           !data.isEffectColoring() && data.getLockedType() != LockedType::Ice && !data.isCoverBubble();
}

void spawnBubbleDone(Board&, ElementNode* piece) {
    piece->showBubbleSprite();
}

void startSpawnBubble(Board& board, ElementNode* spawner) {
    Level& level = *board.getLevel();
    const auto accepts = [&level](const ElementData& data) {
        return fitsInBubble(data) && isSpawnedColor(level, data.getColorValue());
    };
    const Vec2 from = layerPosition(board, spawner->getTilePoint());
    throwVolley(board, {board, accepts, {level.getWindowCells()}}, kBubblesPerThrow, [&](ElementNode* piece) {
        // Marked at the throw, so that fitsInBubble turns the piece down for another spawner while
        // the bubble is still in the air.
        piece->getElementData()->markCoverBubble();
        piece->getElementData()->markNewBubbleCreation();
        level.addElementCount(GeneratorType::BubbleItem, 1);
        const float seconds = throwPicture(board, "Item/Bubble.png", from, piece->getTilePoint());
        later(board, seconds, spawnBubbleDone, piece);
        return seconds;
    });
}

void finishCharge(Board& board, ElementNode* spawner, bool full, ElementStep startSpawn) {
    if (full) later(board, kWindUpTime, startSpawn, spawner);
    // A full spawner throws at 0.08 s and is released the base time after that, so it is still in
    // action when the throw starts.
    later(board, (full ? kWindUpTime : 0) + kElementBaseActionTime, releaseElement, spawner);
}

}  // namespace

void chargeItemSpawn(Board& board, ElementNode* spawner) {
    finishCharge(board, spawner, static_cast<ItemSpawnNode*>(spawner)->runChargeSpawnAction(), startSpawnItem);
}

void chargeBubbleSpawn(Board& board, ElementNode* spawner) {
    finishCharge(board, spawner, static_cast<BubbleSpawnNode*>(spawner)->runChargeSpawnAction(), startSpawnBubble);
}

}  // namespace plumvale
