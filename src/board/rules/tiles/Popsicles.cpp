/*
 * Frees a popsicle once no ice is left on its area, and collects it. checkFreedPopsicle, called
 * when a cover has gone, puts the popsicle and the things that lie on it in a new group and
 * resolves that as one hit. clearPopsicleMatchingNodes holds the board for the delay of each
 * popsicle in a group, after which it leaves the level and the board and is reported.
 */
#include "board/rules/tiles/Popsicles.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Hits.h"
#include "board/views/tiles/CoverNode.h"
#include "board/views/tiles/PopsicleNode.h"
#include "level/grid/TileLists.h"

namespace plumvale {

namespace {

bool isUnderIce(const Board& board, const TilePoints& area) {
    // Ice with layers left is still registered and counts. With ice on two cells, losing the first
    // frees nothing; losing the second does.
    return std::ranges::any_of(area, [&board](TilePoint cell) {
        const CoverNode* cover = board.getCoverNode(cell);
        return cover && cover->getCoverType() == CoverType::Ice;
    });
}

/// On its way out it takes along whatever lies on it.
void explodePopsicleTileArea(Board& board, MatchingGroup& group, const TilePoints& area) {
    for (TilePoint cell : area) {
        if (!isInWindow(board, cell)) continue;
        ElementNode* node = board.getElementNode(cell);
        if (node && node->isEliminable()) group.addMatchingNode(node, MatchingType::None, 0);
        explodeTarpRopeNode(board, TileDirection::None, cell, 0, group);
        explodeTopCoverNode(board, cell, 0, group);
    }
    // The first and last cells bound the area, so it must not be empty.
    explodeInnerWalls(board, area.front(), area.back(), 0, group);
}

void runCollectPopsicleAction(Board& board, PopsicleNode* popsicle) {
    board.getLevel()->removePopsicleDataAt(popsicle->getPopsicleData());
    board.popsicleNodes.remove(popsicle);
    report(board.runCollectPopsicleActionCallback, popsicle);
}

}  // namespace

void checkFreedPopsicle(Board& board, TilePoint cell) {
    const PopsicleData* data = board.getLevel()->getPopsicleDataAt(cell.getRow(), cell.getCol());
    PopsicleNode* popsicle = data ? board.popsicleNodes.at(data->getTilePoint()) : nullptr;
    if (!popsicle || popsicle->isCollected() || isUnderIce(board, data->getTileAreaVector())) return;

    // Marked before the group is resolved, so that another cover going from the same area cannot
    // collect it a second time.
    popsicle->markCollected();
    MatchingGroup* group = MatchingGroup::create();
    group->addMatchingPopsicleNode(popsicle);
    explodePopsicleTileArea(board, *group, data->getTileAreaVector());
    resolveGroup(board, *group, true);
}

void clearPopsicleMatchingNodes(Board& board, MatchingGroup& group) {
    for (const Retained<PopsicleNode>& popsicle : group.getMatchingPopsicleNodes()) {
        board.after(popsicle->getDelayDisappear(),
                    [&board, popsicle, token = board.hold("popsicle", popsicle->getTilePoint())] {
                        runCollectPopsicleAction(board, popsicle);
                    });
    }
}

}  // namespace plumvale
