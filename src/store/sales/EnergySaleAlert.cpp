/*
 * Chooses the energy sale's dialog by the sale's type and describes how each of the three looks. A
 * skin is plain data, with pictures, text styles, spots and card layout, and the shared sale
 * dialogs that these classes extend receive it through their constructors. EnergySaleAlert::create
 * is the way in: it finds the sale, pairs the dialog class with its skin, and returns null when
 * there is nothing to show.
 */
#include "store/sales/EnergySaleAlert.h"

#include "app/DataManager.h"
#include "merge/MergeData.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

using namespace lang;
using Decoration = SaleDialogSkin::Decoration;
using Flourish = SaleDialogSkin::Flourish;

// Handed to all three dialogs as their test of which products belong to this sale.
bool isEnergySaleProduct(const IAPProductCfg& cfg) {
    return cfg.isEnergySale();
}

// Shared by the three countdowns, with a plate or without.
constexpr int kTimerFontSize = 75;
/// The plus signs between the cards stand on both.
constexpr Placement kOverCards{1};
// No lift by default and 15 down in Hindi. The one-plus-one and one-plus-two skins use it for both
// of their texts.
constexpr PerLanguage kHindiLower{0, {{Hi, -15}}};

// Turns the width into points here, so callers pass plain units and must not convert it
// themselves.
TimerOptions plateCountdown(Color outline, float width) {
    return {.fontSize = kTimerFontSize,
            .textColor = color::kWhite,
            .outlineColor = outline,
            .outlineSize = 4,
            .perfectWidth = units(width)};
}

/// On a plate that hangs from the bottom edge, with the clock at its left end.
SaleDialogSkin::Timer hangingTimer(const std::string& plate, Color outline, float width) {
    // The label and clock spots are measured on the plate. The label stands 20 right of the middle
    // to leave the clock room at the left end.
    return {.spot = {kMid, 30},
            .label = plateCountdown(outline, width),
            .plate = plate,
            .labelSpot = {kMid + 20, kMid},
            .clockSpot = Spot{20, kMid},
            .clockScale = 0.8f};
}

constexpr LabelStyle infoStyle(float size, Color ink, float width) {
    // One ink serves outline and shadow, so a text needs a single colour to match its background.
    return {.size = size, .outline = {ink, 5}, .shadow = {ink, 0, -4}, .fitWidth = width};
}

// All three packs: EnergySaleAlert_1 and EnergySaleCell_1

SaleDialogSkin buyAllSkin() {
    constexpr Color kTitleInk{44, 43, 165};
    // The first number is the default and the list holds the exceptions: 120, but 110 in
    // Vietnamese and Hindi and 125 in Thai. The arch works the same way, with 3000 for the others
    // and 4500 for Russian.
    const LabelStyle title = LabelStyle{.size = {120, {{Vi | Hi, 110}, {Th, 125}}},
                                        .color = {255, 240, 0},
                                        .outline = {kTitleInk, 6},
                                        .fitWidth = 1000}
                                 .arched({3000, {{Ru, 4500}}});
    // Two lines of text, the larger at height 160 and the smaller at 90. The card's Thai
    // positions, 100 and 170, turn that order round, so change both sets together.
    const DiscountOptions badge{.backgroundFrameName = "",
                                .backgroundSize = {250, 250},
                                .fontSize1 = 85,
                                .fontSize2 = 65,
                                .position1 = {120, 160},
                                .position2 = {130, 90},
                                .maxWidth = 200,
                                .rotation = -12};
    // The only one of the three skins with a badge on its cards and a place for the button that
    // buys all. The {0} in a path is filled in by card, so one description serves three cards that
    // look different. Cards stand 500 apart and their buttons are 430 wide, which leaves 70 units
    // between neighbours; a wider button needs wider spacing.
    return {
        .frame = {.containerSize = {1620, 2880},
                  .closeFile = "MergeEnergySaleAlert/button_close_1.png",
                  .closePosition = {1470, 2580}},
        .sheets = {"MergeLayer/Alert/MergeEnergySaleAlert"},
        .decorations = {{"MergeLayer/Alert/MergeEnergySaleAlertBg.webp", {kMid, 2320}}},
        // A hundred below the header's top edge.
        .texts = {{.key = "MergeEnergySale.Title",
                   .style = title,
                   .spot = {kMid, 2670},
                   .lift = {0, {{Zht | Ja, -5}, {Th, -10}, {Hi, -15}}},
                   .table = mergeText}},
        .timer = {{.label =
                       TimerOptions{
                           .fontSize = kTimerFontSize, .textColor = {186, 219, 255}, .perfectWidth = units(300)},
                   .labelSpot = {kMid + 35, 2010}}},
        .cards = {.spacing = 500, .y = 440},
        .card = {.picture = "MergeLayer/Alert/MergeEnergySaleCellBg_{0}.webp",
                 .button = {.width = 430, .y = 120},
                 .coins = {{.picture = "MergeEnergySaleAlert/icon_coin_{0}.png", .spot = {kMid, 360}}},
                 .moreGoods = {{.picture = "MergeEnergySaleAlert/icon_energy_{0}.png",
                                .spot = {kMid, kTopEdge - 250},
                                .anchorPoint = anchor::kTop,
                                .type = RewardType::MergeEnergy,
                                .digits = "MergeEnergySaleAlert/EnergyNumber/"}},
                 .badge = {{.options = badge,
                            .spot = {kMid - 75, kTopEdge - 120},
                            .thaiPositions = std::pair(Vec2{140, 100}, Vec2{120, 170}),
                            .cardOutlines = {{22, 54, 190}, {111, 3, 127}, {136, 5, 45}}}}},
        .buyAllY = 280,
    };
}

