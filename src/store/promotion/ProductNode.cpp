/*
 * Builds the three kinds of promotion page: a special offer, a piggy bank and a play-on bundle.
 * The shared base lays the background, the buy menu and the price, and each derived constructor
 * adds its own pictures and ends with `addBuyMenuItem`, which fills in the first price. From then
 * on price updates come in through the listened event, and clicks go out through `buyCallback`.
 * Where a page has a badge, the price is fitted clear of it after each update and again on
 * entering the scene.
 */
#include "store/promotion/ProductNode.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "liveops/sales/PlayOnOfferData.h"
#include "store/Goods.h"
#include "store/Purchase.h"
#include "store/offers/SpecialOffer.h"
#include "store/piggy/PiggyBankOffer.h"
#include "store/piggy/PiggyBankParts.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"
#include "ui/widgets/BadgeLettering.h"
#include "ui/widgets/DiscountNode.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr GoodsArt kStripArt{"IAPPromotionLayer/"};
constexpr GoodsArt kPlayOnArt{"PlayOnOfferNode/"};

/// The play-on offer is measured against this product's price.
constexpr IAPProductID kComparisonProduct = IAPProductID::PiggyBank4;

// Looked up afresh on each call, so the countdown reads the current user's record and not one kept
// from when the page was made.
PlayOnOfferData* playOnOffer() {
    return DataManager::currentUser()->getPurchaseData()->getPlayOnOfferData();
}

void addFiveMoves(Node* page, Spot spot) {
    place("IAPPromotionLayer/+5Moves.png", page, spot)->setScale(0.7f);
}

Node* makeIconWithAmountBeside(RewardType type, int count, float scale) {
    Node* icon = kStripArt.icon(type);
    icon->setScale(scale);
    place(kStripArt.amount(type, count), icon, {110, 60}, anchor::kLeft)->setScale(0.8f);
    return icon;
}

}  // namespace

// ProductNode

ProductNode::ProductNode(PlayOnProductType type, const std::string& background, IAPProduct* product,
                         IAPProduct* originalProduct)
    : product_(product), type_(type), originalProduct_(originalProduct), menu_(VTScrollMenu::create()) {
    // Opacity has to cascade through the page and the menu alike, or a fade of the page would stop
    // short of the buy button, which is the menu's child.
    setCascadeOpacity(true);
    setContentSize(place(pictures_.show(background), this, {0, 0}, anchor::kBottomLeft)->getContentSize());
    place(menu_, this, {0, 0}, {anchor::kBottomLeft, 1})->setCascadeOpacity(true);
    // `updatePriceLabel` uses `buyMenuItem_` unchecked, so a derived constructor must have called
    // `addBuyMenuItem` before this event can arrive.
    listen(kIAPCallbackEventUpdateAllPricesCompleted, [this] { updatePriceLabel(); });
}

void ProductNode::addBuyMenuItem(CommonIAPItem* button, Spot spot) {
    // Stored before anything else, since the price update below reads it. A page with a badge sets
    // `badge_` before this call, so that the first price is already fitted beside it.
    buyMenuItem_ = place(button, menu_, spot);
    buyMenuItem_->setCallback(withClick([this] { buyMenuItemAction(); }));
    updatePriceLabel();
}

MenuItem* ProductNode::getBuyButton() const {
    return buyMenuItem_;
}

void ProductNode::keepBadgeWithin(const Rect& page) {
    // Of the three pages only `PlayOnOfferNode` sets `badge_`; on the others this does nothing.
    if (badge_) badge_->keepWithin(*this, page);
}

void ProductNode::onEnter() {
    Listening<Node>::onEnter();
    // The badge has grown with its word and kept within the page by now.
    keepPriceClearOfBadge();
}

void ProductNode::keepPriceClearOfBadge() {
    if (badge_) buyMenuItem_->keepPriceClearOf(*badge_);
}

void ProductNode::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

void ProductNode::buyMenuItemAction() {
    // A null product is passed on as it is, so the receiver has to handle it.
    if (buyCallback) buyCallback(product_);
}

void ProductNode::updatePriceLabel() {
    // The original price is asked for only beside a product that exists, even if the store does
    // have the original one.
    buyMenuItem_->updatePrice(priceOf(product_), product_ ? priceOf(originalProduct_) : "");
    keepPriceClearOfBadge();
}

// PlayOnSpecialOfferNode

