#pragma once

#include "board/views/elements/IconNode.h"

namespace plumvale {

/// A coloured piece: plain, special or a windmill.
class ItemNode : public IconNode {
public:
    /// Null for another kind, and for the placeholder of an empty cell.
    static ItemNode* createWithData(ElementData* data) { return buildElement<ItemNode>(data); }
    bool initWithData(ElementData* data) override;

    /// Animated, the old picture fades into the new one.
    void updateElementNode(bool animated) override;

    /// Turns into the special that its record has become.
    float runEffectCreationAction();
    float runBreakItemAction();
    /// Slides into the cell where a new special forms.
    float runCompoundAction(Vec2 target);
};

}  // namespace plumvale
