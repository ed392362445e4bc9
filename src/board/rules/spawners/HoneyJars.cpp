/*
 * Lets a jar take a hit and, on the last one, spreads carpet in a cross around it. The jar's own
 * clearing waits for its break action, while the spread begins in the same call with its own
 * delays.
 */
#include "board/rules/spawners/HoneyJars.h"

#include "board/rules/Rules.h"
#include "board/rules/tiles/Carpet.h"
#include "board/views/obstacles/StagedKinds.h"

// A honey jar's last hit pours carpet along its whole row and column.

namespace plumvale {

namespace {

constexpr float kPourDelay = 0.1f;
constexpr float kCellTime = 0.0625f;
constexpr float kLinger = 0.55f;

void explodeHoneyJarNode(Board& board, const ElementNode* jar) {
    using enum TileDirection;
    MatchingGroup& group = *MatchingGroup::create();
    addSpreadTilePoint(board, jar->getTilePoint(), kPourDelay, group);
    for (TileDirection way : {Left, Right, Up, Down}) {
        float delay = kPourDelay;
        for (TilePoint cell : cellsBeyond(board, jar->getTilePoint(), way)) {
            checkSpreadCarpet(board, cell, delay, group);
            // Each arm starts again from 0.1 s, so its cells follow at 0.1, 0.1625 and 0.225 s,
            // and all four arms grow in step.
            delay += kCellTime;
        }
    }
    spreadMatchingCarpet(board, group);
}

void didClearHoneyJarNode(Board& board, ElementNode* jar) {
    restOrClear(board, jar, kLinger, GeneratorType::HoneyJar);
}

}  // namespace

void clearHoneyJarNode(Board& board, ElementNode* jar) {
    const bool breaks = isLastHit(jar);
    raiseElement(board, jar, breaks ? TileBoardZOrder::Top : TileBoardZOrder::ActingHoneyJar);
    later(board, static_cast<HoneyJarNode*>(jar)->runBreakAction(), didClearHoneyJarNode, jar);
    if (breaks) explodeHoneyJarNode(board, jar);
}

}  // namespace plumvale
