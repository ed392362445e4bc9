#pragma once

#include "board/views/elements/ElementNode.h"

namespace plumvale {

class DiceData;

/// A dice: its face is the icon, and its pips are a sprite on that.
class DiceNode : public ElementNode {
public:
    bool initWithData(ElementData* data) override;
    void updateElementNode(bool animated) override;

    int getCount() const;
    std::string getDiceSpriteFrameName() const;
    /// Empty when no pip is left.
    std::string getCountSpriteFrameName() const;

    /// Loses a pip, and turns that colour unless it is `None`.
    float explodeAction(ColorValue color);

private:
    DiceData& dice() const;
    void bounce();

    Retained<Sprite> countSprite_;
};

}  // namespace plumvale
