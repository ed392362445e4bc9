/*
 * Builds the rows that sell a product. The shared base lays down the background, the coin icon and
 * the buy button once, in its constructor; each reload then empties the contents node and has the
 * subclass fill it for the new product. Coin amounts, boosters and unlimited lives are read from
 * that product's rewards, and coin packs and bundles switch to a raised amount while a coupon
 * runs. The price is refreshed after each fill and again when updated prices are announced.
 */
#include "store/coins/ProductCells.h"

#include "core/text/Format.h"
#include "liveops/sales/LuckyCouponData.h"
#include "store/Goods.h"
#include "store/Purchase.h"
#include "store/coins/CouponMarks.h"
#include "store/offers/LuckyCoupon.h"
#include "store/offers/SpecialOffer.h"
#include "store/piggy/PiggyBankOffer.h"
#include "store/piggy/PiggyBankParts.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/widgets/DiscountNode.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr GoodsArt kArt{"CoinStoreLayer/"};
// Keeps the amounts over the icons, including icons that are placed after them.
constexpr int kAmountZOrder = 10;

// The two tall rows
constexpr const char* kHeapIcon = "CoinStoreLayer/icon_coins_2.png";
constexpr Spot kHeapSpot{290, 570};
constexpr Spot kCoinsSpot{280, 360};
constexpr Spot kTitleSpot{125, 160};
constexpr float kTitleWidth = 820;

constexpr IAPProductID kPopularBundle = IAPProductID::Bundle3;
constexpr IAPProductID kBestValueBundle = IAPProductID::Bundle6;

/// The store's row shows the discount that each offer is known by, whatever the configuration says; the offer's own
/// dialog reads the configuration.
int specialOfferBadge(const IAPProduct* product) {
    // A null product, like an id that is not listed, gives 0.
    switch (product ? product->getProductID() : IAPProductID::None) {
        case IAPProductID::SpecialOffer1: return 90;
        case IAPProductID::SpecialOffer2: return 70;
        case IAPProductID::SpecialOffer3: return 50;
        case IAPProductID::SpecialOffer4: return 40;
        default: return 0;
    }
}

}  // namespace

// ProductTableCell

ProductTableCell::ProductTableCell(CoinStoreCellType type, const CoinStoreContext& context, const Look& look)
    : CoinStoreTableCell(type, context) {
    Node* background = addBackground(look.background);
    if (look.coinIcon) place(look.coinIcon, background, look.coinIconSpot);

    // Holds what depends on the product, apart from the background and the button, so that a
    // reload can clear it in one go.
    contentNode_ = makeGroup();
    contentNode_->setContentSize(background->getContentSize());
    place(contentNode_, this);

    const auto buy = [this] {
        // `product_` is read at the click, so a row that has been reused buys what its last reload
        // set.
        if (buyCallback) buyCallback(product_);
    };
    buyMenuItem_ = place(CommonIAPItem::createMedium(withClick(buy), 500), cellMenu_, look.buyMenuItemSpot);
    buyMenuItem_->setRepeatBonuceAction(true);

    // Prices may arrive after the row was filled; the label alone is refreshed then, and the
    // contents stay.
    listen(kIAPCallbackEventUpdateAllPricesCompleted, [this] { updatePriceLabel(); });
}

// The order matters. The contents are cleared first, or a reused row would stack the new ones on
// the old, and the price comes last because filling the piggy bank's row sets `originalProduct_`.
// With a null product the row keeps its background and button but has no contents.
void ProductTableCell::reload(IAPProduct* product) {
    product_ = product;
    contentNode_->removeAllChildren();
    if (product_) createContent();
    updatePriceLabel();
}

MenuItem* ProductTableCell::buyButton() const {
    return buyMenuItem_;
}

void ProductTableCell::updatePriceLabel() {
    buyMenuItem_->updatePrice(priceOf(product_), priceOf(originalProduct_));
}

