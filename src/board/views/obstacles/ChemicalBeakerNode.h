#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

class UISpineAnimation;

/// A beaker of two stages.
class ChemicalBeakerNode : public ElementNode {
public:
    float onExplode();
    UISpineAnimation* getSpineAnimation() const;
};

}  // namespace plumvale
