#pragma once

#include "board/views/TileNode.h"
#include "level/tiles/MovableTileData.h"

namespace plumvale {

/// A tile that shuttles between moves. Setting its row or column moves its record.
class MovableTileNode : public TileNode {
public:
    static MovableTileNode* create(MovableTileData* data) { return build<MovableTileNode>(data); }
    bool init(MovableTileData* data);

    MovableTileData* getMovableTileData() const { return data_; }
    int getRow() const override { return data_->getRow(); }
    int getCol() const override { return data_->getCol(); }
    void setRow(int row) override { data_->setRow(row); }
    void setCol(int col) override { data_->setCol(col); }

private:
    Retained<MovableTileData> data_;
};

}  // namespace plumvale