PlayOnSpecialOfferNode::PlayOnSpecialOfferNode(AlertType alertType)
    : ProductNode(PlayOnProductType::SpecialOffer, "Alert/SpecialOfferAlert/SpecialOfferCellBg2.webp",
                  findProduct(runningSpecialOffer())) {
    constexpr LabelStyle kStyle =
        inkedStyle({75, {{Cjk | Hi, 70}, {Th, 85}}}, {179, 26, 119}, 4).colored({255, 242, 233}).fitted(470);
    Node* ribbon = place("IAPPromotionLayer/specialOfferTitle.png", this, {320, 470});
    place(makeLabel("SpecialOffer.title", kStyle), ribbon, {315, perLanguage(95, {{Hi, 85}})});
    place(makeCoinsAmount(rewardCountOf(product_, RewardType::Coins)), this, {250, 120});

    // Under the play-on dialog the five moves take the place above the button, so the lives go to
    // the middle column at x 740 and the boosters move down to make room.
    const bool isPlayOn = alertType == AlertType::PlayOn;
    addUnlimitedLives(isPlayOn);
    addBoosters(isPlayOn);
    if (isPlayOn) addFiveMoves(this, {1270, 360});
    addBuyMenuItem(CommonIAPItem::create(nullptr, 450), {1270, 135});
}

void PlayOnSpecialOfferNode::addUnlimitedLives(bool isPlayOn) {
    constexpr RewardType kType = RewardType::UnlimitedLives;
    const int minutes = rewardCountOf(product_, kType);
    // A product without unlimited lives gets no icon, rather than one with an amount of zero.
    if (minutes <= 0) return;

    if (isPlayOn) {
        place(makeIconWithAmountBeside(kType, minutes, 1.2f), this, {740, 415});
    } else {
        Node* heart = place(kStripArt.icon(kType), this, {1270, 390});
        heart->setScale(1.8f);
        place(kStripArt.amount(kType, minutes), heart, {kMid, 40})->setScale(0.6f);
    }
}

// Fills the upper row with the first three boosters and puts the rest below: five give three and
// two. The lower row has no limit, so a seventh booster would make it four wide.
void PlayOnSpecialOfferNode::addBoosters(bool isPlayOn) {
    constexpr std::size_t kPerRow = 3;
    NodeList upper;
    NodeList lower;
    for (const Reward* booster : boostersOf(product_)) {
        (upper.size() < kPerRow ? upper : lower)
            .push_back(makeIconWithAmountBeside(booster->getType(), booster->getCount(), 1.05f));
    }
    const auto addRow = [this](NodeList icons, Coordinate y) {
        // With three boosters or fewer the lower list is empty and no grid is made for it.
        if (!icons.empty()) place(GridNode::createWithNodes(units(-20), std::move(icons)), this, {740, y});
    };
    // The play-on rows stand 130 apart under the lives at 415; otherwise they lie about the
    // middle, 160 apart. A single row keeps the upper place and is not centred.
    addRow(upper, isPlayOn ? 275 : kMid + 60);
    addRow(lower, isPlayOn ? 145 : kMid - 100);
}

// PlayOnPiggyBankNode

PlayOnPiggyBankNode* PlayOnPiggyBankNode::create() {
    // Read once, so the offer checked for a product is the very one that the page is built from.
    const PiggyBankOffer offer = PiggyBankOffer::current();
    return offer.product ? make<PlayOnPiggyBankNode>(offer) : nullptr;
}

PlayOnPiggyBankNode::PlayOnPiggyBankNode(const PiggyBankOffer& offer)
    : ProductNode(PlayOnProductType::PiggyBank, "Alert/PiggyBank/PiggyBankProductCellBg.webp", offer.product,
                  offer.originalProduct) {
    addPiggyBankAdvert(offer, this, pictures_,
                       {.pig = {400, 290}, .coins = {1138, 320}, .info = {1138, 435}, .badge = {100, 440}});
    CommonIAPItem* button = CommonIAPItem::createMedium(nullptr, 550);
    button->setRepeatBonuceAction(true);
    addBuyMenuItem(button, {1138, 150});
}

// PlayOnOfferNode

