#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A mirror of up to three layers.
class MirrorNode : public ElementNode {
public:
    float onExplode();
};

}  // namespace plumvale
