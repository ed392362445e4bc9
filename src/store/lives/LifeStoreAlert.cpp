/*
 * Runs the alert that gives lives back, from building its rows to paying and saving. `createView`
 * makes the heart, the rows, the coin counter and the offers, then calls the life count handler
 * once to fill them. After that the event and a one-second tick keep the heart, the tip and the
 * buttons in step with the user's data, with `needsLives` as the one test for whether a refill
 * makes sense. When coins run short the coin store opens over the alert, which stops listening for
 * purchases until that store closes.
 */
#include "store/lives/LifeStoreAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/text/Format.h"
#include "store/Purchase.h"
#include "store/coins/CoinStoreAlert.h"
#include "store/promotion/IAPPromotionLayer.h"
#include "ui/Widgets.h"
#include "ui/counters/CoinStoreMenuItem.h"
#include "ui/counters/CounterParts.h"
#include "ui/effects/LoopedArmature.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr LabelStyle kCountStyle{.size = 150, .typeface = Typeface::Latin, .outline = {{214, 38, 38}, 6}};
constexpr LabelStyle kRowStyle =
    kInfoStyle.sized({80, {{Ja | Tr | Hi, 75}, {Pt | It | Es, 70}, {Id, 65}, {Vi | Ru | De | Fr, 60}, {Th, 90}}})
        .lineSpaced({-10, {{Cjk | Hi | Id | Vi, -15}, {Tr | Es, -12}, {Th, -2}}})
        .fitted(470);
constexpr Coordinate kRowTextX = 620;

/// Wide enough for the video's icon and a word at the smallest size that reads beside it, as Russian "Бесплатно" on a
/// phone, within the button's round ends; the buttons keep their right edge at the cell's.
constexpr float kButtonWidth = 520;
// The buttons' right edge is at 1125 + 520 / 2 = 1385. A new `kButtonWidth` needs a new centre
// here to keep that edge.
constexpr Coordinate kButtonX = 1125;
constexpr float kCounterSeconds = 0.3f;
// Names the tick, so that the same key that schedules it can also stop it.
constexpr std::string_view kTipTick = "lifeTip";

// Asks for the current user at each call, so no pointer to it is kept between ticks.
UserData* user() {
    return DataManager::currentUser();
}

// With a maximum of 5, say, 4 lives give true and 5 give false. While unlimited lives run it is
// false whatever the count.
bool needsLives() {
    return !user()->isUnlimitedLife() && user()->getLifeCount() < user()->getMaxLifeCount();
}

// Sorts the coin spending by the scene that opened the alert. A scene not listed here gives
// `None`, so a new way into the alert needs its own case.
TACoinConsume refillReasonIn(TAPayScene scene) {
    switch (scene) {
        case TAPayScene::HubLives:
        case TAPayScene::NoLives: return TACoinConsume::RefillLives;
        case TAPayScene::UnlimitedLives:
        case TAPayScene::UnlimitedNoLives: return TACoinConsume::UnlimitedRefillLives;
        default: return TACoinConsume::None;
    }
}

}  // namespace

LifeStoreAlert::LifeStoreAlert(TAPayScene payScene)
    : OfferAlert({.backgroundFile = "AlertBg/GameStartAlertBg_1.webp", .perfectHeight = 3200}),
      payScene_(payScene),
      unlimitedProduct_(findProduct(IAPProductID::UnlimitedLives2HR)) {}

// Building

bool LifeStoreAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    updateAlertTitleLabel(gameText("LifeStore.title"));
    createHeart();
    createRows();

    auto* counter = CoinStoreMenuItem::create();
    counter->hiddenAddIconSprite();
    counter->setAnchorPoint(anchor::kCenter);
    counter->setScale(alertContainerScale());
    addChildInLayer(counter, 20);
    // Goes on the layer, and its position is not set here: `runShowAlertAction` puts it in place
    // before sliding it in.
    coinStoreMenuItem_ = counter;

    // The offers' buttons are made inside the layer, so it hands each one back with its product to
    // be passed to `sells`, as the alert's own price button is.
    promotionLayer_ =
        IAPPromotionLayer::create(AlertType::LifeStore, nullptr, alertContainerScale(),
                                  [this](MenuItem* button, IAPProduct* product) { sells(button, product); });
    place(promotionLayer_, this, {kMid, 0}, anchor::kTop);

    listen(kCustomEvent_UpdatedLifeCount, [this] { listenLifeCountUpdated(); });
    // Fills the heart, the tip and the buttons for the first time. It uses their nodes unchecked,
    // so it must come after `createHeart` and `createRows`.
    listenLifeCountUpdated();
    return true;
}

