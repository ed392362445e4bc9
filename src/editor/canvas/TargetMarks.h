#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "level/grid/BoardMap.h"

namespace plumvale {

class TileBoardLayer;

/// One family of target marks on the board: a translucent red square on each marked cell, at most one to a cell.
class TargetMarks {
public:
    /// `alpha` of 255 is opaque.
    TargetMarks(TileBoardLayer* board, std::uint8_t alpha) : board_(board), alpha_(alpha) {}

    void add(TilePoint cell);
    void add(const TilePoints& cells) {
        for (TilePoint cell : cells) add(cell);
    }
    void remove(TilePoint cell);
    void clear();

    bool contains(TilePoint cell) const { return marks_.contains(cell.getTilePointKey()); }
    /// Null for a cell without a mark.
    Node* at(TilePoint cell) const { return marks_.find(cell.getTilePointKey()); }
    std::size_t size() const { return marks_.size(); }

private:
    TileBoardLayer* board_;
    std::uint8_t alpha_;
    BoardMap<Node> marks_;
};

}  // namespace plumvale
