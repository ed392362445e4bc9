#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A plane that pieces of its colour fill.
class PlaneNode : public ElementNode {
public:
    void collect(int count);
    int getTargetCount() const;
    ColorValue getColorValue() const;
    void runExplodeAction();
};

}  // namespace plumvale
