#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class BadgeLettering;

/// Lengths are in units. The defaults are the red badge of the store.
struct DiscountOptions {
    /// Empty is no picture; the badge then has `backgroundSize`, and its words keep to the face of the plate that it is
    /// set on.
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
    /// The point of the picture, as a share of its box, that stays where it is where it grows to hold the words at a
    /// size that reads: its top where texts stand above the badge.
    Vec2 growsFrom = anchor::kCenter;
};

/// Says how much a product is reduced: "30% off" or, in Chinese, the tenths of the price that remain. On a picture, the
/// words keep to its face together, and the picture grows where the face would set them too small to read
/// (`BadgeLettering`).
class DiscountNode : public Node {
public:
    static DiscountNode* create(int percentage);
    static DiscountNode* create(int percentage, const DiscountOptions& options) {
        return build<DiscountNode>(percentage, options);
    }
    bool init(int percentage, const DiscountOptions& options);
    /// Its picture, grown to hold the words, keeps within a box of a node that holds it, in that node's points
    /// (`BadgeLettering`).
    void keepWithin(const Node& room, const Rect& box);

    /// Its words, which grow its picture where they would read too small.
    BadgeLettering& lettering() { return *lettering_; }

    /// In points.
    Vec2 getLabelPosition_1() const;
    Vec2 getLabelPosition_2() const;
    Vec2 getLabelPosition_zh() const;
    int getLabelFontSize_1() const { return options_.fontSize1; }
    int getLabelFontSize_2() const { return options_.fontSize2; }

private:
    /// What the words are set on: the picture, or the badge itself where it has none.
    Node* createBackgroundNode();

    DiscountOptions options_;
    BadgeLettering* lettering_ = nullptr;
};

}  // namespace plumvale
