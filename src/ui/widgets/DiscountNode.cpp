/*
 * Builds a discount badge in one pass: the background first, then a lettering node over it, then
 * the texts on that node, and last the fit to the picture's face. Chinese gets a single label with
 * the tenths left to pay, and other languages get a figure and a word. The lettering made in
 * `init` is kept, as later calls about room go straight to it.
 */
#include "ui/widgets/DiscountNode.h"

#include "ui/Kit.h"
#include "ui/layout/InkBox.h"
#include "ui/widgets/BadgeLettering.h"

namespace plumvale {

DiscountNode* DiscountNode::create(int percentage) {
    // Thai says "off" first.
    return create(percentage, lang::Th.isCurrent() ? DiscountOptions{.position1 = {145, 110}, .position2 = {120, 180}}
                                                   : DiscountOptions{});
}

bool DiscountNode::init(int percentage, const DiscountOptions& options) {
    // Stored before anything else, as `createBackgroundNode` and the getters for sizes and
    // positions read the member and not the argument.
    options_ = options;
    setCascadeOpacity(true);
    auto* lettering = lettering_ = BadgeLettering::create(createBackgroundNode(), options.growsFrom);

    const LabelStyle style{
        .color = options.textColor,
        .outline = {options.outlineColor, static_cast<float>(std::max(0, options.outlineWidth))},
        .shadow = {options.shadowOffset == Vec2() ? color::kClear : options.shadowColor, options.shadowOffset.x,
                   options.shadowOffset.y},
        .fitWidth = static_cast<float>(options.maxWidth),
    };
    const auto addLabel = [&](const std::string& text, int size, Typeface typeface, Vec2 position) {
        return place(makeText(text, style.sized(size).inFace(typeface)), lettering, position);
    };
    if (lang::Chinese.isCurrent()) {
        // 30 percent off leaves 70 to pay, which is shown as 7 tenths.
        const int tenthsToPay = (100 - percentage) / 10;
        LabelExt* share = addLabel(gameText("SpecialOffer.off", tenthsToPay),
                                   options.fontSizeZh ? options.fontSizeZh : getLabelFontSize_1(), Typeface::Balanced,
                                   getLabelPosition_zh());
        share->setRotation(options.rotation);
    } else {
        LabelExt* figure =
            addLabel(std::to_string(percentage) + "%", getLabelFontSize_1(), Typeface::Latin, getLabelPosition_1());
        LabelExt* word =
            addLabel(gameText("SpecialOffer.off"), getLabelFontSize_2(), Typeface::Balanced, getLabelPosition_2());
        // The marks of the word, as the hook of a Vietnamese Ả, reach out of its line: upright, the figure lifts
        // clear of them.
        liftClearOf(*figure, *word, units(kInkClearance));
        // Turned only after the lift, which compares the two texts while they are upright.
        figure->setRotation(options.rotation);
        word->setRotation(options.rotation);
    }
    lettering->keepOnFace();
    return true;
}

void DiscountNode::keepWithin(const Node& room, const Rect& box) {
    lettering_->keepWithin(room, box);
}

Node* DiscountNode::createBackgroundNode() {
    if (options_.backgroundFrameName.empty()) {
        setContentSize(units(options_.backgroundSize));
        // The lettering then covers this node itself, whose size was just set from the options.
        return this;
    }
    // Set in the middle, which it grows about where its face would shrink the words under the size that reads.
    SpriteExt* background = SpriteExt::create(options_.backgroundFrameName);
    background->setCascadeOpacity(true);
    // The node takes the picture's size, so positions given for the texts mean the same spot on
    // both.
    setContentSize(background->getContentSize());
    return place(background, this);
}

Vec2 DiscountNode::getLabelPosition_1() const {
    return units(options_.position1);
}

Vec2 DiscountNode::getLabelPosition_2() const {
    return units(options_.position2);
}

Vec2 DiscountNode::getLabelPosition_zh() const {
    // The centre follows from the content size, so this holds only once `createBackgroundNode` has
    // set it.
    return options_.positionZh == Vec2() ? center() : units(options_.positionZh);
}

}  // namespace plumvale
