/*
 * Gathers in a matching group the cells that carpet will spread to, and lays it on them later. The
 * checks note a cell with its delay, each by way of the tile's own test in addSpreadTilePoint;
 * spreadMatchingCarpet then lays the carpet as the delays run out. Until that moment no tile
 * changes.
 */
#include "board/rules/tiles/Carpet.h"

#include "board/rules/Rules.h"
#include "board/rules/tiles/Covers.h"
#include "level/tiles/TileData.h"

namespace plumvale {

namespace {

bool isCarpeted(const Board& board, TilePoint cell) {
    return board.getLevel()->checkTileCoverCarpet(cell.getRow(), cell.getCol());
}

void spreadCarpetNode(Board& board, TilePoint cell) {
    // Tested anew, because the tile may have changed since the cell was noted. A cell that has got
    // its carpet meanwhile is not counted a second time.
    TileData* tile = board.getLevel()->getTileDataAt(cell);
    // Ice, water or grass must be cleared first: buried, they could never count for their goals.
    if (!tile || !tile->isSpreadCarpetEnabled() || tile->hasTileCover()) return;
    tile->setTileCover(CoverType::Carpet, 1);
    addCoverNode(board, cell);
    collectIfWanted(board, nullptr, GoalType::Carpet);
}

}  // namespace

bool carriesCarpet(const Board& board, const ElementNode* node, const MatchingGroup& group) {
    // An element whose cell is noted in this group carries carpet before any has been laid there.
    return isCarpeted(board, node->getTilePoint()) || group.containsSpreadTilePoint(node->getRow(), node->getCol()) ||
           node->getElementData()->isSpreadCarpet();
}

void addSpreadTilePoint(Board& board, TilePoint cell, float delay, MatchingGroup& group) {
    if (board.getLevel()->checkTileCanSpreadCarpet(cell.getRow(), cell.getCol())) {
        group.addSpreadTilePoint(cell.getRow(), cell.getCol(), delay);
    }
}

void addSpreadTilePointToGroup(Board& board, const ElementNode* node, MatchingGroup& group, float delay) {
    if (node->canSpreadCarpet()) addSpreadTilePoint(board, node->getTilePoint(), delay, group);
}

bool checkSpreadCarpet(Board& board, const ElementNodes& pieces, MatchingGroup& group) {
    const auto spreads = [&board](const ElementNode* piece) {
        return piece->canSpreadCarpet() && isCarpeted(board, piece->getTilePoint());
    };
    // One carpeted piece that can spread is enough: of three pieces with one on carpet, the other
    // two are noted as well, if they can spread.
    if (std::ranges::none_of(pieces, spreads)) return false;
    for (const ElementNode* piece : pieces) addSpreadTilePointToGroup(board, piece, group, 0);
    return true;
}

void checkSpreadCarpet(Board& board, TilePoint cell, float delay, MatchingGroup& group) {
    const ElementNode* node = board.getElementNode(cell);
    if (node && node->isEliminable()) return addSpreadTilePointToGroup(board, node, group, delay);

    const ElementData* data = board.getLevel()->getElementDataAt(cell);
    // Of the elements that cannot be eliminated, just a drink at rest lets the wave through.
    // Without a view the level's data decides, and a cell with neither gets no carpet.
    const bool letsPass =
        node ? node->getElementType() == ElementType::Drink && node->getMoveStatus() == MoveStatus::Still
             : data && !data->isCovered();
    if (letsPass) addSpreadTilePoint(board, cell, delay, group);
}

void spreadMatchingCarpet(Board& board, MatchingGroup& group) {
    for (const auto& [key, point] : group.getSpreadTilePoints()) {
        // Copied for the closure, which may run after the group has changed.
        const TilePoint cell = point;
        board.after(point.getActionDelayTime(),
                    [&board, cell, token = board.hold("carpet", cell)] { spreadCarpetNode(board, cell); });
    }
}

}  // namespace plumvale
