#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A pinata full of candy.
class PinataNode : public ElementNode {
public:
    float runBreakAction();
};

}  // namespace plumvale
