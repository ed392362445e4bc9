#include "ui/widgets/DiscountNode.h"

#include "ui/Kit.h"
#include "ui/layout/InkBox.h"

namespace plumvale {

DiscountNode* DiscountNode::create(int percentage) {
    // Thai says "off" first.
    return create(percentage, lang::Th.isCurrent() ? DiscountOptions{.position1 = {145, 110}, .position2 = {120, 180}}
                                                   : DiscountOptions{});
}

bool DiscountNode::init(int percentage, const DiscountOptions& options) {
    options_ = options;
    setCascadeOpacity(true);
    createBackgroundNode();

    const LabelStyle style{
        .color = options.textColor,
        .outline = {options.outlineColor, static_cast<float>(std::max(0, options.outlineWidth))},
        .shadow = {options.shadowOffset == Vec2() ? color::kClear : options.shadowColor, options.shadowOffset.x,
                   options.shadowOffset.y},
        .fitWidth = static_cast<float>(options.maxWidth),
    };
    const auto addLabel = [&](const std::string& text, int size, Typeface typeface, Vec2 position) {
        return place(makeText(text, style.sized(size).inFace(typeface)), this, position);
    };
    if (lang::Chinese.isCurrent()) {
        const int tenthsToPay = (100 - percentage) / 10;
        word_ = addLabel(gameText("SpecialOffer.off", tenthsToPay),
                         options.fontSizeZh ? options.fontSizeZh : getLabelFontSize_1(), Typeface::Balanced,
                         getLabelPosition_zh());
    } else {
        LabelExt* figure =
            addLabel(std::to_string(percentage) + "%", getLabelFontSize_1(), Typeface::Latin, getLabelPosition_1());
        word_ = addLabel(gameText("SpecialOffer.off"), getLabelFontSize_2(), Typeface::Balanced, getLabelPosition_2());
        // The marks of the word, as the hook of a Vietnamese Ả, reach out of its line: upright, the figure lifts
        // clear of them.
        liftClearOf(*figure, *word_, units(kInkGap));
        figure->setRotation(options.rotation);
    }
    word_->setRotation(options.rotation);
    return true;
}

float DiscountNode::getWordFontSize() const {
    return inUnits(word_->getFontSize() * word_->getScale());
}

void DiscountNode::createBackgroundNode() {
    if (options_.backgroundFrameName.empty()) return setContentSize(units(options_.backgroundSize));
    setContentSize(place(options_.backgroundFrameName, this, {0, 0}, anchor::kBottomLeft)->getContentSize());
}

Vec2 DiscountNode::getLabelPosition_1() const {
    return units(options_.position1);
}

Vec2 DiscountNode::getLabelPosition_2() const {
    return units(options_.position2);
}

Vec2 DiscountNode::getLabelPosition_zh() const {
    return options_.positionZh == Vec2() ? center() : units(options_.positionZh);
}

}  // namespace plumvale
