#pragma once

#include <vector>

#include "board/views/elements/ElementNode.h"

namespace plumvale {

class UISpineAnimation;

/// A tank of two by two cells, which lets one fish out for each of its cells that a move hits.
class BigFishBoxNode : public ElementNode {
public:
    static BigFishBoxNode* createWithData(ElementData* data) { return buildElement<BigFishBoxNode>(data); }
    bool initWithData(ElementData* data) override;

    /// Notes a hit on that cell, while there are fish for it. The first one sets the actioning delay.
    void collectAt(int row, int col, float delay);
    int getCollectFishCount() const { return static_cast<int>(hitCells_.size()); }
    void clearCollectTiles() { hitCells_.clear(); }

    /// The fish that leaves next; null when there is none.
    UISpineAnimation* getCollectFishAnimation() const;
    void runFlyFishOutAction();
    /// Lets go of that fish and lowers the record's capacity.
    void didFlyFishOut();
    /// In world space.
    Vec2 getFishOutPosition() const;
    /// The empty tank leaves, and removes itself.
    void runDismissAction();

private:
    Retained<UISpineAnimation> box_;
    std::vector<Retained<UISpineAnimation>> fish_;
    TilePoints hitCells_;
    bool flyingOut_ = false;
};

}  // namespace plumvale
