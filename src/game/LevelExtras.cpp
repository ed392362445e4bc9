/*
 * Hands out the one set of event makers and, through its banner maker, puts a mission banner on a
 * screen and starts it.
 */
#include "game/LevelExtras.h"

namespace plumvale {

LevelExtras& LevelExtras::shared() {
    static LevelExtras extras;
    return extras;
}

void showMissionBanner(Node* screen, Mission* mission, float scale) {
    // The tag is the only record that a banner is up, so a banner added under another tag would
    // not hold back a second one.
    if (!mission || screen->getChildByTag(kMissionBannerTag)) return;
    if (MissionBannerBase* banner = LevelExtras::shared().missionBanner(mission, scale)) {
        screen->addChild(banner, kMissionBannerZ, kMissionBannerTag);
        banner->showAction();
    }
}

}  // namespace plumvale
