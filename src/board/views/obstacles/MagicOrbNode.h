#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// An orb that is charged by hits.
class MagicOrbNode : public ElementNode {
public:
    int getChargeIndex() const;
    float runChargeAction(bool instant);
    float runExplodeAction(bool instant);
};

}  // namespace plumvale
