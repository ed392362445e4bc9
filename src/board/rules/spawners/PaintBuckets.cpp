/*
 * Lets a paint bucket take a hit and, on the last, throws blobs of its colour at pieces. The
 * splash and the bucket's clearing run on separate timers. Targets come from the bucket's own
 * list, the level's default list and the whole window, and throwVolley holds the pieces until the
 * last blob has landed.
 */
#include "board/rules/spawners/PaintBuckets.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Throws.h"
#include "board/rules/spawners/Conversions.h"
#include "board/views/obstacles/StagedKinds.h"
#include "level/config/LevelCfg.h"
#include "level/elements/TargetingElements.h"

// A paint bucket's last hit splashes its colour onto pieces.

namespace plumvale {

namespace {

constexpr float kSplashDelay = 0.13f;
constexpr float kBlobSpeed = units(1500);

/// Returns the seconds that the blob flies.
float runPaintColoring(Board& board, ColorValue color, Vec2 from, Vec2 to) {
    const float seconds = flightTime(from.distanceTo(to), kBlobSpeed, 0.6f, 1);
    // The lob gets the same seconds that are returned, so the blob bursts just as recolorPiece
    // shows the new colour.
    throwColor(board, color, from, to, lobTo(seconds, to));
    return seconds;
}

void explodePaintNode(Board& board, ElementNode* bucket) {
    const auto& paint = *static_cast<PaintData*>(bucket->getElementData());
    const ColorValue color = paint.getColorValue();
    // Without a piece colour nothing is splashed, but the bucket is still cleared by its own
    // timer.
    if (!isPieceColor(color)) return;

    const auto takesPaint = [color](const ElementData& data) {
        return data.isMatchable() && !data.isEffectRainbow() && !data.isCoverBubble() && data.getColorValue() != color;
    };
    Level& level = *board.getLevel();
    const TargetPool targets(
        board, takesPaint,
        {paint.getTargetPoints(), level.getLevelCfg()->getPaintDefaultTargetPoints(), level.getWindowCells()});

    const Vec2 from = layerPosition(board, bucket->getTilePoint());
    throwVolley(board, targets, paint.getSpawnCount(), [&](ElementNode* piece) {
        const float seconds = runPaintColoring(board, color, from, layerPosition(board, piece->getTilePoint()));
        recolorPiece(board, piece, color, seconds);
        return seconds;
    });
}

void didClearPaintNode(Board& board, ElementNode* bucket) {
    restOrClear(board, bucket, 0, paintGeneratorOfColor(bucket->getElementData()->getColorValue()));
}

}  // namespace

void clearPaintNode(Board& board, ElementNode* bucket) {
    // Asked before runBreakAction plays the hit.
    if (isLastHit(bucket)) later(board, kSplashDelay, explodePaintNode, bucket);
    raiseElement(board, bucket);
    later(board, static_cast<PaintNode*>(bucket)->runBreakAction(), didClearPaintNode, bucket);
}

}  // namespace plumvale
