/*
 * Looks up and cuts links between neighbouring cells, for any obstacle that keeps its lines in a
 * LineMap.
 */
#include "board/rules/obstacles/Links.h"

#include "board/rules/Rules.h"

namespace plumvale {

bool holdsLinkTo(const ElementNode* holder, TilePoint cell) {
    return holder->getElementData()->containLinkedTilePoint(cell.getRow(), cell.getCol());
}

TilePoints linkableCells(TilePoint cell) {
    // The 3 by 3 block around the cell has 9 cells; without the middle one, 8 remain.
    TilePoints cells = rectanglePoints(cell.neighbor(TileDirection::UpLeft), 3, 3);
    removePoint(cells, cell);
    return cells;
}

Node* cutLine(Board& board, LineMap& lines, TilePoint holder, TilePoint other) {
    board.getLevel()->removeLinkdedPoint(holder.getRow(), holder.getCol(), other.getRow(), other.getCol());

    // Lines are filed under the holder's key and tagged with the other cell's key. A line filed
    // the other way round is not found here and needs a call with the cells swapped.
    const auto entry = lines.find(holder.getTilePointKey());
    if (entry == lines.end()) return nullptr;
    NodeList& held = entry->second;
    const auto found = std::ranges::find(held, other.getTilePointKey(), &Node::getTag);
    if (found == held.end()) return nullptr;

    // The container keeps it alive.
    Node* line = *found;
    held.erase(found);
    if (held.empty()) lines.erase(entry);
    return line;
}

}  // namespace plumvale
