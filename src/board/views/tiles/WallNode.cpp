/*
 * Creates the node for a wall's kind and keeps its three sprites in step with the wall's record.
 * Each redraw finds out which walls meet at both ends, asks the kind for its pieces and shows
 * them. Neighbours come from the level or from its configuration, whichever the node was created
 * with.
 */
#include "board/views/ViewParts.h"
#include "board/views/tiles/WallKinds.h"
#include "level/Level.h"
#include "level/config/LevelCfg.h"

namespace plumvale {

WallNode* WallNode::create(TileWall* wall, Level* level) {
    // Exactly one of the two sources is set in a node, and getLevelTileWall relies on it.
    return level ? create(wall, level, nullptr) : nullptr;
}

WallNode* WallNode::create(TileWall* wall, LevelCfg* levelCfg) {
    return levelCfg ? create(wall, nullptr, levelCfg) : nullptr;
}

WallNode* WallNode::create(TileWall* wall, Level* level, LevelCfg* levelCfg) {
    if (!wall || !wall->isBlocking()) return nullptr;
    WallNode* node = nullptr;
    if (wall->getWallType() == WallType::Pipe) node = make<PipeNode>();
    if (wall->getWallType() == WallType::Rope) node = make<RopeNode>();
    if (!node) return nullptr;

    // The wall must be set before prepare, which may ask whether it is vertical, and the size
    // before the first drawing, which places pieces by it.
    node->wall_ = wall;
    node->level_ = level;
    node->levelCfg_ = levelCfg;
    node->setAnchorPoint(anchor::kCenter);
    node->setCascadeOpacity(true);
    node->prepare();
    node->updateWallNode();
    return node;
}

void WallNode::updateWallNode() {
    auto& [middle, first, last] = sprites_;
    // A wall is drawn for the directions Left and Up alone; with another direction, or no
    // strength, it gives up its sprites.
    if (wall_->getWallValue() <= 0 || (!isVertical() && wall_->getWallDirection() != TileDirection::Up)) {
        for (Retained<Sprite>& sprite : sprites_) discard(sprite);
        return;
    }
    // The centre comes first: a pipe's ends are placed against it.
    show(middle, centerPiece());
    const TileDirection firstEnd = isVertical() ? TileDirection::Up : TileDirection::Left;
    const TileDirection lastEnd = TileUtils::opposite(firstEnd);
    show(first, endPiece(firstEnd, armsAt(firstEnd)));
    show(last, endPiece(lastEnd, armsAt(lastEnd)));
}

const TileWallCfg* WallNode::getLevelTileWall(TileDirection edge, int row, int col) const {
    return level_ ? level_->getTileWall(edge, row, col) : levelCfg_->getTileWallCfg(edge, row, col);
}

TileDirection WallNode::armsAt(TileDirection end) const {
    using enum TileDirection;
    // The cell that has this end as its top-left corner.
    const int row = wall_->getRow() + (end == Down);
    const int col = wall_->getCol() + (end == Right);

    // For the wall on the left edge of cell (2, 3), the lower end is corner (3, 3) and its own arm
    // is Up. The four lookups are the edges that touch this corner: the left edges of the cells
    // above and below it, and the top edges of those to its left and right.
    TileDirection arms = TileUtils::opposite(end);
    if (getLevelTileWall(Left, row - 1, col)) arms |= Up;
    if (getLevelTileWall(Left, row, col)) arms |= Down;
    if (getLevelTileWall(Up, row, col - 1)) arms |= Left;
    if (getLevelTileWall(Up, row, col)) arms |= Right;
    return arms;
}

void WallNode::show(Retained<Sprite>& sprite, const Piece& piece) {
    showFrame(sprite, piece.frame, this, piece.position, piece.anchorPoint);
}

}  // namespace plumvale