// One pack and a free copy: EnergySaleAlert_2 and EnergySaleCell_2

SaleDialogSkin onePlusOneSkin() {
    // Again a default with exceptions: 130, but 124 in Vietnamese and Hindi, whose titles would
    // otherwise stand at full size.
    const LabelStyle title = LabelStyle{.size = {130, {{Vi | Hi, 124}}},
                                        .color = {255, 240, 0},
                                        .outline = {{180, 38, 0}, 6},
                                        .shadow = {{163, 12, 12}, 0, -5},
                                        .fitWidth = 1150}
                                 .arched({4500, {{Ru, 5500}}});
    // Takes the place in the row, from 1 to 3, apart from the picture's number, because the outer
    // two icons share picture 1.
    const auto titleIcon = [](int place, int picture) {
        // Place 2 is the middle: places 1, 2 and 3 stand at -200, 0 and 200 units from it.
        return Decoration{.picture = "MergeHuntSaleAlert/icon_title_" + std::to_string(picture) + ".png",
                          .spot = {kMid + 200 * (place - 2), kTopEdge - 510},
                          .flourish = Flourish::TitleWave};
    };
    // Two cards 720 apart leave the middle of the dialog between them, which is where the plus
    // sign stands. It needs kOverCards, as it lies on the edges of both. The digits' path carries
    // {0} as the card's picture does, so numbers can match their card, while the coin and energy
    // pictures are the same on both.
    return {
        .frame = {.backgroundFile = "MergeLayer/Alert/MergeHuntSaleAlertBg.webp",
                  .offset = units(0, 50),
                  .closeFile = "MergeHuntSaleAlert/button_close.png",
                  .closePosition = {1530, 1645}},
        .sheets = {"MergeLayer/Alert/MergeHuntSaleAlert"},
        .decorations = {titleIcon(1, 1),
                        titleIcon(2, 2),
                        titleIcon(3, 1),
                        {.picture = "MergeHuntSaleAlert/icon_add.png", .spot = {kMid, 830}, .placement = kOverCards}},
        .texts = {{.key = "MergeEnergySale.Title",
                   .style = title,
                   .spot = {kMid, 1760},
                   .lift = kHindiLower,
                   .table = mergeText},
                  {.key = "SpecialOffer.Info3",
                   .style = infoStyle(74, {0, 84, 189}, 1040),
                   .spot = {kMid, 1590},
                   .lift = kHindiLower}},
        .timer = hangingTimer("MergeHuntSaleAlert/timeBg.png", {0, 94, 200}, 280),
        .cards = {.spacing = 720, .y = 130},
        .card = {.picture = "MergeLayer/Alert/MergeHuntSaleCellBg_{0}.webp",
                 .button = {.width = 500, .y = 145},
                 .coins = {{.picture = "MergeHuntSaleAlert/icon_coin.png",
                            .spot = {kMid, 500},
                            .anchorPoint = anchor::kCenter,
                            .amountGap = 0,
                            .digits = "MergeHuntSaleAlert/CellNumber{0}/"}},
                 .moreGoods = {{.picture = "MergeHuntSaleAlert/icon_energy.png",
                                .spot = {kMid, 1030},
                                .anchorPoint = anchor::kCenter,
                                .amountGap = -30,
                                .type = RewardType::MergeEnergy,
                                .digits = "MergeHuntSaleAlert/CellNumber{0}/"}}},
    };
}

// One pack and two free copies: EnergySaleAlert_3 and EnergySaleCell_3

