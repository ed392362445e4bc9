/*
 * Shows the lives on a heart, with either a countdown or a "Full" label in the same place beside
 * it. Events for lives and language lead to `updateMenuItem`, which starts a one-second tick and
 * refreshes at once. Each refresh reads a new `LifeStatus` and picks the label to show; when there
 * is no time left to count, it stops the tick until the next event or call.
 */
#include "ui/counters/LifeStoreMenuItem.h"

#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/counters/CounterParts.h"

namespace plumvale {
namespace {

constexpr std::string_view kTickKey = "lives";
constexpr Spot kOnHeart{125, 118};
constexpr float kTextX = 430;
constexpr float kTextWidth = 390;

}  // namespace

bool LifeStoreMenuItem::init() {
    if (!initWithImage("Common/bg.png", nullptr)) return false;
    setCascadeOpacity(true);
    lifeIcon_ = place("Common/icon_life.png", this, {115, 86}, 1);
    runIconShine(lifeIcon_);
    countLabel_ = place(makeLifeCountLabel(), lifeIcon_, kOnHeart, 1);
    unlimitedIcon_ = place("Common/icon_unlimitedLives.png", lifeIcon_, kOnHeart, 1);
    addIcon_ = place("Common/button_buy.png", lifeIcon_, {195, 40});

    timeLabel_ = place(VTLabelSpriteFrame::create({}, "Common/Number/"), this, {kTextX, 85}, 1);
    timeLabel_->setPerfectWidth(units(kTextWidth));
    spaceDigits(timeLabel_, 2, 15);

    // The listeners and the first refresh come after the nodes, since a refresh uses them without
    // null checks.
    listen(kCustomEvent_UpdatedLifeCount, [this] { updateMenuItem(); });
    listen(kCustomEvent_UpdatedLanguage, [this] {
        // Clearing the pointer makes `showFullLabel` build a new label, with text, size and
        // position for the new language.
        removeChild(std::exchange(fullLabel_, nullptr));
        updateMenuItem();
    });
    updateMenuItem();
    return true;
}

void LifeStoreMenuItem::updateMenuItem() {
    // The tick is scheduled before the refresh, because the refresh may cancel it. The other way
    // round, a full counter would go on ticking.
    schedule(kTickKey, 1, [this] { updateLifeStoreMenuItem(); });
    updateLifeStoreMenuItem();
}

void LifeStoreMenuItem::updateLifeStoreMenuItem() {
    const LifeStatus status = LifeStatus::current();
    status.showOnHeart(countLabel_, unlimitedIcon_);
    // With full or unlimited lives, each refresh hides the plus sign, even if `showAddIconSprite`
    // was called before.
    if (status.isUnlimited || !status.secondsLeft) hiddenAddIconSprite();
    // This tests whether there is a time, not its value, so zero seconds still shows the
    // countdown. Unlimited lives take this branch too.
    if (status.secondsLeft) {
        hiddenFullLabel();
        showTimeLabel(*status.secondsLeft);
    } else {
        hiddenTimeLabel();
        showFullLabel();
        unschedule(kTickKey);
    }
}

void LifeStoreMenuItem::showTimeLabel(int seconds) {
    timeLabel_->setVisible(true);
    timeLabel_->setString(CommonUtil::secondsFormatting(seconds, true));
}

void LifeStoreMenuItem::hiddenTimeLabel() {
    timeLabel_->setVisible(false);
}

void LifeStoreMenuItem::showFullLabel() {
    using namespace lang;
    // Built only when first needed, and again after a change of language.
    if (!fullLabel_) {
        fullLabel_ = place(makeFullLabel({90, {{Cjk | Vi, 85}, {Th, 95}}}, kTextWidth), this,
                           {kTextX, perLanguage(92, {{Cjk | Vi, 88}, {Hi, 85}})}, 1);
    }
    fullLabel_->setVisible(true);
}

void LifeStoreMenuItem::hiddenFullLabel() {
    if (fullLabel_) fullLabel_->setVisible(false);
}

void LifeStoreMenuItem::showAddIconSprite() {
    addIcon_->setVisible(true);
}

void LifeStoreMenuItem::hiddenAddIconSprite() {
    addIcon_->setVisible(false);
}

Vec2 LifeStoreMenuItem::getLifeIconPosition(bool world) const {
    if (!lifeIcon_) return {};
    const Vec2 local = lifeIcon_->getPosition();
    return world ? lifeIcon_->getParent()->toWorld(local) : local;
}

}  // namespace plumvale
