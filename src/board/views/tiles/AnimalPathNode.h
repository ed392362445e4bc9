/*
 * Gives the board a view whose place and size are read from the path's record on each call, not
 * stored here.
 */
#pragma once

#include "board/views/TileNode.h"
#include "level/tiles/AnimalPathData.h"

namespace plumvale {

/// The track that the animal walks.
class AnimalPathNode : public TileNode {
public:
    static AnimalPathNode* create(AnimalPathData* path) { return build<AnimalPathNode>(path); }
    bool init(AnimalPathData* path);

    AnimalPathData* getanimalPathData() const { return path_; }
    // This getter and those below dereference `path_`, so they may be called only after `init` has
    // accepted a record.
    int getRow() const override { return path_->getMinRow(); }
    int getCol() const override { return path_->getMinCol(); }
    int getRowCount() const override { return path_->getRowCount(); }
    int getColCount() const override { return path_->getColCount(); }

private:
    Retained<AnimalPathData> path_;
};

}  // namespace plumvale