void LifeStoreAlert::createHeart() {
    constexpr Spot kSpot{kMid, 1360};
    place(makeIconShine(), this, kSpot);
    Node* heart = place("LifeStoreAlert/icon_currentLife.png", this, kSpot);
    // The number and the unlimited picture share one spot; `showOnHeart` receives both.
    lifeCountLabel_ = place(makeText({}, kCountStyle), heart, {kMid, kMid + 15});
    unlimitedLifeSprite_ = place("LifeStoreAlert/icon_unlimitedLives.png", heart, {kMid, kMid + 15});

    tipLabel_ = place(AlertInfoLabel::create({}), this, {kMid, 1060});
    tipLabel_->setPerfectWidth(units(1100));
}

void LifeStoreAlert::createRows() {
    // Has to exist before the table of rows below, which calls `drive` on it.
    video_ = RewardedVideo::attach(this, VideoAdType::LifeStore, [this] { onVideoAdDidCompleted(); });
    refillMenuItem_ = makeCoinsButton(kLifeRefillCostCoins, kButtonWidth, [this] { refillLivesAction(); });
    unlimitedMenuItem_ = makePriceButton(priceOf(unlimitedProduct_), kButtonWidth, [this] { unlimitedLivesAction(); });
    sells(unlimitedMenuItem_, unlimitedProduct_);

    const struct {
        const char* textKey;
        int badge;
        MenuItemSpriteExt* button;
    } rows[] = {
        {"LifeStore.refillLives", 1, refillMenuItem_},
        {"LifeStore.unlimitedLives2HR", 3, unlimitedMenuItem_},
        {"LifeStore.watchVideo", 4,
         video_->drive(CommonVideoItem::createGreenSmall(nullptr, kButtonWidth), needsLives)},
    };
    // The rows stand at 840, 560 and 280.
    float y = 840;
    for (const auto& row : rows) {
        place("LifeStoreAlert/cellBg.png", this, {kMid, y});
        Node* heart = place("LifeStoreAlert/icon_life.png", this, {260, y});
        // The badge number completes the picture's name, so 3 loads `icon_3.png`.
        place(util::Format("LifeStoreAlert/icon_{0}.png", row.badge), heart, {kMid, 95});
        place(makeLabel(row.textKey, kRowStyle), this, {kRowTextX, y});
        place(row.button, menu_, {kButtonX, y})->setRepeatBonuceAction(true);
        y -= 280;
    }
}

// Coming and going

Vec2 LifeStoreAlert::getCoinStoreItemShowPosition() const {
    // The hidden place is 140 above the top of the view. Coming down 280 leaves the counter 140
    // below that top, and the safe edge is added to clear a cutout.
    return getCoinStoreItemHiddenPosition() - Vec2(0, units(280) + CommonUtil::getSafeTopEdge());
}

Vec2 LifeStoreAlert::getCoinStoreItemHiddenPosition() const {
    return center() + Vec2(0, View::size().height / 2) + units(380, 140);
}

void LifeStoreAlert::runShowAlertAction(Animation animation) {
    OfferAlert::runShowAlertAction(animation);
    // Ends a slide that may still be running, so that two moves do not pull at the counter. It
    // then starts unseen from its hidden place.
    coinStoreMenuItem_->stopAllActions();
    coinStoreMenuItem_->setOpacity(0);
    coinStoreMenuItem_->setPosition(getCoinStoreItemHiddenPosition());
    coinStoreMenuItem_->run(act::sineOut(
        act::group(act::fadeIn(kCounterSeconds), act::moveTo(kCounterSeconds, getCoinStoreItemShowPosition()))));
}

void LifeStoreAlert::runDismissAlertAction(Animation animation, bool callDone) {
    OfferAlert::runDismissAlertAction(animation, callDone);
    // Here the counter is not put anywhere first: it leaves from where it stands, even halfway
    // through its entrance.
    coinStoreMenuItem_->stopAllActions();
    coinStoreMenuItem_->run(act::sineOut(
        act::group(act::fadeOut(kCounterSeconds), act::moveTo(kCounterSeconds, getCoinStoreItemHiddenPosition()))));
}

