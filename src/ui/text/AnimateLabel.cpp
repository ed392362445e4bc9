/*
 * Counts a number label up over time, and writes a running number into a plain label through an
 * action. A count starts in updateLabelNumber, which fixes both ends and schedules updateNumber;
 * its ticks move shown_ forward, and updateLabel turns that into text for the inner label, digit
 * pictures or font. Text given to setString leaves shown_ alone, so a count starts from the last
 * number set by counting or by updateLabelNumber, at first 0.
 */
#include "ui/text/AnimateLabel.h"

#include <limits>

#include "engine/action/Easing.h"
#include "engine/scene/Stage.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/layout/Fitting.h"
#include "ui/text/CommonUtil.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr std::string_view kCountTimer = "count";

}  // namespace

AnimateLabel* AnimateLabel::createWithSpriteFrame(const std::string& text, const std::string& framePrefix) {
    auto* label = make<AnimateLabel>();
    label->initWithSpriteFrame(text, framePrefix);
    return label;
}

AnimateLabel* AnimateLabel::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    auto* label = make<AnimateLabel>();
    label->initWithTTF(text, fontFile, fontSize);
    return label;
}

bool AnimateLabel::initWithSpriteFrame(const std::string& text, const std::string& framePrefix) {
    digits_ = VTLabelSpriteFrame::create(text, framePrefix);
    return adopt(digits_, text);
}

bool AnimateLabel::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    label_ = LabelExt::createWithTTF(text, fontFile, fontSize);
    return adopt(label_, text);
}

bool AnimateLabel::adopt(Node* inner, const std::string& text) {
    setCascadeOpacity(true);
    if (inner) inner->setAnchorPoint(anchor::kBottomLeft);
    addChild(inner);
    setString(text);
    return true;
}

void AnimateLabel::updateLabelNumber(int value, bool animated) {
    from_ = shown_;
    to_ = std::max(value, 0);
    // A count cut short here does not report: the callback runs only from updateNumber, on
    // reaching the value, and not when a value shows at once.
    unschedule(kCountTimer);
    if (!animated || to_ <= from_) {
        shown_ = to_;
        return updateLabel();
    }
    elapsed_ = 0;
    lastEased_ = 0;
    // The scheduled call is told no time, so each call counts as one interval, or as one engine
    // step if the interval is shorter.
    const float tick = std::max<float>(updateInterval_, Stage::kStepSeconds);
    schedule(kCountTimer, updateInterval_, [this, tick] { updateNumber(tick); });
}

void AnimateLabel::updateNumber(float seconds) {
    elapsed_ += seconds;
    // The lower bound avoids a division by zero; a count with no duration ends on its first tick.
    const float t = std::clamp(elapsed_ / std::max(duration_, std::numeric_limits<float>::epsilon()), 0.f, 1.f);
    const float eased = ease(t);
    // The step is the eased share gained since the last tick: from 100 to 300, going from 0.25 to
    // 0.375 adds 25. It is at least 1, so a count from 0 to 5 takes five ticks at most, however
    // long the duration. Fractions are cut off, and the last tick makes up for them by jumping to
    // the end value.
    const double step = std::max(1.0, static_cast<double>(eased - std::exchange(lastEased_, eased)) * (to_ - from_));
    const bool isDone = elapsed_ >= duration_ || shown_ + step >= to_;
    shown_ = isDone ? to_ : shown_ + static_cast<int>(step);
    updateLabel();
    if (!isDone) return;
    // The timer goes first, because the callback may start a new count under the same key.
    unschedule(kCountTimer);
    numberUpdatedCallback(this);
}

float AnimateLabel::ease(float t) const {
    switch (animateType_) {
        case AnimateType::EaseIn: return easing::powerIn(t, easeRate_);
        case AnimateType::EaseOut: return easing::powerOut(t, easeRate_);
        case AnimateType::EaseInOut: return easing::powerInOut(t, easeRate_);
        case AnimateType::ExponentialIn: return easing::exponentialIn(t);
        case AnimateType::ExponentialOut: return easing::exponentialOut(t);
        case AnimateType::ExponentialInOut: return easing::exponentialInOut(t);
        case AnimateType::SineIn: return easing::sineIn(t);
        case AnimateType::SineOut: return easing::sineOut(t);
        case AnimateType::SineInOut: return easing::sineInOut(t);
        case AnimateType::Linear: break;
    }
    return t;
}

void AnimateLabel::updateLabel() {
    const std::string text = numberFormatting_ ? CommonUtil::numberFormatting(shown_) : std::to_string(shown_);
    if (text != text_) setString(text);
}

void AnimateLabel::setString(const std::string& text) {
    text_ = text;
    if (digits_) digits_->setString(text);
    if (label_) label_->setString(text);
    setContentSize(digits_ ? digits_->getContentSize() : label_ ? label_->getContentSize() : Size());
    // New text has a new width, so the scale is worked out again.
    setPerfectWidth(perfectWidth_);
}

void AnimateLabel::setPerfectWidth(float limit) {
    perfectWidth_ = limit;
    if (limit <= 0) return;
    // A number in a font runs over its width rather than shrink under the smallest size that reads.
    const float size = label_ ? label_->getFontSize() * label_->getScale() : 0;
    const float least = leastLegibleScale(size, 1, 1);
    setScale(std::max(shrinkFactor(width(), limit), least));
}

void AnimateLabel::setCharacterOffset(Vec2 offset) {
    if (!digits_) return;
    digits_->setCharacterOffset(offset);
    // Setting the same text again refreshes the size and scale after the digits have moved.
    setString(text_);
}

void LabelAction::onUpdate(float progress) {
    // The difference is taken as a double, since two distant ints could overflow, and the end
    // value is written exactly, free of rounding.
    const int value = progress >= 1 ? to_ : static_cast<int>(from_ + (static_cast<double>(to_) - from_) * progress);
    const std::string text = std::to_string(value) + suffix_;
    if (auto* label = dynamic_cast<Label*>(target())) label->setString(text);
    if (auto* digits = dynamic_cast<VTLabelSpriteFrame*>(target())) digits->setString(text);
}

}  // namespace plumvale
