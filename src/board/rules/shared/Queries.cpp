/*
 * Answers questions about the board without changing it. The lists that cover the whole window
 * come from one scan, `findElements`, which skips cells without an element and lists a large one
 * once; `findFreeElements` adds the demand that an element is idle and uncovered. The small
 * predicates on records are combined inside the tests handed to that scan. The functions on cells
 * walk from one cell to its neighbours instead, with the window's edge or a missing tile as their
 * limit.
 */
#include "board/rules/shared/Queries.h"

#include "board/Board.h"
#include "board/views/elements/ElementNode.h"
#include "level/Level.h"

namespace plumvale {

namespace {

ElementNodes findFreeElements(const Board& board, const std::function<bool(const ElementData&)>& test) {
    return findElements(board,
                        [&test](const ElementNode* node) { return isFree(node) && test(*node->getElementData()); });
}

}  // namespace

bool isFree(const ElementNode* node) {
    return node->isStatusMatchable(true) && !node->getElementData()->isCovered();
}

bool isPlainPiece(const ElementData& data) {
    // The lock is not looked at here, so callers that care about it must test it as well.
    return data.getElementType() == ElementType::Item && data.getEffectType() == EffectType::None;
}

bool isLooseOrChained(const ElementData& data) {
    return !data.isLocked() || data.getLockedType() == LockedType::Chain ||
           data.getLockedType() == LockedType::CrossChain;
}

bool isMatchingKind(ElementType type) {
    return traitsOf(type).has(ElementTraits::kMatches);
}

ElementNodes findElements(const Board& board, const std::function<bool(const ElementNode*)>& test) {
    ElementNodes found;
    for (TilePoint cell : board.getLevel()->getWindowCells()) {
        ElementNode* node = board.getElementNode(cell);
        // A large element is met once for each of its cells: one of two by two comes up four times
        // and is added the first time. The test runs before the search for repeats, so it may be
        // called several times for one element and should have no side effects.
        if (node && test(node) && std::ranges::count(found, node, &Retained<ElementNode>::get) == 0)
            found.push_back(node);
    }
    return found;
}

ElementNodes findElements(const Board& board, ElementType type) {
    return findElements(board, [type](const ElementNode* node) { return node->getElementType() == type; });
}

ElementNodes getNormalElementNodes(const Board& board, bool withLocked) {
    return findFreeElements(board, [withLocked](const ElementData& data) {
        // With locks allowed, chained pieces join the loose ones, but a piece under any other kind
        // of lock is still left out.
        return isPlainPiece(data) && (withLocked ? isLooseOrChained(data) : !data.isLocked());
    });
}

ElementNodes getLockedNormalElementNodes(const Board& board, const std::vector<LockedType>& locks) {
    return findFreeElements(board, [&locks](const ElementData& data) {
        // A loose piece never passes, whatever the list holds, and an empty list finds nothing.
        return isPlainPiece(data) && data.isLocked() && std::ranges::count(locks, data.getLockedType()) > 0;
    });
}

ElementNodes getPawElementNodes(const Board& board) {
    return findFreeElements(board, [](const ElementData& data) {
        return data.getElementType() == ElementType::Paw && isLooseOrChained(data);
    });
}

ElementNodes getEffectElementNodes(const Board& board, bool withExploding) {
    return findElements(board, [withExploding](const ElementNode* node) {
        const ElementData& data = *node->getElementData();
        const MatchStatus status = data.getMatchStatus();
        // The status is compared here instead of through `isFree`, so that specials already
        // exploding can be let in on request. Any other status keeps a special out either way.
        return data.isEffect() && !data.isCovered() && !data.isLocked() &&
               (status == MatchStatus::None || (withExploding && status == MatchStatus::Exploding));
    });
}

bool isInWindow(const Board& board, TilePoint cell) {
    return board.getLevel()->checkTileIndexValid(cell.getRow(), cell.getCol());
}

TilePoints cellsBeyond(const Board& board, TilePoint cell, TileDirection direction) {
    TilePoints cells;
    // The loop ends only by leaving the window, so a direction that leads nowhere is turned away
    // first. The cell moves before it is tested and is thus not in the result: from column 2 of
    // columns 0 to 4, going right gives 3 and 4.
    if (direction == TileDirection::None) return cells;
    while (isInWindow(board, cell = cell.neighbor(direction))) cells.push_back(cell);
    return cells;
}

TilePoints getRoundingTiles(const Board& board, TilePoint cell) {
    using enum TileDirection;
    TilePoints tiles;
    for (TileDirection side : {Left, Up, Right, Down}) {
        const TilePoint next = cell.neighbor(side);
        if (board.getLevel()->checkTileValid(next.getRow(), next.getCol())) tiles.push_back(next);
    }
    return tiles;
}

ElementNodes getRoundingElementNode(const Board& board, TilePoint cell) {
    ElementNodes neighbors;
    for (TilePoint next : getRoundingTiles(board, cell)) {
        ElementNode* node = board.getElementNode(next);
        // Repeats are not dropped as in `findElements`: for a cell inside a large element, that
        // element can appear once for each side.
        if (node && isFree(node)) neighbors.push_back(node);
    }
    return neighbors;
}

}  // namespace plumvale
