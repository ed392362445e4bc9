#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A bucket of water.
class BucketNode : public ElementNode {
public:
    void runBreakAction();
};

}  // namespace plumvale
