#pragma once

#include <vector>

#include "board/views/elements/PathElementNode.h"
#include "board/views/obstacles/HoseSprite.h"

namespace plumvale {

/// A hose that runs from its reel along a path. Each hit winds in one cell of it.
class HoseNode : public PathElementNode {
public:
    static HoseNode* createWithData(ElementData* data) { return buildElement<HoseNode>(data); }
    bool initWithData(ElementData* data) override;
    HoseData* getHoseData() const { return static_cast<HoseData*>(getElementData()); }

    /// The reel; null for an empty path.
    HoseSprite* getFirstHoseSprite() const { return segments_.empty() ? nullptr : segments_.front().get(); }
    /// Nothing once only the reel is left.
    void runBreakAction();

private:
    HoseType typeAt(int index) const;

    std::vector<Retained<HoseSprite>> segments_;
};

}  // namespace plumvale
