#pragma once

#include "board/views/TileNode.h"
#include "level/config/PathCfgs.h"

namespace plumvale {

struct TrackCell;

/// A conveyor belt, with arrows that glide along it for ever. Its area is the box around the belt.
class ConveyorNode : public TileNode {
public:
    static ConveyorNode* create(ConveyorDataCfg* cfg) { return build<ConveyorNode>(cfg); }
    bool init(ConveyorDataCfg* cfg);

    ConveyorDataCfg* getConveyorDataCfg() const { return cfg_; }
    int getRow() const override { return cfg_->getMinRow(); }
    int getCol() const override { return cfg_->getMinCol(); }
    int getRowCount() const override { return cfg_->getRowCount(); }
    int getColCount() const override { return cfg_->getColCount(); }

private:
    void createConveyorSprite(const TrackCell& step);

    Retained<ConveyorDataCfg> cfg_;
};

}  // namespace plumvale
