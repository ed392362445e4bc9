#pragma once

#include "engine/scene/Node.h"
#include "level/overlays/CofferData.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

/// A strongbox over a group of cells, with the number of keys that have yet to land. The board puts its origin on the
/// centre of cell (0, 0).
class CofferNode : public Node {
public:
    /// Null for null.
    static CofferNode* create(CofferData* data) { return build<CofferNode>(data); }
    bool init(CofferData* data);

    CofferData* getCofferData() const { return data_; }
    /// The keys that have yet to set out.
    int getTargetCount() const { return data_->getCount(); }
    /// One has landed.
    void collectKey();
    /// Bursts open. The caller removes it after the time returned.
    float runRemoveAction();

private:
    void addCell(TilePoint cell);

    Retained<CofferData> data_;
    /// Its plates, chains, locks and number.
    Retained<Node> parts_;
    Retained<VTLabelSpriteFrame> countLabel_;
};

}  // namespace plumvale
