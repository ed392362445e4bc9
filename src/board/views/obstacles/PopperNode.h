#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A machine that throws popcorn.
class PopperNode : public ElementNode {
public:
    float onExplode();
    float onDisappear();
    int getChargeIndex() const;
    void reset();
};

}  // namespace plumvale
