#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A ribbon knot of up to five layers.
class BowknotNode : public ElementNode {
public:
    float runBreakAction();
    float runBreakAllAction();
    bool isDidClearAll() const;
    void markDidClearAll();
};

}  // namespace plumvale
