#pragma once

#include "board/views/overlays/TarpRopeNode.h"
#include "level/grid/BoardMap.h"

namespace plumvale {

/// A sheet over a group of cells, with its ropes. The board puts its origin on the centre of cell (0, 0).
class TarpNode : public Node {
public:
    static TarpNode* create(TarpData* data) { return build<TarpNode>(data); }
    bool init(TarpData* data);

    TarpData* getTarpData() const { return data_; }
    TarpRopeNode* getTarpRopeNode(int row, int col) const { return ropeNodes_.find(row, col); }
    /// After a hit on that cell: drops its cut ropes from the record, and its rope node once that is clear.
    void updateTarpRope(int row, int col);
    /// No rope holds it any more.
    bool checkIsClear();

private:
    void drawCell(TilePoint cell);
    void createBoardSprite(const char* frame, float rotation, TilePoint cell);

    Retained<TarpData> data_;
    BoardMap<TarpRopeNode> ropeNodes_;
};

}  // namespace plumvale
