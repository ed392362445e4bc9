#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A crate of up to five stages.
class CrateNode : public ElementNode {
public:
    float onExplode();
};

}  // namespace plumvale
