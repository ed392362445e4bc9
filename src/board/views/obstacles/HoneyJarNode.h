#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A jar of honey.
class HoneyJarNode : public ElementNode {
public:
    float runBreakAction();
};

}  // namespace plumvale