// The type is fixed when the context is made, while the coupon may have run out since. A later
// reload then shows the plain coins, even though the row keeps the height and background it was
// built with.
bool ProductTableCell::hasCoupon() const {
    return context_.couponType != LuckyCouponType::None && isCouponRunning();
}

// Both amounts start from the product's own coins: the raised one is worked out from the coupon
// type, and the struck one is left as it is.
void ProductTableCell::addCouponCoins(Spot raised, Spot struck, Spot banner) {
    const int coins = rewardCountOf(product_, RewardType::Coins);
    place(makeCoinsAmount(LuckyCouponData::raiseCoins(coins, context_.couponType)), contentNode_, raised);
    place(CoinsDiscountLabel::create(coins), contentNode_, struck);
    place(CoinsDiscountBanner::create(LuckyCouponData::getCouponRate(context_.couponType)), contentNode_, banner);
}

void ProductTableCell::addUnlimitedLives() {
    constexpr RewardType kType = RewardType::UnlimitedLives;
    const int minutes = rewardCountOf(product_, kType);
    if (minutes < 1) return;
    place(kArt.icon(kType), contentNode_, {1380, 570});
    place(kArt.amount(kType, minutes), contentNode_, {1380, 450}, kAmountZOrder);
}

// Lays the boosters out around `kMiddle`, row by row from the top. Four at three per row, not
// centred, make two rows at y 660 and 440, with the fourth at x 700, under the first.
// `centresRows` centres a short last row on its own count: of five, the last two stand at x 800
// and 1000.
void ProductTableCell::addBoosters(int perRow, bool centresRows) {
    constexpr Vec2 kMiddle{900, 550};
    constexpr Vec2 kStep{200, 220};
    const RewardList boosters = boostersOf(product_);
    const int count = static_cast<int>(boosters.size());
    // Rounds up, so that a partly filled row counts: four at three per row give (4 + 2) / 3 = 2.
    const int rows = (count + perRow - 1) / perRow;

    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int columns = centresRows ? std::min(perRow, count - row * perRow) : perRow;
        const float x = kMiddle.x + kStep.x * (i % perRow - (columns - 1) / 2.f);
        const float y = kMiddle.y - kStep.y * (row - (rows - 1) / 2.f);
        const Reward& booster = *boosters[i];
        place(kArt.icon(booster.getType()), contentNode_, {x, y});
        place(kArt.amount(booster.getType(), booster.getCount()), contentNode_, {x, y - 75}, kAmountZOrder);
    }
}

// BasicProductTableCell

BasicProductTableCell::BasicProductTableCell(const CoinStoreContext& context)
    : ProductTableCell(CoinStoreCellType::Coins1, context,
                       {context.couponType == LuckyCouponType::None ? "CoinStoreCellBg_2" : "CoinStoreCellBg_3",
                        "CoinStoreLayer/icon_coins_1.png",
                        {280, kMid + 7},
                        {1280, kMid}}) {}

void BasicProductTableCell::createContent() {
    constexpr Coordinate kY = kMid + 7;
    if (hasCoupon()) return addCouponCoins({685, kY + 50}, {685, kY - 50}, {150, 217});
    place(makeCoinsAmount(rewardCountOf(product_, RewardType::Coins)), contentNode_, {685, kY});
}

// BundleProductTableCell

BundleProductTableCell::BundleProductTableCell(const CoinStoreContext& context)
    : ProductTableCell(CoinStoreCellType::Bundle1, context, {"CoinStoreCellBg_1", kHeapIcon, kHeapSpot, {1280, 160}}) {}

