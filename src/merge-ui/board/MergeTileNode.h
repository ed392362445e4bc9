#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "merge-ui/board/MergeTileUtil.h"
#include "merge/items/MergeTilePos.h"

namespace plumvale {

/// Whatever stands on tiles of the merge board, with its top left tile and its size in tiles.
class MergeTileNode : public Node {
public:
    virtual int getRow() const { return row_; }
    virtual int getCol() const { return col_; }
    virtual void setRow(int row) { row_ = row; }
    virtual void setCol(int col) { col_ = col; }
    virtual void setPos(int row, int col) {
        setRow(row);
        setCol(col);
    }
    virtual int getWidth() const { return width_; }
    virtual int getHeight() const { return height_; }

    int getTilePosKey() const { return MergeTilePos::getKey(getRow(), getCol()); }
    /// The centre of the top left tile, in the board's space.
    Vec2 getTilePosition() const { return MergeTileUtil::getTilePosition(getRow(), getCol()); }
    /// The centre of all the tiles that it covers.
    virtual Vec2 getNodePosition() const {
        const float half = MergeTileUtil::getTileSize() / 2;
        const Vec2 tile = getTilePosition();
        return {tile.x - half + half * getWidth(), tile.y + half - half * getHeight()};
    }

private:
    int row_ = 0;
    int col_ = 0;
    int width_ = 1;
    int height_ = 1;
};

}  // namespace plumvale
