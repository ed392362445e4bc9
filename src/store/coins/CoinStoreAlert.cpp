#include "store/coins/CoinStoreAlert.h"

#include "app/DataManager.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "level/Level.h"
#include "store/Purchase.h"
#include "store/coins/ClaimRewardVideoAlert.h"
#include "store/coins/ProductCells.h"
#include "store/coins/ServiceCells.h"
#include "store/offers/LuckyCoupon.h"
#include "store/piggy/PiggyBankOffer.h"
#include "store/results/PurchaseResults.h"
#include "ui/Widgets.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/layout/InkBox.h"
#include "ui/motion/BezierUtil.h"
#include "ui/text/AnimateLabel.h"
#include "ui/text/CommonUtil.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr LabelStyle kStoreTitleStyle{.size = {145, {{Cjk | Tr | Vi, 130}}},
                                      .gradient = {{254, 250, 140}, {255, 234, 0}},
                                      .outline = {{182, 34, 0}, 5},
                                      .shadow = {{182, 34, 0}, 0, -5},
                                      .fitWidth = 600,
                                      .letterSpacing = 5};

constexpr float kSlideSeconds = 0.3f;
constexpr float kRowStagger = 0.05f;

/// How much of the title strip shows below the safe room's top, and the top of the gold rule over its scallops, in
/// units from its foot.
constexpr float kAwningShown = 288;
constexpr float kAwningRule = 100;

/// How much of the screen the title strip covers, in points.
float titleHeight() {
    return CommonUtil::getSafeTopEdge() + units(kAwningShown);
}

}  // namespace

CoinStoreAlert* CoinStoreAlert::create(TAPayScene payScene, Level* level) {
    return buildAlert<CoinStoreAlert>(payScene, level);
}

CoinStoreAlert::CoinStoreAlert(TAPayScene payScene, Level* level) : payScene_(payScene), level_(level) {}

CoinStoreAlert::~CoinStoreAlert() = default;

// Building

Node* CoinStoreAlert::createBackgroundNode() {
    return Node::create(View::size());
}

bool CoinStoreAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Top);

    freeCoinsVideo_ = RewardedVideo::attach(this, VideoAdType::FreeCoins, [this] { onAdVideoDidCompleted(); });
    freeCoinsVideo_->leaveCountingToOwner();
    cellTypes_ = featuredRows(stock_);
    createTitle();
    createTable();
    // The rows that the coupon raised show the plain coins again once it ends, as a purchase then pays them.
    if (stock_.couponType != LuckyCouponType::None) {
        runCountdown(
            tableLayer_, [] { return luckyCoupon()->getRemainSeconds(); }, [](int) {},
            [this] { tableLayer_->reloadData(); });
    }
    return true;
}

void CoinStoreAlert::createTitle() {
    constexpr float kY = 180;
    titleStrip_ =
        place(pictures_.show("Alert/CoinStoreLayer/CoinStoreTitleBg.webp"), this, kCentered, {anchor::kBottomLeft, 2});
    titleStrip_->setPosition(titlePosition(true));
    // It hangs from the safe room's top, which its line may not cross, so that its glyphs and their outline keep to
    // the awning's red over its gold rule.
    LabelExt* title =
        place(makeLabel("CoinsStore.title", kStoreTitleStyle), titleStrip_, {kMid, kAwningShown}, anchor::kTop);
    keepInkOver(*title, units(kAwningRule));

    titleMenu_ = place(make<Menu>(), titleStrip_, {0, 0}, anchor::kBottomLeft);
    placeCloseButton(makeIconButton("CoinStoreLayer/button_close.png", [this] { dismissAlert(); }), titleMenu_,
                     {1527, kY});

    Node* counter = place("CoinStoreLayer/coinsBg.png", titleStrip_, {280, kY});
    place("Common/icon_coins_1.png", counter, {20, 75})->setScale(0.7f);
    coinsLabel_ = place(AnimateLabel::createWithSpriteFrame("", "CoinStoreLayer/CoinsNumber/"), counter, {250, 70});
    coinsLabel_->setPerfectWidth(units(280));
    coinsLabel_->setNumberFormatting(false);
    coinsLabel_->updateLabelNumber(DataManager::currentUser()->getCoinCount(), false);
    // The row of the strip keeps together: the counter, the title and the close button.
    keepEdgesToSafeRoom({title, counter}, {title, counter});
    listen(kCustomEvent_UpdatedCoinsCount,
           [this] { coinsLabel_->updateLabelNumber(DataManager::currentUser()->getCoinCount(), true); });
}

