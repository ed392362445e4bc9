#pragma once

#include "board/views/TileNode.h"

namespace plumvale {

/// What a bar of the frame runs into at one corner of its cell.
enum class TileBorderCorner { None = 0, Outer, Inner };

/// The pieces of the board's frame that lie in one cell without ground.
class TileBgBorder : public TileNode {
public:
    /// `ground` holds the directions of the neighbours that have ground. Null when there is none.
    static TileBgBorder* create(int row, int col, TileDirection ground) {
        return build<TileBgBorder>(row, col, ground);
    }
    bool init(int row, int col, TileDirection ground);

private:
    void createBorderCorner(TileBorderCorner shape, TileDirection corner);
    void createBorderBar(TileBorderCorner start, TileBorderCorner end, TileDirection side);
};

}  // namespace plumvale
