/*
 * Holds what several counters share: icon shine, digit spacing, the conditions for the free-coins
 * video, and the reading and drawing of lives. `LifeStatus::current` takes a snapshot of the
 * user's lives, which a counter then draws with `showOnHeart` and its own time label.
 */
#include "ui/counters/CounterParts.h"

#include "app/DataManager.h"
#include "app/GameConstants.h"
#include "app/records/AppInfo.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/shaders/VTShine.h"

namespace plumvale {

void runIconShine(Node* icon) {
    icon->run(act::forever(act::sequence(VTShine::create(1.5f), act::delay(3))));
}

void spaceDigits(VTLabelSpriteFrame* digits, float overlap, float spaceWidth) {
    // The overlap is negated to pull the digits together: 2 becomes an offset of -2 units.
    digits->setCharacterOffset(units(-overlap, 0));
    digits->setSpaceCharacterWidth(units(spaceWidth));
}

bool isFreeCoinsVideoOffered() {
    return DataManager::currentUser()->getAdData()->isVideoActive(VideoAdType::FreeCoins) &&
           !DataManager::sharedAppInfo()->isANRUser();
}

bool canWatchFreeCoinsVideo() {
    return isFreeCoinsVideoOffered() &&
           DataManager::currentUser()->getAdData()->canWatchVideoAd(VideoAdType::FreeCoins);
}

LifeStatus LifeStatus::current() {
    UserData* user = DataManager::currentUser();
    // This comes first, so that the count and refill time read below are up to date.
    user->updateLifeRefillTime();
    LifeStatus status{user->getLifeCount(), user->isUnlimitedLife(), {}};
    const int missing = user->getMaxLifeCount() - status.lives;
    // Unlimited lives win over a running refill, so the time shown is then that of the unlimited
    // spell.
    if (status.isUnlimited) {
        status.secondsLeft = user->getUnlimitedLifeRemainSeconds();
    } else if (missing > 0) {
        // The saved time is when the last of them is back.
        const double nextLifeTime = user->getLifeRefillTime() - kLifeRefillTime * (missing - 1);
        // Say 3 of 5 lives are left and a life takes 1800 seconds. If the last is due in 3000
        // seconds, the next is due in 3000 - 1800 = 1200. A moment already past gives zero, not a
        // negative time.
        status.secondsLeft = std::max(0, wholeSeconds(nextLifeTime - deviceNow()));
    }
    return status;
}

void LifeStatus::showOnHeart(LabelExt* countLabel, Node* unlimitedIcon) const {
    countLabel->setString(std::to_string(lives));
    countLabel->setVisible(!isUnlimited);
    unlimitedIcon->setVisible(isUnlimited);
}

LabelExt* makeLifeCountLabel() {
    // The 5 is just a first text, which `showOnHeart` overwrites with the real count.
    return makeText("5", {.size = 110,
                          .typeface = Typeface::Latin,
                          .outline = {{188, 42, 17}, 4},
                          .shadow = {{212, 0, 0}, 4, -4},
                          .fitWidth = 170});
}

LabelExt* makeFullLabel(const PerLanguage& size, float fitWidth) {
    return makeLabel("Common.Full", kInfoStyle.sized(size).colored({185, 80, 49}).fitted(fitWidth));
}

}  // namespace plumvale
