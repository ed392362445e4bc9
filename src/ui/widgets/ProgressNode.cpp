/*
 * Draws progress as a stretched bar, an uncovered bar, a count in digits, or any mix of them that
 * the options name. Both updates end in `moveTo`, which either shows the target at once or runs a
 * tween whose frames pass through `onProgressChanged`. All drawing happens in `show`, which skips
 * the parts that were not made. The total is kept from the last update by count, and updates by
 * fraction work their count out from it.
 */
#include "ui/widgets/ProgressNode.h"

#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/pictures/ProgressTimerExt.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

constexpr int kProgressActionTag = 100;
constexpr float kWholeBarSeconds = 0.6f;
constexpr float kShortestSeconds = 0.2f;

// The cast drops the remainder, so a product that falls a hair under a whole number loses one.
int shareOf(int total, float fraction) {
    return static_cast<int>(total * fraction);
}

}  // namespace

bool ProgressNode::init(const ProgressOptions& options) {
    options_ = options;
    setCascadeOpacity(true);
    setContentSize(units(options.size));
    if (!options.bgFrameName.empty()) {
        auto* track = Scale9SpriteExt::createStretched(options.bgFrameName, unitSize(options.width, 0));
        setContentSize(track->getContentSize());
        place(track, this);
    }

    // Half a bar left of the middle and anchored at its left end, so the bar grows rightwards and
    // is centred when full.
    const Spot barStart{kMid - options.barWidth / 2.f, kMid};
    if (!options.barFrameName.empty()) {
        // Made without a length, which it gets from `show`.
        bar_ = place(Scale9SpriteExt::createStretched(options.barFrameName, {}), this, barStart, anchor::kLeft);
    }
    if (!options.timerFrameName.empty()) {
        timer_ =
            place(ProgressTimerExt::create(SpriteExt::create(options.timerFrameName)), this, barStart, anchor::kLeft);
        timer_->setBar();
    }
    if (!options.labelPrefix.empty()) {
        label_ = place(VTLabelSpriteFrame::create({}, options.labelPrefix), this);
        label_->setPerfectWidth(units(options.labelPerfectWidth));
    }
    return true;
}

float ProgressNode::updateProgress(int current, int total, bool animated) {
    // Leaves before the division below and before the stored total is touched.
    if (total == 0) return 0;
    total_ = total;
    // The count ends on the value itself: worked back from the fraction, 13 of 22 would come out as 12.
    const int finalValue = animated ? std::max(0, std::min(current, total)) : current;
    return moveTo(std::clamp(static_cast<float>(current) / total, 0.f, 1.f), finalValue, animated);
}

float ProgressNode::updateProgress(float fraction, bool animated) {
    // Needs a total from an earlier update by count; until then the digits read 0/0.
    return moveTo(fraction, shareOf(total_, fraction), animated);
}

float ProgressNode::moveTo(float fraction, int finalValue, bool animated) {
    // A run still under way must end first, or its frames and its closing call would draw over the
    // new value.
    stopActionByTag(kProgressActionTag);
    const float from = std::exchange(progress_, fraction);
    if (!animated) {
        show(fraction, finalValue);
        return 0;
    }

    // Time follows the distance: from 0 to 0.5 takes 0.3 seconds, while 0 to 0.1 would take 0.06
    // and is held at 0.2.
    const float seconds = std::max(std::abs(fraction - from) * kWholeBarSeconds, kShortestSeconds);
    run(act::sequence(
            act::sineInOut(act::tween(seconds, from, fraction, [this](float now) { onProgressChanged(now); })),
            act::call([this, fraction, finalValue] { show(fraction, finalValue); })),
        kProgressActionTag);
    return seconds;
}

void ProgressNode::onProgressChanged(float fraction) {
    // A hair more, or a bar that sets out from 13 of 22 would first flicker to 12.
    show(fraction, shareOf(total_, fraction + 1e-6f));
}

void ProgressNode::show(float fraction, int value) {
    if (label_) label_->setString(std::to_string(value) + "/" + std::to_string(total_));
    if (timer_) timer_->setPercentage(fraction * 100);
    if (bar_) {
        // With a width of 200 and a minimum of 10, a fraction of 0.01 gives 10 and not 2, while
        // zero still leaves no bar at all.
        const float length = fraction > 0 ? std::max<float>(options_.barWidth * fraction, options_.barMinWidth) : 0;
        bar_->setContentSize({units(length), bar_->height()});
    }
}

}  // namespace plumvale