SaleDialogSkin onePlusTwoSkin() {
    // Chinese, Japanese, Korean and Vietnamese share the exception of 125, Thai has 140 and the
    // rest 130.
    const LabelStyle title = LabelStyle{.size = {130, {{Chinese | Ja | Ko | Vi, 125}, {Th, 140}}},
                                        .color = {250, 255, 114},
                                        .outline = {{159, 52, 0}, 7},
                                        .shadow = {{159, 52, 0}, 0, -5},
                                        .fitWidth = 1150}
                                 .arched({3000, {{Ru, 4000}}});
    // Takes the distance from the middle. Three cards 465 apart have their gaps about 232 to
    // either side, hence the calls with -230 and 230; a change to the spacing must move these too.
    const auto plus = [](float x) {
        return Decoration{.picture = "MergeSnowSaleAlert/icon_add.png",
                          .spot = {kMid + x, 820},
                          .placement = kOverCards,
                          .flourish = Flourish::PlusPulse};
    };
    // Buttons 415 wide on cards 465 apart leave 50 units between them, the tightest of the three
    // skins. The energy amount has a spot of its own, 130 below its picture, where the other skins
    // let it follow the picture.
    return {
        .frame = {.backgroundFile = "MergeLayer/Alert/MergeSnowSaleAlertBg.webp",
                  .offset = units(0, 50),
                  .closeFile = "MergeSnowSaleAlert/button_close.png",
                  .closePosition = {1550, 1670}},
        .sheets = {"MergeLayer/Alert/MergeSnowSaleAlert"},
        .decorations = {plus(-230), plus(230)},
        .texts = {{.key = "MergeEnergySale.Title",
                   .style = title,
                   .spot = {kMid, 2140},
                   .lift = kHindiLower,
                   .table = mergeText},
                  {.key = "SpecialOffer.Info4",
                   .style = infoStyle(80, {0, 67, 189}, 1150),
                   .spot = {kMid, 1540},
                   .lift = kHindiLower}},
        .timer = hangingTimer("MergeSnowSaleAlert/timeBg.png", {0, 67, 189}, 300),
        .cards = {.spacing = 465, .y = 120},
        // The two free copies look alike.
        .card = {.picture = "MergeLayer/Alert/MergeSnowSaleCellBg_{0}.webp",
                 .button = {.width = 415, .y = 110},
                 .coins = {{.picture = "MergeSnowSaleAlert/icon_coin.png",
                            .spot = {kMid, 400},
                            .anchorPoint = anchor::kCenter,
                            .amountGap = 10,
                            .digits = "MergeSnowSaleAlert/CellNumber{0}/"}},
                 .moreGoods = {{.picture = "MergeSnowSaleAlert/icon_energy.png",
                                .spot = {kMid, 900},
                                .anchorPoint = anchor::kCenter,
                                .scale = 0.9f,
                                .type = RewardType::MergeEnergy,
                                .digits = "MergeSnowSaleAlert/CellNumber{0}/",
                                .amountSpot = Spot{kMid, 770}}}},
    };
}

}  // namespace

// Sells every pack, so it passes the sale's whole list of product IDs. The sale is read while the
// base is being built and must not be null; create checks that.
EnergySaleAlert_BuyAll::EnergySaleAlert_BuyAll(MergeEnergySaleData* sale, SaleDialogSkin skin)
    : BundleSaleAlert(sale, isEnergySaleProduct, TAPayScene::EnergySaleBuyAll, sale->getProductIDs(), std::move(skin)) {
}

// Only the first product is for sale here; the other card is its free copy. The same rule on null
// holds.
EnergySaleAlert_1X1::EnergySaleAlert_1X1(MergeEnergySaleData* sale, SaleDialogSkin skin)
    : BundleGiftSaleAlert(sale, isEnergySaleProduct, TAPayScene::EnergySaleOnePlusOne, sale->getFirstProductID(),
                          std::move(skin)) {}

// Differs from the one above in its pay scene, which tells the two offers apart when a purchase
// starts.
EnergySaleAlert_1X2::EnergySaleAlert_1X2(MergeEnergySaleData* sale, SaleDialogSkin skin)
    : BundleGiftSaleAlert(sale, isEnergySaleProduct, TAPayScene::EnergySaleOnePlusTwo, sale->getFirstProductID(),
                          std::move(skin)) {}

// Callers must expect null, which means there is no dialog to open.
SpecialSaleAlert_Base* EnergySaleAlert::create() {
    MergeData* merge = DataManager::currentMergeData();
    // A player may have no merge data, and merge data may have no energy sale; both end in the
    // null below.
    MergeEnergySaleData* sale = merge ? merge->getEnergySaleData() : nullptr;
    if (!sale) return nullptr;
    // Names each type without a default, so that a compiler can warn when a new one is added and
    // left out. A skin is built only in the case that uses it.
    switch (sale->getEnergySaleType()) {
        case EnergySaleType::BuyAll: return buildAlert<EnergySaleAlert_BuyAll>(sale, buyAllSkin());
        case EnergySaleType::OnePlusOne: return buildAlert<EnergySaleAlert_1X1>(sale, onePlusOneSkin());
        case EnergySaleType::OnePlusTwo: return buildAlert<EnergySaleAlert_1X2>(sale, onePlusTwoSkin());
        // Leaves the switch for the null at the end, which also catches a value outside the enum.
        case EnergySaleType::None: break;
    }
    return nullptr;
}

}  // namespace plumvale
