/*
 * Gives each cell of the board one background node: a square where there is ground, a border piece
 * where there is none. Laying out walks the whole map and a ring around it, and a later update of
 * one cell goes through the same placing step once the old nodes are gone. The nodes are filed by
 * cell key in two maps, where an update finds what to remove.
 */
#include "board/views/tiles/TileBgLayer.h"

#include "board/views/tiles/TileBgBorder.h"
#include "level/Level.h"
#include "level/config/LevelCfg.h"
#include "ui/layout/Place.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

constexpr int kBorderZ = 1;

constexpr TileDirection kAllDirections[] = {TileDirection::UpLeft, TileDirection::Up,       TileDirection::UpRight,
                                            TileDirection::Left,   TileDirection::Right,    TileDirection::DownLeft,
                                            TileDirection::Down,   TileDirection::DownRight};

template <class Board>
TileDirection groundAround(const Board& board, TilePoint cell) {
    using enum TileDirection;
    TileDirection ground = None;
    for (TileDirection way : kAllDirections) {
        const TilePoint neighbor = cell.neighbor(way);
        // The ring's cells ask about neighbours two steps outside the map, so isTileEmpty has to
        // answer for those as well.
        if (!board.isTileEmpty(neighbor.getRow(), neighbor.getCol())) ground |= way;
    }
    return ground;
}

}  // namespace

// Cells side by side differ by one in row + col and so take different pictures: (2, 3) gives 5 and
// TileBg_2, (2, 4) gives 6 and TileBg_1.
bool TileBgNode::init(int row, int col) {
    setContentSize(tileArea());
    setCascadeOpacity(true);
    // The squares are translucent, so the least overlap would show as a line.
    place((row + col) % 2 == 0 ? "TileBg/TileBg_1.png" : "TileBg/TileBg_2.png", this)->setContentSize(tileArea());
    return true;
}

bool TileBgLayer::init(Level* level) {
    return layOut(level);
}

bool TileBgLayer::init(LevelCfg* cfg) {
    return layOut(cfg);
}

template <class Board>
bool TileBgLayer::layOut(const Board* board) {
    if (!board) return false;
    ResourceManager::loadTextureForKey("GameLayer/TileBg/TileBg");
    setContentSize(TilePositionUtil::getBoardSize());
    setCascadeOpacity(true);

    // The frame's outer edge lies in a ring of cells around the map.
    for (TilePoint cell : rectanglePoints({-1, -1}, board->getTileMapHeight() + 2, board->getTileMapWidth() + 2)) {
        placeCell(*board, cell);
    }
    return true;
}

template <class Board>
void TileBgLayer::placeCell(const Board& board, TilePoint cell) {
    const int row = cell.getRow();
    const int col = cell.getCol();
    const Vec2 position = TilePositionUtil::getTilePosition(cell);
    if (board.isTileEmpty(row, col)) {
        Node* border = place(TileBgBorder::create(row, col, groundAround(board, cell)), this, position, kBorderZ);
        // The border is null for a cell without ground beside it, and such a cell gets no entry.
        if (border) borderNodes_.put(cell.getTilePointKey(), border);
    } else if (Node* ground = place(TileBgNode::create(row, col), this, position)) {
        bgNodes_.put(cell.getTilePointKey(), ground);
    }
}

void TileBgLayer::updateTileBg(const LevelCfg* cfg, int row, int col) {
    if (!cfg) return;
    // Both kinds go, since the cell may have turned from ground into a hole or back.
    removeTileBgNode(row, col);
    removeTileBgBorders(row, col);
    placeCell(*cfg, {row, col});
    for (TileDirection way : kAllDirections) {
        const TilePoint neighbor = TilePoint(row, col).neighbor(way);
        // A neighbour with ground keeps its square, which depends on nothing but its own row and
        // column.
        if (!cfg->isTileEmpty(neighbor.getRow(), neighbor.getCol())) continue;
        removeTileBgBorders(neighbor.getRow(), neighbor.getCol());
        placeCell(*cfg, neighbor);
    }
}

void TileBgLayer::removeFrom(BoardMap<Node>& nodes, int row, int col) {
    const int key = tileKey(row, col);
    if (Node* node = nodes.find(key)) node->removeFromParent();
    nodes.erase(key);
}

}  // namespace plumvale
