/*
 * Shows a special offer's goods, discount, price and remaining time, and starts its purchase.
 * `create` settles which product is offered, and the alert holds on to it from then on. The steps
 * of `createView` each read what they need from that product, while the time comes from the
 * player's purchase data. The price label is kept, so that `updateProductPrice` can rewrite it
 * later.
 */
#include "store/offers/SpecialOfferAlert.h"

#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "engine/system/Random.h"
#include "store/Goods.h"
#include "store/Purchase.h"
#include "store/offers/SpecialOffer.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/effects/LoopedArmature.h"
#include "ui/layout/GridNode.h"
#include "ui/widgets/DiscountNode.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr GoodsArt kArt{"SpecialOfferAlert/"};
constexpr GameAnimationType kShine = GameAnimationType::SpecialOfferShine;
// Counts the offers that `create` may draw from. Their ids must follow one another from
// `SpecialOffer1`.
constexpr int kOfferCount = 4;

Node* makeRewardCell(const Reward& reward) {
    Node* cell = makeGroup(150, 150);
    place(RewardNode::createWithType(reward.getType(), reward.getCount(), false), cell)->setScale(0.75f);
    // Anchored at its left, so a longer amount grows to the right and does not run back over the
    // picture.
    place(kArt.amount(reward.getType(), reward.getCount()), cell, {100, 30}, anchor::kLeft);
    return cell;
}

}  // namespace

SpecialOfferAlert* SpecialOfferAlert::create(TAPayScene payScene) {
    IAPProductID id = DataManager::currentUser()->getPurchaseData()->getSpecialOfferProductID();
    // A player without an offer gets one by chance: 0 gives `SpecialOffer1`, 3 the last of the
    // four.
    if (id == IAPProductID::None) id = IAPProductID::SpecialOffer1 + Random::shared().intBetween(0, kOfferCount - 1);
    IAPProduct* product = findProduct(id);
    // With no product there is no alert, so the other methods can use `product_` without testing
    // it. Callers have to test the result.
    return product ? buildAlert<SpecialOfferAlert>(payScene, product) : nullptr;
}

SpecialOfferAlert::SpecialOfferAlert(TAPayScene payScene, IAPProduct* product)
    : OfferAlert({.backgroundFile = "Alert/SpecialOfferAlert/SpecialOfferAlertBg.webp",
                  .closeFile = "SpecialOfferAlert/button_close.png",
                  .closePosition = {1460, 1720}}),
      payScene_(payScene),
      product_(product) {
    pictures_.add(options_.backgroundFile);
}

SpecialOfferAlert::~SpecialOfferAlert() {
    // Lets go of the animation data of the shine that `createShowpiece` puts up; both use the same
    // `kShine`.
    GameAnimationManager::getInstance()->unloadArmatureFileInfo(kShine);
}

bool SpecialOfferAlert::createView() {
    constexpr LabelStyle kTitle{.size = 150, .shadow = {{152, 12, 105, 191}, 0, -6}, .fitWidth = 1000};
    constexpr LabelStyle kTime{.size = 70, .typeface = Typeface::Latin, .color = {161, 78, 61}};

    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    place(makeLabel("SpecialOffer.title", kTitle), this, {kMid, perLanguage(1876, {{Hi, 1855}})});
    createShowpiece();
    createRewards();
    createDiscount();
    createBuyMenuItem();

    // The inner `place` puts up the time's panel first, and the label then goes on it, at a spot
    // in the panel's own space.
    LabelExt* time = place(makeText({}, kTime), place("SpecialOfferAlert/timeBg.png", this, {kMid, 1630}), {320, 72});
    // The function itself is passed, not its result, so the countdown can ask for the seconds
    // anew.
    runCountdown(time, specialOfferSecondsLeft,
                 [time](int seconds) { time->setString(CommonUtil::secondsFormatting(seconds, true)); });
    return true;
}