void CoinStoreAlert::createTable() {
    constexpr float kHiddenByTitle = units(100);
    // A low screen shows as many rows as any other, smaller.
    const float scale = AlertBoard::alertContainerScale();
    tableLayer_ = VTTableLayer::create({width(), (height() - titleHeight() + kHiddenByTitle) / scale}, this);
    place(tableLayer_, this, {kMid, 0}, anchor::kBottom)->setScale(scale);
    tableLayer_->setMaxBounceDistanceY(units(550));
}

Vec2 CoinStoreAlert::titlePosition(bool shown) const {
    return {0, shown ? height() - std::min(titleHeight(), titleStrip_->height()) : height() + units(120)};
}

// The rows

float CoinStoreAlert::tableLayerHeightForRow(VTTableLayer*, int row) {
    const CoinStoreCellType type = cellTypes_[row];
    // The list's window runs down under a phone's home bar: its last row grows by the bar, so that at rest at the
    // list's end what comes before it stands above the bar.
    const float underHomeBar =
        type == CoinStoreCellType::Footer ? CommonUtil::getSafeBottomEdge() / AlertBoard::alertContainerScale() : 0;
    return units(rowHeight(type, stock_.couponType)) + underHomeBar;
}

VTTableLayerCell* CoinStoreAlert::tableLayerCellForRow(VTTableLayer* table, int row) {
    const CoinStoreCellType type = cellTypes_[row];
    IAPProduct* product = productFor(type);
    if (!product && sellsProduct(type)) return nullptr;

    auto* cell = static_cast<CoinStoreTableCell*>(table->dequeueReusableCellWithIdentifier(kindOfRow(type).identifier));
    if (!cell) cell = createCell(type);
    cell->reload(product);
    sells(cell->buyButton(), product);
    cell->setEnabled(isEnabled());
    return cell;
}

IAPProduct* CoinStoreAlert::productFor(CoinStoreCellType type) const {
    if (type == CoinStoreCellType::PiggyBank) return PiggyBankOffer::current().product;
    return findProduct(type == CoinStoreCellType::SpecialOffer ? stock_.specialOffer : productOfRow(type));
}

CoinStoreTableCell* CoinStoreAlert::createCell(CoinStoreCellType type) {
    using enum CoinStoreCellType;
    const CoinStoreContext context{pictures_, stock_.couponType};
    const auto selling = [this](ProductTableCell* cell) {
        cell->buyCallback = [this](IAPProduct* product) { onDidClickBuyMenuItem(product); };
        return cell;
    };
    switch (type) {
        case Header: return make<HeaderTableCell>(type, context);
        case Footer: return make<FooterTableCell>(type, context);
        case RemoveAds: return make<RemoveAdsTableCell>(context);
        case LuckyCoupon: return make<LuckyCouponTableCell>(context);
        case FreeCoins: return make<FreeCoinsCell>(context, freeCoinsVideo_);
        case MoreOffers: return make<MoreOffersTableCell>(context, [this] { onDidClickMoreOffersMenuItem(); });
        case SpecialOffer: return selling(make<SpecialOfferProductTableCell>(context));
        case PiggyBank: return selling(make<PiggyBankProductCell>(context));
        default:
            if (type <= Bundle6) return selling(make<BundleProductTableCell>(context));
            return selling(make<BasicProductTableCell>(context));
    }
}

std::vector<CoinStoreTableCell*> CoinStoreAlert::visibleCells() const {
    std::vector<CoinStoreTableCell*> cells;
    for (const auto& [row, cell] : tableLayer_->getVisibleCells()) {
        cells.push_back(static_cast<CoinStoreTableCell*>(cell.get()));
    }
    return cells;
}

void CoinStoreAlert::onDidClickMoreOffersMenuItem() {
    if (std::exchange(isShowMoreOffers_, true)) return;

    // The coupon and the special offer stay as they were promised, even if they have run out since.
    CoinStoreStock now = CoinStoreStock::current();
    now.couponType = stock_.couponType;
    now.specialOffer = stock_.specialOffer;
    cellTypes_ = expandedRows(now);
    tableLayer_->reloadData();
    tableLayer_->scrollRowToTop(0, false);
}

// Coming and going

void CoinStoreAlert::setEnabled(bool enabled) {
    IAPAlert::setEnabled(enabled);
    titleMenu_->setEnabled(enabled);
    if (enabled) {
        tableLayer_->enableTouch();
    } else {
        tableLayer_->disableTouch();
    }
    for (CoinStoreTableCell* cell : visibleCells()) cell->setEnabled(enabled);
}

