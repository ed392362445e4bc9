/*
 * Plays the board by touch: cells become points in world space, which are tapped or dragged
 * between, and the board is then stepped until it rests. The text of a board is read from the
 * level, not from its nodes.
 */
#include "host/player/BoardPlay.h"

#include "board/ItemLayer.h"
#include "host/player/Player.h"
#include "level/Level.h"
#include "level/config/ElementDataCfg.h"

namespace player {

using namespace plumvale;

namespace {

constexpr double kDragTime = 0.05;
constexpr double kQuietTime = 1;

std::string cellText(const ElementData& element) {
    ElementDataCfg cell;
    static_cast<ElementAttributes&>(cell) = element;
    return cell.getDataCfg();
}

}  // namespace

Vec2 positionOf(const ItemLayer& board, TilePoint cell) {
    return board.getTilePositionToWorldSpace(cell.getRow(), cell.getCol());
}

void tapCell(const ItemLayer& board, TilePoint cell) {
    tap(positionOf(board, cell));
}

void swapCells(const ItemLayer& board, TilePoint from, TilePoint to) {
    drag(positionOf(board, from), positionOf(board, to), kDragTime);
}

bool settle(ItemLayer& board, double seconds) {
    // Holds the board through the steps, in which it may leave the stage and be let go, as the
    // test for quiet goes on reading it.
    const Retained<ItemLayer> alive = &board;
    const auto isQuiet = [&board] { return !board.isOnStage() || (board.isAtRest() && !board.isShuffling()); };
    for (double left = seconds; left > 0; left -= kQuietTime) {
        if (!waitUntil(isQuiet, left)) return false;
        // Rest must last the whole quiet time; a stir within it starts another round.
        if (!waitUntil(std::not_fn(isQuiet), kQuietTime)) return true;
    }
    return false;
}

std::string boardText(const ItemLayer& board) {
    const Level& level = *board.getLevel();
    std::string text;
    for (TilePoint cell : level.getBoardCells()) {
        const ElementData* element = level.getElementDataAt(cell);
        // A large element is written in its first cell only.
        if (element && element->getTilePoint() == cell) text += cellText(*element);
        // A cell that a large element covers still gets its separator, so columns stay aligned: at
        // a width of 9, column 8 ends the row.
        text += cell.getCol() + 1 < level.getTileMapWidth() ? ',' : '\n';
    }
    return text;
}

}  // namespace player