void LifeStoreAlert::setEnabled(bool enabled) {
    OfferAlert::setEnabled(enabled);
    // The offers have an enabled state of their own, which `showCoinStore` also switches, so they
    // are told separately.
    promotionLayer_->setEnabled(enabled);
}

// The lives

void LifeStoreAlert::listenLifeCountUpdated() {
    // Scheduled again at each event, because `updateLifeTipLabel` stops the tick when there is no
    // time to show. The direct call after it spares the player a second of old text.
    schedule(kTipTick, 1, [this] { updateLifeTipLabel(); });
    updateLifeTipLabel();
    updateMenuItem();
}

void LifeStoreAlert::updateLifeTipLabel() {
    const LifeStatus status = LifeStatus::current();
    status.showOnHeart(lifeCountLabel_, unlimitedLifeSprite_);
    // Without a time to count down, the plain tip is shown and the tick ends until the next life
    // count event.
    if (status.secondsLeft) {
        tipLabel_->setString(gameText(status.isUnlimited ? "LifeStore.tip_3" : "LifeStore.tip_4") + " " +
                             CommonUtil::secondsFormatting(*status.secondsLeft, true));
    } else {
        tipLabel_->setString(gameText("LifeStore.tip_1"));
        unschedule(kTipTick);
    }
    // Catches a change that the tick sees first, such as unlimited lives running out. Comparing
    // with the button's state keeps the video from being refreshed every second.
    if (needsLives() != refillMenuItem_->isEnabled()) updateMenuItem();
}

void LifeStoreAlert::updateMenuItem() {
    refillMenuItem_->setEnabled(needsLives());
    refillMenuItem_->setRepeatBonuceAction(needsLives());
    // The video's button was given `needsLives` as its condition in `createRows`, so it is
    // refreshed along with the refill button.
    video_->refresh();
}

void LifeStoreAlert::refillLivesAction() {
    // Tested again at the tap, so that no coins are taken once lives are full or unlimited.
    if (!needsLives()) return;
    // When the coins cannot be taken, no lives are given and the coin store opens instead. The
    // save below comes after both payment and refill, so it holds the two together.
    if (!user()->costCoins(kLifeRefillCostCoins, refillReasonIn(payScene_), true)) return showCoinStore();
    user()->refillLife(true);
    DataManager::saveUserData();
}

void LifeStoreAlert::unlimitedLivesAction() {
    if (requireNetwork(this)) startPurchase(unlimitedProduct_, payScene_);
}

void LifeStoreAlert::onVideoAdDidCompleted() {
    // The life is added and saved before the claim layer appears, so it does not depend on how
    // that layer is closed.
    Reward* life = Reward::create(RewardType::Life, 1);
    user()->addReward(life, false);
    DataManager::saveUserData();
    ClaimRewardsLayer::create(life)->showInNode(this);
}

// Purchases

void LifeStoreAlert::showCoinStore() {
    // Both listeners are removed while the coin store is open, so that a purchase made there is
    // not handled here as well. The dismiss callback must put back everything that is switched off
    // here.
    removeIAPPurchaseListener();
    promotionLayer_->removeIAPPurchaseListener();
    promotionLayer_->setEnabled(false);

    auto* store = CoinStoreAlert::create(payScene_);
    store->didDismissCallback = [this] {
        addIAPPurchaseListener();
        // Prices may have come, and an offer may have been bought, in the meantime.
        updateProductPrice();
        promotionLayer_->addIAPPurchaseListener();
        promotionLayer_->createPageLayer();
        promotionLayer_->setEnabled(true);
    };
    store->showInNode(this);
}

bool LifeStoreAlert::isCanHandleProduct(IAPProductCfg* cfg) {
    // Accepts more than the product in the alert's own row: special offers and the piggy bank are
    // handled too. A further product sold here must be added to this test.
    return cfg->isUnlimitedLives2HR() || cfg->isSpecialOffer() || cfg->isPiggyBank();
}

void LifeStoreAlert::updateProductPrice() {
    // The refill's price is a fixed number of coins, so only the money price needs renewing.
    unlimitedMenuItem_->updatePrice(priceOf(unlimitedProduct_));
}

}  // namespace plumvale
