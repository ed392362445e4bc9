/*
 * Takes layers off clouds and, when the last is gone, gives the element below back to play. A hit
 * goes from the claim through the delay to the break animation, with one token holding the board
 * all the way, and ends in didBreakTopCoverAction.
 */
#include "board/rules/tiles/Clouds.h"

#include "board/rules/Rules.h"
#include "board/rules/tiles/Uncovering.h"
#include "board/views/tiles/CoverNode.h"

namespace plumvale {

namespace {

constexpr float kLinger = 1;

void didBreakTopCoverAction(Board& board, CoverNode* cloud) {
    board.getTileBoardLayer()->reorderTileNode(cloud, TileBoardZOrder::TopCover);
    cloud->endHit();
    if (cloud->getCoverValue() > 0) return;

    board.topCoverNodes.remove(cloud);
    cloud->run(act::sequence(act::delay(kLinger), act::removeSelf()));
    // The level's record and the view are freed separately, since a cell may have the first
    // without the second.
    if (ElementData* below = board.getLevel()->getElementDataAt(cloud->getTilePoint())) {
        below->setTopCoverType(CoverType::None);
    }
    if (ElementNode* node = board.getElementNode(cloud->getTilePoint())) {
        markNewCreation(node);
        matchOrSettle(board, node);
    }
}

}  // namespace

void clearTopCoverMatchingNodes(Board& board, MatchingGroup& group) {
    for (CoverNode* cover : group.getMatchingTopCoverNodes()) {
        if (cover->getCoverType() == CoverType::Cloud) {
            breakTopCoverAction(board, cover, cover->getActioningDeleyTime());
        } else {
            cover->endHit();
        }
    }
}

void breakTopCoverAction(Board& board, CoverNode* cloud, float delay) {
    // Claimed before the wait, so that during it the cloud does not count as idle and TargetTiers
    // takes no aim at it.
    cloud->setStatus(MatchStatus::Actioning);
    board.after(delay, [&board, cloud = Retained(cloud), token = board.hold("cloud", cloud->getTilePoint())] {
        board.getTileBoardLayer()->reorderTileNode(cloud, TileBoardZOrder::BreakingTopCover);
        board.after(cloud->runBreakAction(), [&board, cloud, token] { didBreakTopCoverAction(board, cloud); });
    });
}

}  // namespace plumvale
