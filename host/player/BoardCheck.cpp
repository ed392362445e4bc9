/*
 * Compares the level's records with the nodes that draw them, and collects a line of text for each
 * expectation that does not hold. One pass over the board's cells sets the current cell, which the
 * helpers read both to look things up and to name the place in a fault. Matches are searched for
 * after that pass, over the whole board at once. The check for a possible move stands apart and
 * only asks the level.
 */
#include "host/player/BoardCheck.h"

#include "board/Board.h"
#include "board/views/elements/ElementLockedNode.h"
#include "board/views/elements/ElementNode.h"
#include "board/views/elements/ElementRes.h"
#include "board/views/overlays/LouversNode.h"
#include "board/views/overlays/TarpRopeNode.h"
#include "board/views/tiles/CoverNode.h"
#include "board/views/tiles/WallNode.h"
#include "engine/graphics/Sprite.h"
#include "level/Level.h"
#include "level/grid/TileLists.h"
#include "level/tiles/TileData.h"

namespace player {

using namespace plumvale;

namespace {

constexpr float kTolerance = 0.5f;

class Inspection {
public:
    // The board must have a level, as it is dereferenced here, and must outlive the inspection,
    // which keeps references to both.
    explicit Inspection(const Board& board) : board_(board), level_(*board.getLevel()) {}

    std::vector<std::string> run() {
        for (const std::string& holder : board_.busyHolders()) faults_.push_back("still busy: " + holder);
        for (TilePoint cell : level_.getBoardCells()) {
            cell_ = cell;
            inspectElement();
            inspectCovers();
            inspectOverlays();
            expect(level_.getRepairDirection(cell.getRow(), cell.getCol()) == TileDirection::None,
                   "can still be filled");
        }

        BoardMap<ElementData> matches;
        level_.checkMatchingElementDatas(matches, false);
        for (const auto& [key, piece] : matches) {
            // The current cell is moved to the matched piece's own, since the fault is worded from
            // it.
            cell_ = piece->getTilePoint();
            expect(false, "stands in a match");
        }
        return faults_;
    }

private:
    void expect(bool holds, const char* fault) {
        if (!holds) faults_.push_back("(" + cell_.toString() + ") " + fault);
    }

    void inspectElement() {
        const ElementData* data = level_.getElementDataAt(cell_);
        const ElementNode* node = board_.getElementNode(cell_);
        const TileData* tile = level_.getTileDataAt(cell_);
        // Having no record is right only where there is no tile or the tile is not playable.
        expect(data || !tile || !tile->isPlayable(), "has no record");
        if (!data || data->isEmpty()) expect(!node, "has a view but no element");
        if (!data) return;

        // A record larger than a cell is found from several cells, and its area must hold the one
        // it was found from.
        expect(containsPoint(data->getTileAreaVector(), cell_), "holds a record that is elsewhere");
        // Judged at the record's own cell, so that a large one is held against a single tile.
        if (data->getTilePoint() == cell_) {
            expect((tile && tile->hasTopTileCover()) == (data->getTopCoverType() != CoverType::None),
                   "does not wear the cloud over it");
        }
        // Stands before the return for empty records, so they must be idle too.
        expect(data->isStatusMatchable(true) && data->getActioningDeleyTime() == 0, "is not idle");
        if (data->isEmpty()) return;
        // The same record by address, not an equal one: a view of another record would be compared
        // with the wrong data, so it is not looked into.
        expect(node && node->getElementData() == data, "has no view of its record");
        if (node && node->getElementData() == data) inspectView(*node, *data);
    }

    void inspectView(const ElementNode& node, const ElementData& data) {
        expect(node.isOnStage() && node.isVisible() && node.getOpacity() > 0 && node.getScale() > 0, "cannot be seen");
        // A hose shrinks towards its head, and keeps the place of its whole length.
        expect(data.getElementType() == ElementType::Hose ||
                   node.getPosition().distanceTo(node.getTileNodePosition()) < kTolerance,
               "is not drawn on its cell");

        const ElementLockedNode* lock = node.getLockedNode();
        // A locked piece needs a lock that is on stage, shows the same value and lies on the
        // piece; an unlocked one must have no lock node at all.
        expect(data.isLocked() ? lock && lock->isOnStage() && lock->getLockedValue() == data.getLockedValue() &&
                                     lock->getPosition().distanceTo(node.getPosition()) < kTolerance
                               : !lock,
               "does not show its lock");

        if (data.getElementType() != ElementType::Item || !node.getIconSprite()) return;
        expect(node.getIconSprite()->caption() ==
                   (data.isEffect() ? ElementRes::getEffectElementFrameName(data.getEffectType(), data.getColorValue())
                                    : ElementRes::getNormalElementFrameName(data.getColorValue())),
               "shows another piece");
    }

    void inspectCovers() {
        const TileData* tile = level_.getTileDataAt(cell_);
        const CoverNode* cover = board_.getCoverNode(cell_);
        const CoverNode* cloud = board_.getTopCoverNode(cell_);
        // Both sides are yes or no, so a node without a cover in the level is a fault as much as a
        // cover without a node.
        expect((tile && tile->hasTileCover()) == (cover != nullptr), "does not show its cover");
        expect((tile && tile->hasTopTileCover()) == (cloud != nullptr), "does not show its cloud");
        for (const CoverNode* each : {cover, cloud}) {
            expect(!each || each->getStatus() == MatchStatus::None, "has a cover that is not idle");
        }
    }

    void inspectOverlays() {
        const LouversNode* louvers = board_.getLouversNode(cell_);
        // Compared by address; with neither a record nor a node, null equals null and nothing is
        // reported.
        expect(level_.getLouversData(cell_.getRow(), cell_.getCol()) == (louvers ? louvers->getLouversData() : nullptr),
               "does not show its louvers");
        expect(!louvers || louvers->getLouversData()->getMatchStatus() == MatchStatus::None, "has busy louvers");
        if (const TarpRopeNode* ropes = board_.getTarpRopeNode(cell_)) {
            for (const TarpRopeData* rope : ropes->getTarpRopeDatas()) {
                expect(rope->getStatus() == MatchStatus::None, "has a busy tarp rope");
            }
        }
        for (TileDirection edge : kTileEdges) {
            const WallNode* wall = board_.getWallNode(edge, cell_);
            expect(!wall || wall->getStatus() == MatchStatus::None, "has a busy wall");
        }
    }

    const Board& board_;
    Level& level_;
    TilePoint cell_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> boardFaults(const Board& board) {
    return Inspection(board).run();
}

bool hasPossibleMove(const Board& board) {
    // The count below is of the hints that this search leaves, so the search comes first.
    board.getLevel()->checkMovable();
    return board.getLevel()->getMatchHintsCount() > 0;
}

}  // namespace player
