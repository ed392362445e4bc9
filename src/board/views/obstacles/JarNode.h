#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

/// A jar that is filled by matches of one colour.
class JarNode : public ElementNode {
public:
    /// Offers a colour to a jar that has none.
    void setMatchingColor(ColorValue color);
    ColorValue getMatchingColor() const;
    float runColorAction();
    float runBreakAction(bool collected);
    float runExplodeAction();
};

}  // namespace plumvale
