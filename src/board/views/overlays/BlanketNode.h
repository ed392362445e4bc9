#pragma once

#include <string>

#include "board/views/TileNode.h"
#include "level/overlays/BlanketData.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

/// A quilt over a rectangle of cells, with a plate that shows what it collects and how many are still missing.
class BlanketNode : public TileNode {
public:
    /// Null for a size other than 2 to 5 by 2 to 9 cells, either way round.
    static BlanketNode* create(BlanketData* data) { return build<BlanketNode>(data); }
    bool init(BlanketData* data);

    BlanketData* getBlanketData() const { return data_; }
    int getRow() const override { return data_->getRow(); }
    int getCol() const override { return data_->getCol(); }
    int getRowCount() const override { return data_->getRowCount(); }
    int getColCount() const override { return data_->getColCount(); }

    /// The count that it shows, which falls as the pieces land and so trails the record's.
    int getCount() const { return count_; }
    void collect(int count);
    /// Where the pieces fly to, in its parent's space.
    Vec2 getBlanketTypeSpritePosition() const;
    static std::string getBlanketTypeSpriteFrame(BlanketType type);

private:
    void addPatches();
    void addPlate();

    Retained<BlanketData> data_;
    int count_ = 0;
    Retained<Node> typeSprite_;
    Retained<VTLabelSpriteFrame> countLabel_;
};

}  // namespace plumvale