PlayOnOfferNode::PlayOnOfferNode()
    : ProductNode(PlayOnProductType::PlayOnOffer, "Alert/PlayOnOfferNode/PlayOnOfferNodeBg.webp",
                  findProduct(playOnOffer()->getProductID()), findProduct(kComparisonProduct)) {
    constexpr LabelStyle kTitle{.size = 84, .color = {178, 38, 0}, .shadow = {{255, 236, 30}, 0, 4}, .fitWidth = 660};
    constexpr LabelStyle kInfo{.size = 66,
                               .typeface = Typeface::Balanced,
                               .outline = {{150, 0, 6}, 4},
                               .fitBox = {400, 180},
                               .lineSpacing = -10};
    constexpr TimerOptions kTimer{55, color::kWhite, {172, 0, 7}, 4, units(230)};

    // The title and the clock stand proud of the background.
    setContentSize({width(), height() + units(30)});
    place("PlayOnOfferNode/titleBg.png", this, {400, 505});
    place(makeLabel("PlayOnOffer.title", kTitle), this, {400, perLanguage(510, {{Hi, 500}})});
    Node* plate = place("PlayOnOfferNode/timeBg.png", this, {1200, 530});
    clockPlate_ = plate;
    place(makeClockCountdown([] { return playOnOffer()->getRemainSeconds(); }, kTimer, 165, 0.6f), plate,
          {kMid + 20, kMid});

    place(createRewardItem(RewardType::Coins), this, {260, 150}, anchor::kBottom);
    place(createRewardItem(RewardType::Booster4), this, {580, 150}, anchor::kBottom);
    place("PlayOnOfferNode/icon_add.png", this, {785, 290});
    addFiveMoves(this, {980, 360});
    info_ = place(makeLabel("PlayOnOffer.info", kInfo), this, {1110, perLanguage(360, {{Hi, 350}})}, anchor::kLeft);
    // The resting place, with the language's own height in it: 350 in Hindi, 360 elsewhere.
    infoPlace_ = info_->getPosition();

    CommonIAPItem* button = CommonIAPItem::create(nullptr, 537);
    button->setPricePerfectWidth(300);
    button->setRepeatBonuceAction(true);
    badge_ = place(createDiscount(), button, {530, kMid + 20}, 1);
    // `makeWayForBadge` reads `info_`, `infoPlace_`, `clockPlate_` and `badge_`, so all four are
    // set before it is registered.
    badge_->lettering().onFitted([this] { makeWayForBadge(); });
    addBuyMenuItem(button, {1180, 140});
}

void PlayOnOfferNode::makeWayForBadge() {
    // Back to the resting place before measuring, or each new fitting would add its rise to the
    // last one.
    info_->setPosition(infoPlace_);
    // The badge hangs on the button, so its box is converted into the page's points, in which the
    // other two boxes already lie.
    const float overlap = badge_->lettering().pictureBoxIn(*this).top() - info_->getBoundingBox().bottom();
    const float room = clockPlate_->getBoundingBox().bottom() - info_->getBoundingBox().top();
    // The inner maximum keeps the upper bound from falling below zero, which `std::clamp` does not
    // allow. An overlap of 40 with a room of 25 lifts the words by 25; with a room of -5 they
    // stay.
    if (overlap > 0) info_->setPosition(infoPlace_ + Vec2(0, std::clamp(overlap, 0.f, std::max(0.f, room))));
}

int PlayOnOfferNode::getDiscount() const {
    constexpr int kWithoutProduct = 30;
    // The badge shows a number even when the store lacks the product.
    return product_ ? discountOf(product_) : kWithoutProduct;
}

Node* PlayOnOfferNode::createRewardItem(RewardType type) const {
    Node* icon = kPlayOnArt.icon(type);
    place(kPlayOnArt.amount(type, rewardCountOf(product_, type)), icon, {kMid, -20});
    return icon;
}

DiscountNode* PlayOnOfferNode::createDiscount() const {
    DiscountOptions options{.backgroundFrameName = "PlayOnOfferNode/discountBg.png",
                            .fontSize1 = 64,
                            .fontSize2 = 52,
                            .position1 = {105, 132},
                            .position2 = {105, 76},
                            .outlineColor = {188, 0, 0},
                            .outlineWidth = 3,
                            .maxWidth = 170,
                            .rotation = 0,
                            // Down and out over the button's end, clear of the words above it and of the price.
                            .growsFrom = anchor::kTopLeft};
    // In Thai the two lines change places: the first goes down to y 76 and the second up to 132.
    if (Th.isCurrent()) std::swap(options.position1, options.position2);
    return DiscountNode::create(getDiscount(), options);
}

}  // namespace plumvale
