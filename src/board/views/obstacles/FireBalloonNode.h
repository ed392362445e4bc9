#pragma once

#include <vector>

#include "board/views/elements/IconNode.h"

namespace plumvale {

/// A balloon that takes a coat of each colour but orange.
class FireBalloonNode : public IconNode {
public:
    bool initWithData(ElementData* data) override;
    std::string getIconSpriteFrameName() const override { return "FireBalloon/blank.png"; }

    /// Offers a colour for the next coat, to show after the delay; the first offer stands. `Unset` draws one that it
    /// lacks, and so does one that it has already, unless that is `forced`.
    void addMatchingColor(ColorValue color, float delay, bool forced);
    /// `None` when no coat is pending.
    ColorValue getMatchingColor() const { return pendingColor_; }
    /// Paints the pending coat, if there is one.
    float runColorAction();

    /// Pending or painted.
    bool isColored(ColorValue color) const { return color == pendingColor_ || hasCoat(color); }
    bool isColorFull() const;

private:
    bool hasCoat(ColorValue color) const { return std::ranges::count(coats_, color) > 0; }
    ColorValue drawMissingColor() const;

    std::vector<ColorValue> coats_;
    ColorValue pendingColor_ = ColorValue::None;
    float pendingDelay_ = 0;
};

}  // namespace plumvale
