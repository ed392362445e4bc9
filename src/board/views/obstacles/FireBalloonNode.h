#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A balloon that takes a coat of each of five colours.
class FireBalloonNode : public ElementNode {
public:
    /// Offers a colour for the next coat.
    void addMatchingColor(ColorValue color, float delay, bool forced);
    /// `None` when no coat is pending.
    ColorValue getMatchingColor() const;
    float runColorAction();
    bool isColorFull() const;
    bool isColored(ColorValue color) const;
};

}  // namespace plumvale
