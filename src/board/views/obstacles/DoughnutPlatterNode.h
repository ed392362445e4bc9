#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A platter of doughnuts under a lid.
class DoughnutPlatterNode : public ElementNode {
public:
    /// The lid; null once it is off.
    Sprite* getMaskSprite() const;
    /// The doughnut that the pending hit takes; -1 for none.
    int getMatchingIndex() const;
    void setMatchingIndex(int index);
    void setMaskSprite(Sprite* lid);
    Sprite* collectMatchingDoughnut();
};

}  // namespace plumvale
