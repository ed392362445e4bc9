// A gift of the unlimited levels: the avatar walks to its box, which opens over the whole screen.

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "hub/map/ProfileNode.h"
#include "hub/unlimited/UnlimitedLevelsLayer.h"
#include "liveops/modes/UnlimitedLevelsCfg.h"
#include "liveops/modes/UnlimitedLevelsData.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

// The third gift ends the edition: it has its own box skin, lets no restart follow and leads back
// to the main screen.
constexpr int kLastGift = 3;
/// In units, over the box.
constexpr float kProfileOverBox = 215, kProfileOverStone = 225;
constexpr float kWalkSeconds = 0.5f, kPauseSeconds = 0.3f;
constexpr float kLeaveSeconds = 0.5f;

}  // namespace

// Walks the avatar from the stone just won to the box, then opens the gift. Without an avatar or a
// box there is no walk, and the gift opens at once.
void UnlimitedLevelsLayer::showClaimRewardAction(int gift) {
    hideRewardTip();
    MenuItemSpriteExt* box = getGiftMenuItem(gift);
    if (!profileNode_ || !box) return showTreasureOpenAnimation(gift);
    // The gift comes due once the current level has moved on, so the won stone is one back: with
    // level 6 current, the avatar starts over stone 5.
    if (UnlimitedLevelMenuItem* won = getLevelMenuItem(data().getCurrentLevelID() - 1)) {
        profileNode_->setPosition(won->getPosition() + units(0, kProfileOverStone));
    }
    profileNode_->stopAllActions();
    profileNode_->run(act::sequence(act::moveTo(kWalkSeconds, box->getPosition() + units(0, kProfileOverBox)),
                                    act::delay(kPauseSeconds),
                                    act::call([this, gift] { showTreasureOpenAnimation(gift); })));
}

void UnlimitedLevelsLayer::showTreasureOpenAnimation(int gift) {
    // Without its box the gift still opens: the rewards then come at once.
    UISpineAnimation* spine = UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::UnlimitedReward);
    // The spine stands on another layer than the map, so the box's centre is converted to world
    // coordinates.
    if (spine) {
        spine->setSkin(gift == kLastGift ? "Box_2" : "Box_1");
        if (MenuItemSpriteExt* box = getGiftMenuItem(gift)) {
            spine->setPosition(box->toWorld(box->getContentSize().center()));
        }
    }
    const RewardList& rewards = DataConfig::shareInstance()->getUnlimitedLevelsReward()->getRewards(gift);
    ClaimRewardsLayer* presentation = ClaimRewardsLayer::create(rewards, spine);
    // The gift is booked when the rewards are claimed, not when the box opens; until then
    // getDueGift can still report it.
    presentation->claimCallback = [this, gift](MenuItem*) { claimGift(gift); };
    const bool last = gift == kLastGift;
    if (!openAlert(presentation,
                   {.restart = last ? HubAlertOptions::Restart::Never : HubAlertOptions::Restart::Always})) {
        // An alert that did not open will not be dismissed either, so there is no callback to
        // extend.
        return;
    }
    if (!last) return;
    // The edition is over: back to the main screen.
    const auto dismissed = presentation->didDismissCallback;
    // The callback set so far is kept and runs first; then the screen is locked so that no tap
    // gets in during the half second before it leaves.
    presentation->didDismissCallback = [this, dismissed](AlertBoard* alert) {
        dismissed(alert);
        disableLayer();
        run(act::after(kLeaveSeconds, [this] { replaceMainMenuScene(); }));
    };
}

void UnlimitedLevelsLayer::claimGift(int gift) {
    data().claimReward(gift);
    // The last box keeps its picture, just as giftFrame gives it the same one whether claimed or
    // not.
    if (MenuItemSpriteExt* box = getGiftMenuItem(gift); box && gift != kLastGift) {
        box->setNormalImage(SpriteExt::create("UnlimitedLevelLayer/giftBoxOpened.png"));
    }
}

}  // namespace plumvale
