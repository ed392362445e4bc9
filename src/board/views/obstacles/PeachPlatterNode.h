#pragma once

#include <vector>

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A platter of two by two cells, which gives up one peach for each of its cells that a move hits.
class PeachPlatterNode : public ElementNode {
public:
    using Peaches = std::vector<Retained<Sprite>>;

    static PeachPlatterNode* createWithData(ElementData* data) { return buildElement<PeachPlatterNode>(data); }
    bool initWithData(ElementData* data) override;

    /// Notes a hit on that cell. The first one sets the actioning delay.
    void collectPearlAt(int row, int col, float delay);
    int getCollectCount() const { return static_cast<int>(hitCells_.size()); }
    /// Takes one peach for each noted hit. They stay children of this view until the caller moves them.
    Peaches getCollectPearls();
    /// Takes them and fades them out where they lie.
    float runCollectPearlAction();

    int getPearlCount() const { return pearlCount_; }
    void setPearlCount(int count) { pearlCount_ = count; }

private:
    TilePoints hitCells_;
    /// The one that leaves last comes first; so with the leaves that lie over the last two.
    Peaches peaches_;
    std::vector<Retained<Sprite>> leaves_;
    int pearlCount_ = 0;
};

}  // namespace plumvale