void SpecialOfferAlert::createShowpiece() {
    constexpr Spot kLightSpot{kMid, 1120};
    for (GameParticleType type : {GameParticleType::SpecialOfferShine1, GameParticleType::SpecialOfferShine2}) {
        Node* sparkles = GameParticleManager::getInstance()->createParticleWithType(type);
        // A particle node can be missing. `place` then gives null and the scaling is skipped.
        if (place(sparkles, this, kLightSpot)) sparkles->setScale(0.3f);
    }
    place(loopArmature(kShine, "Effect_SpecialOfferShine", VTResolutionManager::getFitBackgroundNodeScale()), this,
          kLightSpot);
    // Placed after the sparkles and the shine, so that they stay behind it.
    place(pictures_.show("Alert/SpecialOfferAlert/SpecialOfferIcon.webp"), this, {kMid, 1170});
}

void SpecialOfferAlert::createRewards() {
    constexpr std::size_t kPerRow = 4;
    RewardList goods = boostersOf(product_);
    // Unlimited lives come after the boosters, and only when the product has some, so no cell
    // shows zero minutes.
    if (const int minutes = rewardCountOf(product_, RewardType::UnlimitedLives); minutes > 0) {
        goods.push_back(Reward::create(RewardType::UnlimitedLives, minutes));
    }
    NodeList upper;
    NodeList lower;
    // The first four goods fill the upper row and the rest go below: six goods give rows of four
    // and two. The lower row has no limit of its own.
    for (const Reward* reward : goods) (upper.size() < kPerRow ? upper : lower).push_back(makeRewardCell(*reward));

    Node* tray = place("SpecialOfferAlert/rewardBg.png", this, {kMid, 635});
    // One row has the tray to itself, with wider gaps. Two rows are set closer, at heights 315 and
    // 125.
    if (lower.empty()) {
        place(GridNode::createWithNodes(units(130), upper), tray);
    } else {
        place(GridNode::createWithNodes(units(120), upper), tray, {kMid - 20, 315});
        place(GridNode::createWithNodes(units(120), lower), tray, {kMid - 20, 125});
    }

    const std::string coins = std::to_string(rewardCountOf(product_, RewardType::Coins));
    // The icon and the digits form one node, so the pair stays centred however long the number is.
    Node* amount = GridNode::create(units(10), SpriteExt::create("SpecialOfferAlert/icon_coins.png"),
                                    makeDigits(coins, "SpecialOfferAlert/CoinsNumber/", 8));
    place(amount, place("SpecialOfferAlert/coinsBg.png", this, {kMid, 895}), {kMid, kMid + 8});
}

void SpecialOfferAlert::createDiscount() {
    DiscountOptions options{.backgroundFrameName = "SpecialOfferAlert/discountBg.png",
                            .fontSize1 = Chinese.isCurrent() ? 120 : 130,
                            .fontSize2 = 110,
                            .position1 = {200, 270},
                            .position2 = {200, perLanguage(160, {{Hi, 145}})},
                            .outlineWidth = 0,
                            .shadowColor = {174, 0, 0},
                            .shadowOffset = {0, -4},
                            .maxWidth = 270,
                            .rotation = -5};
    // In Thai the two texts change places: the first goes to height 160 and the second to 270.
    if (Th.isCurrent()) std::swap(options.position1, options.position2);
    place(DiscountNode::create(discountOf(product_), options), this, {220, 1340});
}

void SpecialOfferAlert::createBuyMenuItem() {
    auto* button = makeIconButton("Common/buttonBg_1_1.png", [this] { startPurchase(product_, payScene_); });
    place(button, menu_, {kMid, 250})->setRepeatBonuceAction(true);
    // Ties the button to the product it sells, as the lives alert does with its price button.
    sells(button, product_);
    priceLabel_ = place(makePriceLabel("Font/SpecialOfferPrice.fnt", product_, 650), button, {kMid, kMid + 10});
}

void SpecialOfferAlert::updateProductPrice() {
    // Only the text changes. The label is made in `createBuyMenuItem`, so the view must have been
    // built.
    priceLabel_->setString(priceOf(product_));
}

}  // namespace plumvale