void CoinStoreAlert::runShowAlertAction(Animation) {
    setEnabled(false);
    titleStrip_->stopAllActions();
    titleStrip_->setPosition(titlePosition(false));
    titleStrip_->run(act::sineOut(act::moveTo(kSlideSeconds, titlePosition(true))));

    float delay = 0;
    for (CoinStoreTableCell* cell : visibleCells()) {
        cell->runShowAction(delay);
        delay += kRowStagger;
    }
    // On the strip, so that an early exit cancels it.
    titleStrip_->run(act::after(kSlideSeconds + delay, [this] { showActionDone(); }));
}

void CoinStoreAlert::showActionDone() {
    IAPAlert::showActionDone();
    checkPendingTransaction();
}

void CoinStoreAlert::runDismissAlertAction(Animation, bool callDone) {
    titleStrip_->stopAllActions();
    titleStrip_->run(act::sineOut(act::moveTo(kSlideSeconds, titlePosition(false))));
    for (CoinStoreTableCell* cell : visibleCells()) cell->runHiddenAction();
    if (callDone) run(act::after(kSlideSeconds, [this] { dismissActionDone(); }));
}

// Buying

void CoinStoreAlert::onDidClickBuyMenuItem(IAPProduct* product) {
    if (!product || !requireNetwork(this)) return;
    // The rows show the coupon as it was when the store opened; one that has run out since pays nothing.
    const LuckyCouponType coupon = isCouponRunning() ? stock_.couponType : LuckyCouponType::None;
    startPurchase(product, payScene_, level_, coupon);
}

bool CoinStoreAlert::isCanHandleProduct(IAPProductCfg* cfg) {
    return IAPProductCfg::takesCoupon(cfg->getProductID()) || cfg->isPiggyBank() || cfg->isSpecialOffer();
}

void CoinStoreAlert::didPurchaseCompleted() {
    if (isPurchaseSuccess() && !purchaseCompletedCallback) {
        createPurchaseResult(getPurchasedTransaction())->showInNode(getParent());
    }
    IAPAlert::didPurchaseCompleted();
}

void CoinStoreAlert::didPendingPurchaseCompleted(IAPTransaction* transaction) {
    // The row of an offer is out of date once that is bought, so the store closes.
    if (transaction && !IAPProductCfg::takesCoupon(transaction->getProductID())) return completePurchase(transaction);
    IAPAlert::didPendingPurchaseCompleted(transaction);
}

// Free coins

void CoinStoreAlert::onAdVideoDidCompleted() {
    auto* claim = ClaimRewardVideoAlert::create({Reward::create(RewardType::Coins, kCoinStoreAlertFreeCoins)});
    claim->dismissCallback = [this] { flyCoinsToCounter(); };
    claim->didDismissCallback = [this] {
        DataManager::currentUser()->getAdData()->videoDidCompleted(VideoAdType::FreeCoins);
        DataManager::saveUserData();
        freeCoinsVideo_->refresh();
    };
    claim->showInNode(this);
    playEffect(SoundEffect::Reward);
}

void CoinStoreAlert::flyCoinsToCounter() {
    constexpr int kCoins = 5;
    constexpr float kSpeed = units(2600);
    constexpr float kFadeSeconds = 0.1f;

    const Vec2 from = center() + units(0, 100);
    const Vec2 to = toLocal(coinsLabel_->toWorld(coinsLabel_->center() + units(-210, 0)));
    const Vec2 dip{(from.x + to.x) / 2, from.y - units(300)};
    const Vec2 swing{to.x + units(300), (from.y + to.y) / 2};
    const float seconds = std::min(0.6f, BezierUtil::getBezierLength(from, dip, swing, to) / kSpeed);

    for (int i = 0; i < kCoins; ++i) {
        Node* coin = place("Common/icon_coins_1.png", this, from, alertZorder());
        coin->setOpacity(0);
        coin->setScale(0.8f);
        Node* trail = GameParticleManager::getInstance()->createParticleWithType(GameParticleType::BonusCoins);
        if (place(trail, coin, kCentered, -1)) trail->setScale(1.5f);
        coin->run(act::sequence(act::delay(0.06f * i), act::fadeIn(kFadeSeconds),
                                act::group(act::bezierTo(seconds, dip, swing, to), act::scaleTo(seconds, 0.65f)),
                                act::call([] { playEffect(SoundEffect::Coins); }), act::fadeOut(kFadeSeconds),
                                act::removeSelf()));
    }
    run(act::after(kFadeSeconds + seconds, &DataManager::notifyCoinsChanged));
}

}  // namespace plumvale
