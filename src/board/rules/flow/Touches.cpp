/*
 * Turns the phases of a touch into a selection or a swap. beginTouch notes the piece under the
 * finger, and then either moveTouch swaps it with the cell that the finger enters, or endTouch
 * swaps it with the piece picked by an earlier tap. Both go through trySwap, which checks the pair
 * again, as the board may have changed since. The selection is kept per board.
 */
#include "board/rules/flow/Touches.h"

#include "board/rules/Rules.h"
#include "board/rules/flow/Swap.h"

namespace plumvale {

namespace {

struct Selection {
    /// Picked by a tap, and the one under the finger when this touch began. That may be an empty cell.
    Retained<ElementData> selectedElement;
    Retained<ElementData> touchedElement;
    Retained<ElementNode> highlighted;
};

// The highlighted view is remembered itself, so it can be reset even when its piece has since
// changed cells.
void select(Board& board, ElementData* piece) {
    Selection& selection = board.state<Selection>();
    if (selection.highlighted) selection.highlighted->unselected();
    selection.selectedElement = piece;
    selection.highlighted = piece ? board.getElementNode(piece->getTilePoint()) : nullptr;
    if (selection.highlighted) selection.highlighted->selected();
}

bool isTile(const Board& board, TilePoint cell) {
    return board.getLevel()->checkTileValid(cell.getRow(), cell.getCol());
}

/// Whatever has happened to the two since they were picked, they must still be on the board and free to go.
void trySwap(Board& board, ElementData* first, ElementData* second, bool freeSwap) {
    const Level& level = *board.getLevel();
    for (const ElementData* piece : {first, second}) {
        if (!piece || level.getElementDataAt(piece->getTilePoint()) != piece) return;
        if (!piece->isExchangeable() || !piece->isStatusExchangeable()) return;
    }
    if (!first->isNearByWith(second)) return;
    if (freeSwap || level.checkExchangeable(first->getRow(), first->getCol(), second->getRow(), second->getCol())) {
        exchangeElementNode(board, first, second, freeSwap);
    }
}

}  // namespace

// A missing or busy piece leaves the selection as it was, while a fixed one clears it. Touching a
// neighbour of the selected piece keeps that selection, so that endTouch finds both. A distant
// piece becomes the new selection, but an empty cell cannot.
bool beginTouch(Board& board, TilePoint cell) {
    ElementData* piece = isTile(board, cell) ? board.getLevel()->getElementDataAt(cell) : nullptr;
    if (!piece || !piece->isStatusExchangeable()) return false;
    if (!piece->isExchangeable()) {
        clearSelection(board);
        return false;
    }

    Selection& selection = board.state<Selection>();
    const ElementData* selected = selection.selectedElement;
    if (!selected && piece->isEmpty()) return false;
    if (!selected || (piece != selected && !piece->isEmpty() && !piece->isNearByWith(selected))) select(board, piece);
    selection.touchedElement = piece;
    return true;
}

void moveTouch(Board& board, TilePoint cell, bool freeSwap) {
    // This copy keeps the piece alive while clearSelection drops the stored one. With that gone,
    // further moves of the same finger do nothing until the next beginTouch.
    const Retained<ElementData> touched = board.state<Selection>().touchedElement;
    if (!touched || touched->isEmpty() || cell == touched->getTilePoint() || !isTile(board, cell)) return;
    clearSelection(board);
    trySwap(board, touched, board.getLevel()->getElementDataAt(cell), freeSwap);
}

void endTouch(Board& board, TilePoint cell, bool freeSwap) {
    const Selection selection = board.state<Selection>();
    // Equal means a tap that has just selected its piece, which stays selected, or a drag that has
    // cleared both.
    if (selection.touchedElement == selection.selectedElement) return;
    clearSelection(board);
    if (selection.touchedElement && cell == selection.touchedElement->getTilePoint()) {
        trySwap(board, selection.touchedElement, selection.selectedElement, freeSwap);
    }
}

void clearSelection(Board& board) {
    select(board, nullptr);
    board.state<Selection>().touchedElement = nullptr;
}

void deselect(Board& board, const ElementData* piece) {
    const Selection& selection = board.state<Selection>();
    if (piece == selection.selectedElement || piece == selection.touchedElement) clearSelection(board);
}

}  // namespace plumvale
