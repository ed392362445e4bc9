#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class LabelExt;

/// Lengths are in units. The defaults are the red badge of the store.
struct DiscountOptions {
    /// Empty is no picture; the badge then has `backgroundSize`.
    std::string backgroundFrameName = "Common/discountBg.png";
    Size backgroundSize{};
    /// 1 is the percentage and 2 the word "off".
    int fontSize1 = 80;
    int fontSize2 = 60;
    Vec2 position1{120, 170};
    Vec2 position2{145, 95};
    /// Of the single Chinese label; zero is the centre, and a size of zero is `fontSize1`.
    Vec2 positionZh{};
    int fontSizeZh = 0;
    Color textColor = color::kWhite;
    Color outlineColor{174, 0, 0};
    int outlineWidth = 4;
    Color shadowColor = color::kWhite;
    /// Zero is no shadow.
    Vec2 shadowOffset{};
    int maxWidth = 210;
    int rotation = -20;
};

/// Says how much a product is reduced: "30% off" or, in Chinese, the tenths of the price that remain.
class DiscountNode : public Node {
public:
    static DiscountNode* create(int percentage);
    static DiscountNode* create(int percentage, const DiscountOptions& options) {
        return build<DiscountNode>(percentage, options);
    }
    bool init(int percentage, const DiscountOptions& options);

    /// In points.
    Vec2 getLabelPosition_1() const;
    Vec2 getLabelPosition_2() const;
    Vec2 getLabelPosition_zh() const;
    int getLabelFontSize_1() const { return options_.fontSize1; }
    int getLabelFontSize_2() const { return options_.fontSize2; }
    /// What the word "off", or the single Chinese label, is set at once it has shrunk to its width, in the badge's
    /// units.
    float getWordFontSize() const;

private:
    void createBackgroundNode();

    DiscountOptions options_;
    LabelExt* word_ = nullptr;
};

}  // namespace plumvale
