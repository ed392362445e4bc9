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

template <class Board>
TileDirection groundAround(const Board& board, TilePoint cell) {
    using enum TileDirection;
    TileDirection ground = None;
    for (TileDirection way : {Up, Left, Down, Right, UpLeft, UpRight, DownLeft, DownRight}) {
        const TilePoint neighbor = cell.neighbor(way);
        if (!board.isTileEmpty(neighbor.getRow(), neighbor.getCol())) ground |= way;
    }
    return ground;
}

}  // namespace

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
        const int row = cell.getRow();
        const int col = cell.getCol();
        const Vec2 position = TilePositionUtil::getTilePosition(cell);
        if (board->isTileEmpty(row, col)) {
            place(TileBgBorder::create(row, col, groundAround(*board, cell)), this, position, kBorderZ);
        } else {
            place(TileBgNode::create(row, col), this, position);
        }
    }
    return true;
}

}  // namespace plumvale
