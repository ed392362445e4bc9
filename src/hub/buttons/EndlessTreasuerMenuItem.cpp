/*
 * Shows a running countdown on the button from the moment it is made. The inherited showTimeLabel
 * calls initTimerLabel for the label, then fills in the seconds and ticks once a second while at
 * least 1 remains.
 */
#include "hub/buttons/EndlessTreasuerMenuItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/sales/EndlessTreasureData.h"
#include "ui/Kit.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {
namespace {

constexpr float kTimerY = 60;
constexpr TimerOptions kTimerOptions{.fontSize = kButtonTimerSize,
                                     .textColor = {252, 237, 255},
                                     .outlineColor = {117, 19, 216},
                                     .outlineSize = 2,
                                     .perfectWidth = units(220),
                                     .offsetY1 = 1,
                                     .offsetY2 = 1};

}  // namespace

bool EndlessTreasuerMenuItem::initMenuItem() {
    if (!initWithImage(SpriteExt::createWithSpriteFrameName("MainMenuLayer/Button/button_endlessTreasure.png"),
                       nullptr)) {
        return false;
    }
    // Must follow initWithImage, because the inherited code looks at the button's picture to
    // decide whether to lay a plate under the text.
    showTimeLabel();
    return true;
}

void EndlessTreasuerMenuItem::initTimerLabel() {
    // A change of language drops the old label and clears the pointer, so this can build it more
    // than once.
    if (timeLabel_) return timeLabel_->setVisible(true);
    timeLabel_ = place(TimerLabel::create(kTimerOptions), this, {kMid, kTimerY});
}

int EndlessTreasuerMenuItem::getRemainSeconds() const {
    return DataManager::currentUser()->getEndlessTreasureData()->getRemainSeconds();
}

}  // namespace plumvale
