/*
 * Sells spins of an eight-segment wheel and pays out what comes to the top. The buy button starts
 * the purchase, didPurchaseCompleted turns a successful one into a spin, and the wheel draws among
 * the segments that acceptsSegment takes. spinActionDone shows the winnings in a claim layer,
 * whose callback credits them, saves and then lets go of the transaction. The dialog is disabled
 * while the wheel turns, and stays open afterwards for another purchase.
 */
#include "liveops-ui/wheel/PaidSpinAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops-ui/wheel/LuckyWheel.h"
#include "platform/purchases/IAPProductCfg.h"
#include "store/Purchase.h"
#include "ui-lib/text/VTLocalizedFile.h"
#include "ui/Widgets.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/rewards/RewardNode.h"
#include "ui/tips/TipNode.h"

namespace plumvale {
namespace {

// The price, the purchase and the check in isCanHandleProduct all go by this one product.
constexpr IAPProductID kPaidSpinProduct = IAPProductID::PiggyBank1;

struct SegmentReward {
    RewardType type;
    int count;
};

/// Segments 1 to 7; segment 0 is the jackpot.
constexpr SegmentReward kSegmentRewards[] = {
    {RewardType::Life, 3}, {RewardType::Booster4, 1}, {RewardType::Booster5, 5},      {RewardType::Booster6, 1},
    {RewardType::Life, 1}, {RewardType::Coins, 1000}, {RewardType::MergeEnergy, 200},
};
constexpr SegmentReward kJackpot[] = {{RewardType::Coins, 10000}, {RewardType::Life, 2}};
// The jackpot takes segment 0 and has no row in kSegmentRewards, so the row for any other segment
// is segment - 1: segment 6 reads row 5, the 1000 coins.
constexpr int kJackpotSegment = 0;

constexpr char kWheelFile[] = "Alert/PaidSpinAlert/PaidSpinAlertBg_1.webp";
constexpr char kFrameFile[] = "Alert/PaidSpinAlert/PaidSpinAlertBg_2.webp";

// In units, from the dialog's lower left corner.
constexpr float kWheelY = 1450;
constexpr float kFrameY = 1555;
constexpr float kPointerY = 1510;
constexpr float kRewardRadius = 485;
constexpr Size kJackpotButtonSize{300, 300};
constexpr float kLightRadius = 760;
constexpr float kLightCentreY = 780;
constexpr float kTitleY = 2260;
constexpr float kBuyY = 410;
constexpr float kBuyWidth = 760;
constexpr LabelStyle kTitle{.size = 110,
                            .color = {255, 253, 105},
                            .outline = {{160, 41, 0}, 5},
                            .shadow = {{160, 41, 0}, 0, -5},
                            .fitWidth = 900,
                            .arcRadius = 1000};

RewardList rewardsOf(std::span<const SegmentReward> rows) {
    RewardList rewards;
    for (const SegmentReward& row : rows) rewards.emplace_back(Reward::create(row.type, row.count));
    return rewards;
}

}  // namespace

PaidSpinAlert::PaidSpinAlert()
    : IAPAlert({.closeFile = "PaidSpinAlert/button_close.png", .closePosition = {1500, 2350}}),
      product_(findProduct(kPaidSpinProduct)) {}

// Takes a row of the table, not a segment. Outside the table it gives null, as for the jackpot,
// whose row would be -1.
Reward* PaidSpinAlert::testGetSpinReward(int index) {
    if (index < 0 || index >= std::ssize(kSegmentRewards)) return nullptr;
    return Reward::create(kSegmentRewards[index].type, kSegmentRewards[index].count);
}

RewardList PaidSpinAlert::testGetJackpotRewards() {
    return rewardsOf(kJackpot);
}

/// By the segment's reward: lives while they are unlimited, and the boosters that are still locked.
bool PaidSpinAlert::acceptsSegment(int segment) {
    // The jackpot is accepted in every case, so the draw has at least one segment to choose from.
    if (segment == kJackpotSegment) return true;
    Reward* reward = testGetSpinReward(segment - 1);
    if (!reward) return false;
    UserData* user = DataManager::currentUser();
    switch (reward->getType()) {
        // While lives are unlimited this rules out segments 1 and 5, the two that hold lives.
        case RewardType::Life: return !user->isUnlimitedLife();
        case RewardType::Booster1: return !user->isBoosterLocked(BoosterType::StripesAndBomb);
        case RewardType::Booster2: return !user->isBoosterLocked(BoosterType::Rainbow);
        case RewardType::Booster3: return !user->isBoosterLocked(BoosterType::DoubleButterfly);
        default: return true;
    }
}

Node* PaidSpinAlert::createBackgroundNode() {
    return makeGroup(1620, 2880);
}

bool PaidSpinAlert::createView() {
    IAPAlert::createView();
    setAnimationType(Animation::Top);
    createWheel();
    place(makeLabel("PaidSpin.title", kTitle), this, {kMid, kTitleY});
    buyButton_ =
        place(CommonIAPItem::createBig(withClick([this] { buyMenuItemAction(); }), kBuyWidth), menu_, {kMid, kBuyY});
    buyButton_->setRepeatBonuceAction(true);
    sells(buyButton_, product_);
    updateProductPrice();
    return true;
}

// Everything fixed to the disc comes last, since it needs the wheel; the frame, its lamps and the
// pointer don't turn and are placed without it.
void PaidSpinAlert::createWheel() {
    wheel_ = place(LuckyWheel::create(kWheelFile), this, {kMid, kWheelY});
    pictures_.add(kWheelFile);
    Node* frame = place(pictures_.show(kFrameFile), this, {kMid, kFrameY});
    if (frame) {
        // Lamps 1 to 6 stand from 67.5 to 292.5 degrees. The two left out, at 22.5 and 337.5,
        // would stand on either side of the top.
        initLightSprites(frame, {.frames = {"PaidSpinAlert/light_1.png", "PaidSpinAlert/light_2.png"},
                                 .first = 1,
                                 .last = 6,
                                 .radius = kLightRadius,
                                 .centre = Spot{kMid, kLightCentreY}.in(frame->getContentSize())});
    }
    place("PaidSpinAlert/pointer.png", this, {kMid, kPointerY});
    if (!wheel_) return;

    // A menu of its own inside the wheel, so that the jackpot button turns with the disc. It has
    // the wheel's size and its lower left corner, which lets a point from segmentPoint serve in it
    // unchanged.
    jackpotMenu_ = place(Menu::create(), wheel_, {0, 0}, anchor::kBottomLeft);
    jackpotMenu_->setContentSize(wheel_->getContentSize());
    jackpotButton_ =
        place(MenuItemSpriteExt::create(
                  VTLocalizedFile::sharedInstance()->getLocalizedFile("PaidSpinAlert/icon_jackpot.png", false),
                  [this] { jackpotMenuItemAction(); }, kJackpotButtonSize),
              jackpotMenu_, wheel_->segmentPoint(kJackpotSegment, kRewardRadius));
    // Starts at 1, because the button above already fills the jackpot's segment.
    for (int segment = 1; segment < kWheelSegmentCount; ++segment) {
        wheel_->placeOnSegment(segment, RewardNode::create(testGetSpinReward(segment - 1)), kRewardRadius);
    }
}

void PaidSpinAlert::showActionDone() {
    IAPAlert::showActionDone();
    // Looked up only once the entrance has played, so a spin that is still owed starts on a wheel
    // in full view.
    checkPendingTransaction();
}

void PaidSpinAlert::setEnabled(bool enabled) {
    IAPAlert::setEnabled(enabled);
    // The jackpot's menu hangs on the wheel and has to be switched along with the rest. It is null
    // before createWheel and when the wheel has no picture.
    if (jackpotMenu_) jackpotMenu_->setEnabled(enabled);
}

void PaidSpinAlert::onTouchEnded(Touch& touch) {
    IAPAlert::onTouchEnded(touch);
    jackpotTip_.hide();
}

// Buying

/// Only the wheel's own product: a purchase left pending of anything else is not a spin.
bool PaidSpinAlert::isCanHandleProduct(IAPProductCfg* cfg) {
    return cfg->getProductID() == kPaidSpinProduct;
}

void PaidSpinAlert::updateProductPrice() {
    // Does nothing when the product wasn't found or the button isn't made yet.
    if (buyButton_ && product_) buyButton_->updatePrice(priceOf(product_), "");
}

void PaidSpinAlert::buyMenuItemAction() {
    jackpotTip_.hide();
    if (product_) startPurchase(product_, TAPayScene::PaidSpin);
}

void PaidSpinAlert::didPendingPurchaseCompleted(IAPTransaction* transaction) {
    // A purchase left pending is completed through the same call as any other, with no payment
    // started here.
    completePurchase(transaction);
}

/// The wheel stays open for the next purchase.
void PaidSpinAlert::didPurchaseCompleted() {
    // A purchase that didn't succeed ends here, without a callback or a spin.
    if (!isPurchaseSuccess()) return;
    if (purchaseCompletedCallback) purchaseCompletedCallback(getPurchasedTransaction());
    runSpinAction();
}

// Spinning

void PaidSpinAlert::runSpinAction() {
    // Disabled before the wheel starts, so that no second purchase can begin during the spin.
    // spinActionDone enables the dialog again; when the wheel is missing or draws nothing, that
    // happens here at once.
    setEnabled(false);
    if (!wheel_ || !wheel_->spin(acceptsSegment, [this](int segment) { spinActionDone(segment); })) setEnabled(true);
}

// Called by the wheel once it rests. The jackpot yields its two rewards together, any other
// segment a single one.
void PaidSpinAlert::spinActionDone(int segment) {
    RewardList rewards =
        segment == kJackpotSegment ? testGetJackpotRewards() : RewardList{testGetSpinReward(segment - 1)};
    ClaimRewardsLayer* claim = ClaimRewardsLayer::create(rewards);
    if (claim) {
        // The list is captured by value, as the claim comes long after this function has returned.
        // Nothing is credited when the wheel stops, only when the player claims.
        claim->claimCallback = [this, rewards] {
            DataManager::currentUser()->claimRewards(rewards, TACoinBonus::Purchase, true);
            // Saved before the transaction is let go, so the purchase is still held until its
            // rewards have been written.
            DataManager::saveUserData();
            // The next purchase can be taken.
            setPurchasedTransaction(nullptr);
        };
        claim->collectRewardCallback = collectRewardCallback;
        claim->showInNode(this, true);
    }
    setEnabled(true);
}

// The jackpot's tip

void PaidSpinAlert::jackpotMenuItemAction() {
    // A second tap on the jackpot closes its tip instead of opening another.
    if (jackpotTip_.isShownOrGoing()) return jackpotTip_.hide();
    showJackpotRewardInfo();
}

void PaidSpinAlert::showJackpotRewardInfo() {
    if (jackpotTip_.get() || !jackpotButton_) return;
    TipNode* tip = TipNode::createWithRewards(testGetJackpotRewards(), {}, DirectionType::Down);
    // The button's place depends on how the wheel came to rest, so it is read in world space each
    // time the tip opens.
    jackpotTip_.show(tip, this, getLayerContainer()->toLocal(NodeUtil::convertToWorldSpace(jackpotButton_)));
}

}  // namespace plumvale
