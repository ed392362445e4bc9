#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A box of rewards.
class MysteryBoxNode : public ElementNode {
public:
    float runBreakAction();
};

}  // namespace plumvale
