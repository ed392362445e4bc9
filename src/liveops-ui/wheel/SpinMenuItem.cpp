/*
 * Switches one button between three looks by swapping its icon frame, rebuilding its title in a
 * fitting font and setting whether it can be tapped. The show methods share one order: icon, font
 * choice, new label, text, then the enabled state and the bounce. localizedTitle_ carries the font
 * choice into createTitleLabel, so it is set before that call.
 */
#include "liveops-ui/wheel/SpinMenuItem.h"

#include "ui/Kit.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr char kWatchIcon[] = "VideoSpinAlert/videoIcon_1.png";
constexpr char kWatchDisabledIcon[] = "VideoSpinAlert/videoIcon_2.png";
constexpr char kCoolDownIcon[] = "VideoSpinAlert/cd.png";
constexpr char kLoadingIcon[] = "VideoSpinAlert/loading.png";
constexpr float kLoadingTurnSeconds = 2;

// In units.
constexpr float kIconX = 170;
/// The title keeps between the icon and the button's round end, where a long word would look squeezed.
constexpr float kTitleX = 490;
constexpr float kTitleWidth = 440;
constexpr LabelStyle kLocalizedTitle{.size = {130, {{Cjk | Vi, 120}}}, .fitWidth = kTitleWidth};
constexpr PerLanguage kLocalizedLift{15, {{Cjk | Vi, 25}, {Hi, 15}}};
constexpr LabelStyle kClockTitle{.size = 140, .typeface = Typeface::Latin, .fitWidth = kTitleWidth};
constexpr float kClockLift = 10;

constexpr LabelStyle kEnabledInk{.outline = {kGreenItemTitleShadowColor, 4},
                                 .shadow = {kGreenItemTitleShadowColor, 0, -4}};

}  // namespace

Node* SpinMenuItem::getNormalSprite() {
    return SpriteExt::create("VideoSpinAlert/buttonBg-1.png");
}

Node* SpinMenuItem::getSelectedSprite() {
    return SpriteExt::create("VideoSpinAlert/buttonBg-2.png");
}

void SpinMenuItem::createTitleLabel() {
    if (!icon_) icon_ = place(SpriteExt::create(kWatchIcon), this, {kIconX, kMid}, 1);
    // The typeface and fit are given when a label is made, so going from words to clock takes a
    // new one. It starts empty; the caller writes its text.
    if (titleLabel_) removeChild(titleLabel_);
    const float lift = localizedTitle_ ? kLocalizedLift.current() : kClockLift;
    titleLabel_ = place(makeText({}, localizedTitle_ ? kLocalizedTitle : kClockTitle), this, {kTitleX, kMid + lift}, 1);
    setTitleEnabled(isEnabled());
}

void SpinMenuItem::setTitleEnabled(bool enabled) {
    inkTitle(titleLabel_, enabled ? kEnabledInk : kDisabledButtonStyle, true);
}

void SpinMenuItem::showIcon(const std::string& frame) {
    // Ends the endless turn of the loading icon and sets it upright, or the next frame would go on
    // turning or stay tilted.
    icon_->stopAllActions();
    icon_->setRotation(0);
    icon_->setSpriteFrame(frame);
}

void SpinMenuItem::showVideoStatus(bool enabled) {
    showIcon(enabled ? kWatchIcon : kWatchDisabledIcon);
    localizedTitle_ = true;
    createTitleLabel();
    updateTitle(gameText("Common.Watch"));
    setEnabled(enabled);
    setRepeatBonuceAction(enabled);
}

void SpinMenuItem::showCDStatus() {
    showIcon(kCoolDownIcon);
    localizedTitle_ = false;
    // Carried over the rebuild, since createTitleLabel leaves the new label empty.
    const std::string clock = titleLabel_ ? titleLabel_->getString() : std::string();
    createTitleLabel();
    titleLabel_->setString(clock);
    setEnabled(false);
    setRepeatBonuceAction(false);
}

void SpinMenuItem::showLoadingStatus() {
    showIcon(kLoadingIcon);
    icon_->run(act::forever(act::rotateBy(kLoadingTurnSeconds, 360)));
    localizedTitle_ = true;
    createTitleLabel();
    updateTitle(gameText("Common.Loading"));
    setEnabled(false);
    setRepeatBonuceAction(false);
}

}  // namespace plumvale
