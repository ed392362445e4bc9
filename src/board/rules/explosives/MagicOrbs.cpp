#include "board/rules/explosives/MagicOrbs.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Hits.h"
#include "board/views/obstacles/ChargingKinds.h"

// An orb never leaves. It takes three charges, and with the fourth hits the cells around it.

namespace plumvale {

namespace {

constexpr int kFullCharge = 3;
constexpr float kBlastDelay = 0.5f;

void explodeAround(Board& board, TilePoint orb) {
    const TilePoint topLeft = orb.neighbor(TileDirection::UpLeft);
    MatchingGroup& group = *MatchingGroup::create();
    for (TilePoint cell : rectanglePoints(topLeft, 3, 3)) {
        if (cell != orb) explodeTile(board, cell, kBlastDelay, group);
    }
    explodeInnerWalls(board, topLeft, orb.neighbor(TileDirection::DownRight), kBlastDelay, group);
    resolveGroup(board, group, false);
}

void clearMagicOrbNode(Board& board, MagicOrbNode* orb) {
    // One that is out of sight keeps step with the others, but does no harm.
    const TilePoint cell = orb->getTilePoint();
    const bool shielded = board.isUnderOverlay(cell) || board.getTopCoverNode(cell);
    const bool full = orb->getChargeIndex() >= kFullCharge;
    later(board, full ? orb->runExplodeAction(shielded) : orb->runChargeAction(shielded), restElement, orb);
    if (shielded) return;

    raiseElement(board, orb);
    if (full) explodeAround(board, cell);
}

}  // namespace

void clearMagicOrbMatchingNodes(Board& board, const ElementNodes& nodes) {
    float delay = 0;
    for (const ElementNode* orb : nodes) delay = std::max(delay, orb->getActioningDeleyTime());

    for (ElementNode* orb : findElements(board, ElementType::MagicOrb)) {
        if (orb->getMatchStatus() == MatchStatus::Actioning) continue;
        board.addActioningElement(orb);
        later(board, delay, clearMagicOrbNode, static_cast<MagicOrbNode*>(orb));
    }
}

}  // namespace plumvale