// Runs only with a product, since `reload` skips it for null, so the id can be read straight away.
void BundleProductTableCell::createContent() {
    constexpr LabelStyle kStyle = inkedStyle(94, {186, 57, 1}).fitted(kTitleWidth);
    const IAPProductID id = product_->getProductID();
    const std::string titleKey = util::Format("CoinsStore.specialOffer_{0}", bundleNumberOf(id));
    place(makeLabel(titleKey, kStyle), contentNode_, kTitleSpot, anchor::kLeft);

    addUnlimitedLives();
    addBoosters(3, false);
    // Returning here also leaves out the ribbons, which would share the top left corner with the
    // coupon's sash.
    if (hasCoupon()) return addCouponCoins({280, 405}, {280, 322}, {150, 680});

    place(makeCoinsAmount(rewardCountOf(product_, RewardType::Coins)), contentNode_, kCoinsSpot);
    if (id == kPopularBundle) addRibbon("CoinsStore.popular2");
    if (id == kBestValueBundle) addRibbon("CoinsStore.bestValue2");
}

void BundleProductTableCell::addRibbon(std::string_view textKey) {
    constexpr LabelStyle kStyle{
        .size = {65, {{Vi, 60}}}, .shadow = {{174, 0, 0}, 0, -4}, .fitWidth = 300, .lineSpacing = -12};
    Node* ribbon = place("CoinStoreLayer/banner.png", contentNode_, {-17, 849}, anchor::kTopLeft);
    // Moves the text equally far right and down, which is across a line tilted by 45 degrees and
    // not along it. For `Hi` the label lands at {136, 234}.
    const float nudge = perLanguage(0, {{Hi, 6}});
    place(makeLabel(textKey, kStyle), ribbon, {130 + nudge, 240 - nudge})->setRotation(-45);
}

// SpecialOfferProductTableCell

SpecialOfferProductTableCell::SpecialOfferProductTableCell(const CoinStoreContext& context)
    : ProductTableCell(CoinStoreCellType::SpecialOffer, context,
                       {"SpecialOfferCellBg", kHeapIcon, kHeapSpot, {1280, 155}}) {}

void SpecialOfferProductTableCell::createContent() {
    constexpr LabelStyle kStyle = inkedStyle(94, {162, 0, 145}, 5, 3).fitted(kTitleWidth);
    place(makeLabel("SpecialOffer.title", kStyle), contentNode_, kTitleSpot, anchor::kLeft);
    place(makeCoinsAmount(rewardCountOf(product_, RewardType::Coins)), contentNode_, kCoinsSpot);
    addUnlimitedLives();
    // Four look better as a square than as three over one.
    addBoosters(boostersOf(product_).size() == 4 ? 2 : 3, true);
    place(DiscountNode::create(specialOfferBadge(product_)), contentNode_, {100, 720});
    addCountdown();
}

void SpecialOfferProductTableCell::addCountdown() {
    Node* plate = place("CoinStoreLayer/timeBg.png", contentNode_, {1295, 790});
    // The animation may be missing; the plate then shows the time alone.
    if (Node* clock = place(loopSpine(UISpineFileID::Clock), plate, {20, 53})) clock->setScale(0.6f);
    auto* time = place(makeDigits({}, "CoinStoreLayer/TimeNumber/", 4), plate, {210, 53});
    runCountdown(time, specialOfferSecondsLeft,
                 [time](int seconds) { time->setString(CommonUtil::secondsFormatting(seconds, true)); });
}

// PiggyBankProductCell

PiggyBankProductCell::PiggyBankProductCell(const CoinStoreContext& context)
    : ProductTableCell(CoinStoreCellType::PiggyBank, context,
                       {"PiggyBankProductCellBg", nullptr, kCentered, {1280, 180}}) {}

void PiggyBankProductCell::createContent() {
    const PiggyBankOffer offer = PiggyBankOffer::current();
    // Set while filling, because `reload` refreshes the price right afterwards and passes this
    // product's price on as the original one.
    originalProduct_ = offer.originalProduct;
    addPiggyBankAdvert(offer, contentNode_, context_.pictures,
                       {.pig = {420, 360}, .coins = {1150, 415}, .info = {1150, 530}, .badge = {100, 580}});
}

}  // namespace plumvale
