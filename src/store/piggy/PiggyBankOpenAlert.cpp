/*
 * Runs the breaking of the pig as a chain in which each step sets up the next. Once the dialog is
 * shown the pig appears, a timer arms the touch, a tap breaks the pig, another timer brings the
 * claim button, and claiming pays and closes. The coins stay in the bank's data until the claim,
 * so the texts and the payment read the same `getCoinsToOpen`.
 */
#include "store/piggy/PiggyBankOpenAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "store/piggy/PiggyBankParts.h"
#include "ui/Widgets.h"
#include "ui/rewards/RewardStage.h"

namespace plumvale {
namespace {

constexpr int kPigZOrder = 20;
constexpr float kArmedAfter = 1.2f;
constexpr float kCoinsShownAfter = 1;
constexpr float kClaimableAfter = 1.5f;
/// How long the dialog stays while the coins fly to the opener's counter.
constexpr float kFlightHeadStart = 0.5f;

}  // namespace

Node* PiggyBankOpenAlert::createBackgroundNode() {
    return Node::create(View::size());
}

void PiggyBankOpenAlert::showActionDone() {
    AlertBoard::showActionDone();
    showOpenPiggyBank();
}

void PiggyBankOpenAlert::showOpenPiggyBank() {
    if (Node* shine = place(loopSpine(UISpineFileID::PiggyBankOpenShine), this)) {
        shine->setScale(0.8f);
        NodeUtil::runShowAction(shine, 0.2f);
    }
    piggyAnimation_ = place(makePig(UISpineFileID::PiggyBankOpen, "Show"), this, kCentered, kPigZOrder);

    promptLabel_ = place(makeLabel("PiggyBank.info_7", kPiggyInfoStyle.wrapped(1250)), this, {kMid, kMid - 650});
    NodeUtil::runShowAction(promptLabel_, 0.5f);
    // Taps in the first 1.2 seconds do nothing, which leaves the pig time to appear.
    run(act::after(kArmedAfter, [this] { piggyBankDidShow(); }));
}

bool PiggyBankOpenAlert::onTouchBegan(Touch&) {
    // Reads and clears the flag in one step, so a second tap cannot break the pig again and add a
    // second claim button.
    if (std::exchange(touchArmed_, false)) breakPiggyBank();
    return true;
}

void PiggyBankOpenAlert::breakPiggyBank() {
    if (piggyAnimation_) piggyAnimation_->setAnimation("Open", false);
    shrinkAway(std::exchange(promptLabel_, nullptr), 0.3f);

    NodeUtil::runShowAction(place(makeRewardTitle(), this, {kMid, kMid + 900}), kCoinsShownAfter);
    Node* bubble = makeCoinsBubble(piggyBank()->getCoinsToOpen());
    NodeUtil::runShowAction(place(bubble, this, {kMid, kMid + 500}), kCoinsShownAfter);
    run(act::after(kClaimableAfter, [this] { showClaimMenuItem(); }));
}

void PiggyBankOpenAlert::showClaimMenuItem() {
    Node* info = makeLabel("PiggyBank.info_8", kPiggyInfoStyle.sized(80).wrapped(1150), piggyBank()->getCoinsToOpen());
    NodeUtil::runShowAction(place(info, this, {kMid, kMid - 560}));

    claimMenuItem_ =
        place(makeGreenButton("Common.Claim", [this] { claimMenuItemAction(); }), menu_, {kMid, kMid - 900});
    popInButton(claimMenuItem_, 0.1f);
    // The button is placed while it still pops in, so the menu takes no taps for half a second.
    menu_->setEnabled(false);
    run(act::after(0.5f, [this] { menu_->setEnabled(true); }));
}

void PiggyBankOpenAlert::claimMenuItemAction() {
    // Comes first, so that a second tap cannot pay the coins twice while the dialog fades.
    setEnabled(false);
    claimMenuItem_->resetScale();

    // The amount is read before `didClaimRewards` tells the bank that it has been paid out. Both
    // saves follow the payment and that call, so neither is stored without the other.
    Reward* coins = Reward::create(RewardType::Coins, piggyBank()->getCoinsToOpen());
    DataManager::currentUser()->claimReward(coins, TACoinBonus::PiggyBank, false);
    piggyBank()->didClaimRewards();
    DataManager::saveUserData();
    DataManager::saveAppData();

    // `collectRewardCallback` is optional. With it the dialog stays for another 0.5 seconds;
    // without it the fade begins with no delay.
    if (collectRewardCallback) collectRewardCallback(toWorld(center()), coins);
    run(act::after(collectRewardCallback ? kFlightHeadStart : 0, [this] { fadeAway(); }));
}

}  // namespace plumvale
