#include "hub/buttons/MainMenuItem.h"

#include "hub/buttons/MapItemTimerLabel.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr std::string_view kTickKey = "countdown";
constexpr float kVideoCheckSeconds = 5;
constexpr float kRestingScale = 0.9f;
/// In units.
constexpr float kLabelWidth = 220;
constexpr float kTitleY = 72;

constexpr LabelStyle kButtonTitleStyle{.size = {65, {{lang::Cjk | lang::Hi, 60}, {lang::Th, 70}}},
                                       .color = {185, 80, 49},
                                       .fitWidth = kLabelWidth,
                                       .letterSpacing = -0.5f};

}  // namespace

MainMenuItem::MainMenuItem() : VideoReminderItem(kVideoCheckSeconds) {
    setOriginalScale(kRestingScale);
    listen(kCustomEvent_UpdatedLanguage, [this] { listenUpdatedLanguage(); });
}

Vec2 MainMenuItem::getTitleLabelPosition() const {
    return {width() / 2, units(kTitleY)};
}

// The title

void MainMenuItem::showTitleLabel(const std::string& key) {
    if (!titleLabel_) {
        // In points, as the label's own raise is.
        const float lift =
            perLanguage(1.f, {{lang::Zh, 0.5f}, {lang::Zht | lang::Ja | lang::Vi | lang::Th, 0}, {lang::Hi, -2}});
        titleLabel_ = place(makeText({}, kButtonTitleStyle), this, getTitleLabelPosition() + Vec2(0, lift));
    }
    titleLabel_->setVisible(true);
    titleKey_ = key;
    titleLabel_->setString(gameText(key));
}

void MainMenuItem::hiddenTitleLabel() {
    if (titleLabel_) titleLabel_->setVisible(false);
}

// The countdown

void MainMenuItem::initTimerLabel() {
    if (timeLabel_) return timeLabel_->setVisible(true);
    timeLabel_ = place(MapItemTimerLabel::create(), this, getTitleLabelPosition());
    timeLabel_->setPerfectWidth(units(kLabelWidth));
}

void MainMenuItem::showTimeLabel() {
    initTimerLabel();
    const int seconds = getRemainSeconds();
    timeLabel_->updateTimerLabel(seconds);
    if (seconds >= 1) startTicking();
}

void MainMenuItem::hiddenTimeLabel() {
    if (timeLabel_) timeLabel_->setVisible(false);
    stopTicking();
}

void MainMenuItem::startTicking() {
    // A new schedule replaces the running one.
    schedule(kTickKey, 1, [this] { updateTime(1); });
}

void MainMenuItem::stopTicking() {
    unschedule(kTickKey);
}

void MainMenuItem::updateTime(float) {
    const int seconds = getRemainSeconds();
    if (timeLabel_) timeLabel_->updateTimerLabel(seconds);
    if (seconds > 0) return;
    stopTicking();
    updateMenuItem();
    if (timeFinishedCallback) timeFinishedCallback();
}

void MainMenuItem::listenUpdatedLanguage() {
    // Labels keep the font that they were made with, so they are made anew.
    if (titleLabel_ && !titleKey_.empty()) {
        const bool wasShown = titleLabel_->isVisible();
        removeChild(std::exchange(titleLabel_, nullptr));
        if (wasShown) showTitleLabel(titleKey_);
    }
    if (timeLabel_) {
        const bool wasShown = timeLabel_->isVisible();
        removeChild(std::exchange(timeLabel_, nullptr));
        if (wasShown) {
            stopTicking();
            showTimeLabel();
        }
    }
}

// The video badge

void MainMenuItem::drawVideoReminder(bool shown) {
    VideoReminderItem::drawVideoReminder(shown);
    setRepeatRemindAction(shown);
}

void MainMenuItem::showClaimsWaiting(int waiting) {
    if (waiting >= 1) {
        showReminder(waiting);
    } else {
        hiddenReminder();
    }
    setRepeatRemindAction(waiting > 0);
    showTimeLabel();
}

}  // namespace plumvale
