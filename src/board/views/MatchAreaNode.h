#pragma once

#include "board/views/TileNode.h"

namespace plumvale {

/// The glowing outline around the cells of a hinted match. Its area runs from the board's first corner to the
/// outline's last.
class MatchAreaNode : public TileNode {
public:
    /// Corner (r, c) is the top-left one of that cell; the last corner joins the first.
    static MatchAreaNode* createWithTilePoints(const TilePoints& corners);
    bool initWithTilePoints(const TilePoints& corners);

    int getRow() const override { return getMinRow(); }
    int getCol() const override { return getMinCol(); }
    int getRowCount() const override { return getMaxRow() - getMinRow(); }
    int getColCount() const override { return getMaxCol() - getMinCol(); }
    int getMinRow() const { return min_.getRow(); }
    int getMaxRow() const { return max_.getRow(); }
    int getMinCol() const { return min_.getCol(); }
    int getMaxCol() const { return max_.getCol(); }

private:
    void addEdge(TilePoint from, TilePoint to);

    TilePoint min_;
    TilePoint max_;
};

}  // namespace plumvale
