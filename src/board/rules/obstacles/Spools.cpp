/*
 * Frees pieces that spools tie down. breakSpoolLocked() starts the snap and takes the thread out
 * of the line map at once; didBreakSpoolLocked() follows when the piece's animation is over,
 * unlocks it and strikes it from the spool's record. The spool is found through that record both
 * times, so it must last until the second step.
 */
#include "board/rules/obstacles/Spools.h"

#include "board/rules/Rules.h"
#include "board/rules/obstacles/Links.h"
#include "board/rules/shared/CollectWhole.h"
#include "engine/graphics/Sprite.h"

// A spool ties pieces around it down. Nothing harms it, but it is collected with its last thread.

namespace plumvale {

namespace {

constexpr float kCollectTime = 0.5f;
constexpr float kSnapLinger = 1;

/// The spool that ties this cell, or null.
ElementNode* getSpoolNode(const Board& board, TilePoint tied) {
    // Links reach only the eight cells around, so a spool that ties this cell has to be among
    // them.
    for (TilePoint cell : linkableCells(tied)) {
        ElementNode* node = board.getElementNode(cell);
        if (node && node->getElementType() == ElementType::Spool && holdsLinkTo(node, tied)) return node;
    }
    return nullptr;
}

void showSnap(Board& board, TilePoint cell) {
    playSpineAnimation(board, layerPosition(board, cell), SpineAnimationType::Rope, "Explode", EffectZOrder::Item,
                       kSnapLinger);
}

void didBreakSpoolLocked(Board& board, ElementNode* piece) {
    releaseElement(board, piece);
    piece->getElementData()->setLockedType(LockedType::None);
    piece->getElementData()->setLockedValue(0);
    piece->updateLockedSprite();

    if (ElementNode* spool = getSpoolNode(board, piece->getTilePoint())) {
        ElementData& data = *spool->getElementData();
        data.removeLinkedTilePoint(piece->getRow(), piece->getCol());
        // A spool with three threads stays through the first two and is collected when the third
        // is struck off.
        if (data.getLinkedTilePoints().empty()) {
            collectWhole(board, spool, spool->getIconSprite(), GoalType::Spool, kCollectTime);
        }
    }
    // Comes last, as the piece has to be unlocked and released before it can match or settle.
    matchOrSettle(board, piece);
}

}  // namespace

void breakSpoolLocked(Board& board, ElementNode* piece) {
    board.addActioningElement(piece);
    const TilePoint cell = piece->getTilePoint();
    const float delay = piece->getActioningDeleyTime();
    later(board, delay, showSnap, cell);

    const ElementNode* spool = getSpoolNode(board, cell);
    // Without a spool or a line there is nothing to fade, but the piece is still unlocked below. A
    // thread that is found waits for the hit's delay, so that it fades along with the snap.
    if (Node* thread = spool ? cutLine(board, board.spoolLines, spool->getTilePoint(), cell) : nullptr) {
        thread->run(act::sequence(act::delay(delay), act::fadeOut(0.2f), act::removeSelf()));
    }
    later(board, piece->runBreakLockedAction(), didBreakSpoolLocked, piece);
}

}  // namespace plumvale
