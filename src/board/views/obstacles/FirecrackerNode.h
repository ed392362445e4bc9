#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A firecracker, which points the way that it will fly.
class FirecrackerNode : public ElementNode {
public:
    float runBreakAction();
    float runExplodeAction();
};

}  // namespace plumvale
