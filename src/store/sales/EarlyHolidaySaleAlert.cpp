/*
 * Builds the dialogs of four holiday sales, which share one class and differ in a look record of
 * pictures, spots, rewards and extras. create picks the look by sale id, and the constructor
 * passes the background, scale and offset on to the base class. createView settles on one product,
 * and the rewards, discount, price and buy button are then all drawn from it. The look's extras
 * choose between the plain reward row, the Valentine cards, and the row with a Halloween
 * countdown, coins and gifts. The countdown drives the time label, while the dialog's buttons call
 * the close and buy actions.
 */
#include "store/sales/EarlyHolidaySaleAlert.h"

#include "app/AppIds.h"
#include "app/DataManager.h"
#include "app/user/ProfileData.h"
#include "app/user/UserData.h"
#include "engine/system/Random.h"
#include "store/Goods.h"
#include "store/Purchase.h"
#include "store/sales/SaleRewardCell.h"
#include "ui-lib/text/VTLocalizedFile.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/layout/GridNode.h"
#include "ui/rewards/RewardNode.h"
#include "ui/time/Countdown.h"

namespace plumvale {
namespace {

using namespace lang;
using enum RewardType;
using Extras = EarlyHolidaySaleLook::Extras;

/// A sale whose record lists no product sells one of these, drawn anew at each opening.
constexpr int kFirstFallbackProduct = 51;
constexpr int kLastFallbackProduct = 56;
// Sizes the icons of the reward row only; the Valentine cards set their own scale of 1.1.
constexpr float kRewardIconScale = 0.8f;
/// Comes with the Valentine sale.
constexpr FrameID kValentineFrame = 1001;
/// White letters stand on the pale face of a panel without a badge only in a wide rim of the sale's colour.
constexpr int kOnFaceOutline = 10;
constexpr Vec2 kOnFaceShadow{0, -5};

// The order here is the order of the cells in the row. A type that the product doesn't hold is
// passed over, so the list may name more than a given product gives.
const std::vector<RewardType> kCoinsFirst{Coins, Booster4, Booster5, Booster6, UnlimitedLives};

// No discountBacking is set, so the discount's positions are spots on the dialog itself. The
// second line sits 100 below the first (1190 and 1090); Hindi lowers it by another 15, to 1075.
// The look is made by a function rather than kept as a constant, so the language is asked for each
// time a dialog is created.
EarlyHolidaySaleLook christmasLook() {  // ChristmasSaleAlert
    return {.sheet = "Alert/HolidaySale/HolidaySaleAlert",
            .background = "Alert/HolidaySale/ChristmasSaleAlertBg.webp",
            .preloadsBackground = true,
            .titlePicture = "Alert/HolidaySale/ChristmasSaleTitle/ChristmasSaleTitle.webp",
            .titleY = 1435,
            .closeFrame = "HolidaySaleAlert/Christmas_close.png",
            .closeSpot = {1360, 1280},
            .scale = 1.1f,
            .rewards = kCoinsFirst,
            .rewardSpacing = 30,
            .rewardY = 560,
            .discount = {.fontSize1 = 110,
                         .fontSize2 = static_cast<int>(perLanguage(110, {{Th, 100}})),
                         .position1 = {305, 1190},
                         .position2 = {305, perLanguage(1090, {{Hi, 1075}})},
                         .positionZh = {305, 1150},
                         .fontSizeZh = 120,
                         .outlineColor = {210, 14, 14},
                         .outlineWidth = kOnFaceOutline,
                         .shadowColor = {210, 14, 14},
                         .shadowOffset = kOnFaceShadow,
                         .maxWidth = 260,
                         .rotation = -5},
            .buyY = 180};
}

// Takes the same sheet and reward order as the Christmas look, but its own spots, since the panel
// lies elsewhere in its background. As there, the discount's positions count from the dialog's
// corner, and positionZh at 1395 falls between the two lines at 1440 and 1340.
EarlyHolidaySaleLook newYearLook() {  // NewYearSaleAlert
    return {.sheet = "Alert/HolidaySale/HolidaySaleAlert",
            .background = "Alert/HolidaySale/NewYearSaleAlertBg.webp",
            .titlePicture = "Alert/HolidaySale/NewYearSaleTitle/NewYearSaleTitle.webp",
            .titleY = 1780,
            .closeFrame = "HolidaySaleAlert/NewYear_close.png",
            .closeSpot = {1505, 1630},
            .offset = {0, 160},
            .rewards = kCoinsFirst,
            .rewardSpacing = 40,
            .rewardY = 530,
            .discount = {.fontSize1 = 110,
                         .fontSize2 = static_cast<int>(perLanguage(110, {{Th, 100}})),
                         .position1 = {244, 1440},
                         .position2 = {244, perLanguage(1340, {{Hi, 1325}})},
                         .positionZh = {244, 1395},
                         .fontSizeZh = 120,
                         .outlineColor = {1, 153, 123},
                         .outlineWidth = kOnFaceOutline,
                         .shadowColor = {1, 153, 123},
                         .shadowOffset = kOnFaceShadow,
                         .maxWidth = 260,
                         .rotation = 0},
            .buyY = 220};
}

// The order of the rewards decides the layout: the first three fill the upper row of cards and the
// other two the lower one. rewardSpacing and rewardY are left out because createView skips the
// reward row for this look. With a discountBacking set, the discount's positions are spots on that
// picture, which is why they are so much smaller than in the other looks.
EarlyHolidaySaleLook valentineLook() {  // ValentineSaleAlert
    return {.sheet = "Alert/HolidaySale/HolidaySaleAlert",
            .background = "Alert/HolidaySale/ValentineSaleAlertBg.webp",
            .titlePicture = "Alert/HolidaySale/ValentineSaleTitle/ValentineSaleTitle.webp",
            .titleY = 1570,
            .closeFrame = "HolidaySaleAlert/Valentine_close.png",
            .closeSpot = {1530, 1630},
            .offset = {0, 100},
            .rewards = {Booster4, Booster5, Booster6, Coins, UnlimitedLives},
            // The heart's face keeps the words off the corner of the buy button as it bounces.
            .discount = {.fontSize1 = 120,
                         .fontSize2 = static_cast<int>(perLanguage(115, {{Th, 105}})),
                         .position1 = {175, 220},
                         .position2 = {145, 100},
                         .fontSizeZh = 125,
                         .outlineColor = {199, 0, 47},
                         .outlineWidth = 8,
                         .shadowColor = {199, 0, 47},
                         .shadowOffset = {2, -4},
                         .maxWidth = 260,
                         .rotation = 10,
                         // Down, off the frame's card above it.
                         .growsFrom = anchor::kTop},
            .discountBacking = "HolidaySaleAlert/Valentine_discountBg.png",
            .discountBackingSpot = {1360, 420},
            .buyY = 200,
            .extras = Extras::Valentine};
}

// Coins are missing from the rewards on purpose: createCoinsAndGifts draws their number apart from
// the row, so listing them here would show them twice. The discount has no backing and no outline,
// and its positions are spots on the dialog.
EarlyHolidaySaleLook halloweenLook() {  // HalloweenSaleAlert
    return {.sheet = "Alert/HolidaySale/HalloweenSaleAlert",
            .background = "Alert/HolidaySale/HalloweenSaleAlertBg.webp",
            .titlePicture = "Alert/HolidaySale/HalloweenSaleTitle/HalloweenSaleTitle.webp",
            .titleY = 1470,
            .closeFrame = "HalloweenSaleAlert/button_close.png",
            .closeSpot = {1520, 1320},
            .rewards = {UnlimitedLives, Booster4, Booster5, Booster6},
            .rewardSpacing = 30,
            .rewardY = 700,
            .discount = {.fontSize1 = 100,
                         .fontSize2 = 90,
                         .position1 = {250, 720},
                         .position2 = {270, perLanguage(640, {{Hi, 620}})},
                         .positionZh = {260, 680},
                         .outlineWidth = 0,
                         .maxWidth = 240,
                         .rotation = -10},
            .buyY = 50,
            .extras = Extras::Halloween};
}

// A new sale needs a case here as well as a look of its own; an id without a case yields nullopt,
// and create then returns null.
std::optional<EarlyHolidaySaleLook> lookOf(HolidaySaleID id) {
    switch (id) {
        case HolidaySaleID::Christmas: return christmasLook();
        case HolidaySaleID::NewYear: return newYearLook();
        case HolidaySaleID::Valentine: return valentineLook();
        case HolidaySaleID::Halloween: return halloweenLook();
        default: return std::nullopt;
    }
}

}  // namespace

// Returns null for a sale without a look here, so a caller must check the result before using it.
EarlyHolidaySaleAlert* EarlyHolidaySaleAlert::create(HolidaySaleID id) {
    std::optional<EarlyHolidaySaleLook> look = lookOf(id);
    return look ? buildAlert<EarlyHolidaySaleAlert>(id, std::move(*look)) : nullptr;
}

// The base class is built before look_, so it reads the look while the parameter is still whole;
// the move into look_ comes after. Code in the body must use look_, since look has been emptied by
// then. closeFile is left empty because createTitle makes the close button from the look's own
// frame.
EarlyHolidaySaleAlert::EarlyHolidaySaleAlert(HolidaySaleID id, EarlyHolidaySaleLook look)
    : HolidaySaleAlert(id, {.backgroundFile = look.background,
                            .originalScale = look.scale,
                            .offset = units(look.offset),
                            .closeFile = {}}),
      look_(std::move(look)) {
    pictures_.add(look_.background);
}

void EarlyHolidaySaleAlert::load() {
    HolidaySaleAlert::load();
    // Frame names such as closeFrame begin with the name of this sheet, so a look's sheet and its
    // frame names have to be changed together.
    holdSheet(look_.sheet);
    if (look_.preloadsBackground) pictures_.preload(look_.background);
}

// Only the first listed product counts; further ones are ignored. With an empty list the choice is
// random, so two calls can give different products. createView therefore calls this once and keeps
// the result in product_; calling it again for the price or the button could show one product and
// sell another.
IAPProduct* EarlyHolidaySaleAlert::chooseProduct() const {
    const std::vector<IAPProductID>& listed = holidaySaleData_->getProductIDs();
    if (!listed.empty()) return findProduct(listed.front());
    return findProduct(IAPProductID{Random::shared().intBetween(kFirstFallbackProduct, kLastFallbackProduct)});
}

bool EarlyHolidaySaleAlert::createView() {
    if (!HolidaySaleAlert::createView()) return false;
    // Without its product the dialog would show goods and a price for nothing that it can sell.
    product_ = chooseProduct();
    // Leaves before anything of this class is drawn, and the steps below can count on a product
    // being set.
    if (!product_) return false;

    createTitle();
    if (look_.extras == Extras::Valentine) {
        createInfoLabel();
        createRewardCards();
        createFrameCard();
    } else if (look_.extras == Extras::Halloween) {
        createCountdown();
        createCoinsAndGifts();
    }
    // Valentine has already shown the same list of rewards as cards, so a row would repeat them.
    if (look_.extras != Extras::Valentine) createRewardRow();
    createDiscount();
    createBuyMenuItem();
    // Comes after createCountdown, because each update writes to the timerLabel_ made there. The
    // time left is asked of the sale's data at each call instead of being counted down from a
    // stored value.
    if (look_.extras == Extras::Halloween) {
        runCountdown(
            this, [this] { return holidaySaleData_->getRemainSeconds(); },
            [this](int seconds) { updateTimeLabel(seconds); });
    }
    return true;
}

// The title picture is looked up by language through VTLocalizedFile, while the close button goes
// into menu_ and not straight onto the dialog, as the buy button does.
void EarlyHolidaySaleAlert::createTitle() {
    const std::string title = VTLocalizedFile::sharedInstance()->getLocalizedFile(look_.titlePicture, false);
    place(pictures_.show(title), this, {kMid, look_.titleY});
    auto* close = MenuItemSpriteExt::create(look_.closeFrame, [this] { closeMenuItemAction(); });
    place(close, menu_, look_.closeSpot);
}

// Cells are gathered first and laid out together, so a reward with a count of zero leaves no gap.
// With counts of 500, 0, 2, 2 and 0, for example, the grid gets three cells.
void EarlyHolidaySaleAlert::createRewardRow() {
    NodeList cells;
    for (RewardType type : look_.rewards) {
        const int count = rewardCountOf(product_, type);
        if (count > 0) cells.push_back(makeSaleRewardCell(type, count, kRewardIconScale, kRedAmountStyle));
    }
    place(GridNode::createWithNodes(units(look_.rewardSpacing), std::move(cells)), this, {kMid, look_.rewardY});
}

void EarlyHolidaySaleAlert::createDiscount() {
    DiscountOptions options = look_.discount;
    options.backgroundFrameName = look_.discountBacking;
    // In Thai the two lines trade places while each keeps its font size. On the Christmas dialog
    // the first text moves from 1190 down to 1090 and the second goes up to 1190. The swap works
    // on the local copy, so look_ stays as it was.
    if (Th.isCurrent()) std::swap(options.position1, options.position2);
    auto* badge = DiscountNode::create(discountOf(product_), options);
    // Without a backing the badge is pinned by its bottom left corner to the dialog's origin, so
    // that positions inside it equal positions on the dialog. With one, the whole badge goes to
    // its spot and the positions count within the picture.
    if (look_.discountBacking.empty()) {
        place(badge, this, {0, 0}, anchor::kBottomLeft);
    } else {
        place(badge, this, look_.discountBackingSpot);
    }
}

// The button and its price both take product_, so what is shown is what is sold. The price label
// is a child of the button and moves and scales with it.
void EarlyHolidaySaleAlert::createBuyMenuItem() {
    auto* buy =
        MenuItemSpriteExt::create("Common/buttonBg_1_1.png", [this](MenuItem* sender) { buyMenuItemAction(sender); });
    place(buy, menu_, {kMid, look_.buyY})->setRepeatBonuceAction(true);
    sells(buy, product_);
    priceLabel_ = place(makePriceLabel("Font/SpecialOfferPrice.fnt", product_, 650), buy, {kMid, kMid + 4});
}

// Valentine

void EarlyHolidaySaleAlert::createInfoLabel() {
    // Hindi's marks are finer than the outline that frames the others, which would fill them in.
    const LabelStyle style{.size = {80, {{Vi, 75}, {Th, 90}}},
                           .color = {255, 254, 144},
                           .outline = {{198, 11, 64}, perLanguage(6, {{Hi, 3}})},
                           .shadow = {{197, 22, 88}, 2, -4},
                           .fitWidth = 1030,
                           .lineSpacing = {-15, {{Th, -10}}}};
    place(makeLabel("ValentineSale.info", style), this, {kMid, 1380});
}

// Lays out the rewards as cards, three to a row. A card's place follows from its index in the
// list, so a reward with a count below one leaves its place empty and the others don't close up.
void EarlyHolidaySaleAlert::createRewardCards() {
    constexpr LabelStyle kPink{.color = {236, 56, 142}};
    const AmountRowStyle style{.count = kPink.sized(80).inFace(Typeface::Latin),
                               .unit = kPink.sized({80, {{Ru, 90}, {Cjk, 65}, {Vi, 70}}})};
    constexpr float kCardStep = 330;
    constexpr float kUpperY = 1100;
    constexpr float kRowDrop = 380;
    constexpr int kPerRow = 3;
    // While the player lacks the frame, its card takes the right of the lower row.
    const bool hasFrameCard = DataManager::currentUser()->getProfileData()->isFrameLocked(kValentineFrame);
    for (int i = 0; i < std::ssize(look_.rewards); ++i) {
        const RewardType type = look_.rewards[i];
        const int count = rewardCountOf(product_, type);
        if (count < 1) continue;
        const bool upper = i < kPerRow;
        // k counts card steps from the middle. The upper row gets -1, 0 and 1. In the lower row,
        // indexes 3 and 4 get -1 and 0 when the frame card is to follow at 1, or -0.5 and 0.5 when
        // they stand alone. Index 4 thus lies at the middle or 165 to its right, at height 1100 -
        // 380 = 720.
        const float k = upper ? i - 1 : (hasFrameCard ? i - 4 : i - 3.5f);
        SpriteExt* card = place("HolidaySaleAlert/Valentine_rewardBg.png", this,
                                {kMid + kCardStep * k, kUpperY - kRowDrop * (i / kPerRow)});
        // Lets the reward and its amount fade together with the card; by default children keep
        // their own opacity.
        card->setCascadeOpacity(true);
        place(RewardNode::createWithType(type, count, false), card, kCentered)->setScale(1.1f);
        place(makeAmountRow(type, count, style), card, {kMid, -40});
    }
}

// Fills the third place of the lower row, one card step of 330 right of the middle and at the
// row's height of 720. These numbers repeat those of createRewardCards and must change with them.
// The test below must also match hasFrameCard there, or the row would be spaced for a card that
// doesn't come.
void EarlyHolidaySaleAlert::createFrameCard() {
    if (!DataManager::currentUser()->getProfileData()->isFrameLocked(kValentineFrame)) return;
    SpriteExt* card = place("HolidaySaleAlert/Valentine_rewardBg.png", this, {kMid + 330, 720});
    // The picture's name is built from the frame's id, here Profile/Frame/Frame_1001.webp.
    Node* frame = place(pictures_.show(util::Format("Profile/Frame/Frame_{0}.webp", kValentineFrame)), card);
    frame->setScale(0.6f);
    // The effect is an addition: if it can't be made, the frame's picture is shown alone. As a
    // child of the frame it takes on the scale of 0.6 as well.
    if (Skeleton* effect =
            GameAnimationManager::getInstance()->createSpineAnimationWithType(SpineAnimationType::ValentineFrame)) {
        place(effect, frame)->setAnimation("Effect_ValentineFrame", true);
    }
}

// Halloween

void EarlyHolidaySaleAlert::createCountdown() {
    idleAnimation_ = place(loopSpine(UISpineFileID::Clock), this, {680, 1290});
    if (idleAnimation_) idleAnimation_->setScale(0.8f);
    const TimerOptions options{.fontSize = 70,
                               .textColor = color::kWhite,
                               .outlineColor = {58, 17, 176},
                               .outlineSize = 4,
                               .perfectWidth = units(290.f)};
    // Hindi sits 5 lower, at 1288 instead of 1293.
    timerLabel_ = place(TimerLabel::create(options), this, {910, 1293 + perLanguage(0, {{Hi, -5}})});
}

// The coin count comes from the product and is drawn even when it is zero, unlike the cells of the
// reward row. The avatar and the frame below it are fixed pictures that don't depend on the
// product.
void EarlyHolidaySaleAlert::createCoinsAndGifts() {
    place(VTLabelSpriteFrame::create(std::to_string(rewardCountOf(product_, Coins)), "HalloweenSaleAlert/CoinNumber/"),
          this, {kMid, 860});
    GridNode* gifts = GridNode::create(units(30), SpriteExt::create("HalloweenSaleAlert/avatar.png"),
                                       SpriteExt::create("HalloweenSaleAlert/frame.png"));
    place(gifts, this, {kMid, 440});
}

// Called by the countdown that createView starts for Halloween, with the seconds left.
void EarlyHolidaySaleAlert::updateTimeLabel(int seconds) {
    // At zero the clock rests and shows that the sale is over, but the dialog sells on.
    if (seconds == 0) stopClock(idleAnimation_);
    timerLabel_->updateTimerLabel(seconds);
}

}  // namespace plumvale
