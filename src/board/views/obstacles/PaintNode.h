#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A bucket of paint.
class PaintNode : public ElementNode {
public:
    float runBreakAction();
};

}  // namespace plumvale
