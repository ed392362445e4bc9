/*
 * Opens the weekend sale's dialog in one of six designs, with a single card for the record's
 * product. `WeekendSaleAlert::create` reads the design and the product from the record, and
 * `weekendSkin` turns that design's entry in `kDesigns` into the general skin from which the base
 * class draws the frame, title and countdown. `createCell` then adds the card, which draws its own
 * coins, lives and boosters but leaves its background, badge and button to `SpecialSaleCell`.
 */
#include "store/sales/WeekendSaleAlert.h"

#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "core/text/Format.h"
#include "store/Goods.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/counters/CoinsLabel.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/InkBox.h"
#include "ui/rewards/TimeUnit.h"

namespace plumvale {
namespace {

using namespace lang;

// The slash at the end is needed, as the stem of a time unit is joined straight onto it.
constexpr const char* kDigits = "WeekendSaleAlert/RewardNumber/";

/// What tells the six designs apart. Lengths are in units.
struct WeekendDesign {
    Vec2 close;
    /// From the top.
    float titleDrop = 0;
    // Added to the title's height by language: {0, {{Hi, -10}, {Th, 5}}} sets Hindi 10 lower, Thai
    // 5 higher and the rest as they are.
    PerLanguage titleLift = 0;
    Color text;
    Color outline;
    Color shadow;
    // The room that the title is fitted into, so a long translation shrinks rather than runs past
    // it.
    float titleWidth = 0;
    /// Whether the title stands on the panel's bare face, under its rim, rather than on a ribbon.
    bool bareTitle = false;
    bool largerThai = false;
    /// On the plate, their heights are its middle. Where the picture paints the plate, the clock stands at its left end
    /// and the countdown in the middle of the room to its right, which holds an ended sale's words at the smallest
    /// size.
    Vec2 clock;
    Vec2 label;
    Color labelOutline;
    float labelWidth = 0;
    // The height of the card's centre, not of its foot.
    float cellY = 0;
};

// WeekendSaleAlert_1: its clock stands on a plate, and its title bends.
constexpr WeekendDesign kDesign1{.close = {1500, 2145},
                                 .titleDrop = 115,
                                 .titleLift = {0, {{Hi, -10}, {Th, 5}}},
                                 .text = {255, 231, 28},
                                 .outline = {177, 62, 0},
                                 .shadow = {147, 51, 0},
                                 .titleWidth = 950,
                                 .largerThai = true,
                                 .clock = {25, 0},
                                 .label = {220, 0},
                                 .labelOutline = {49, 49, 49},
                                 .labelWidth = 275,
                                 .cellY = 420};
// WeekendSaleAlert_2
constexpr WeekendDesign kDesign2{.close = {1505, 2105},
                                 .titleDrop = 240,
                                 .titleLift = {0, {{Hi, -10}, {Th, 5}}},
                                 .text = {255, 242, 136},
                                 .outline = {154, 0, 49},
                                 .shadow = {114, 0, 36},
                                 .titleWidth = 900,
                                 .bareTitle = true,
                                 .largerThai = true,
                                 .clock = {590, 2120},
                                 .label = {797, 2125},
                                 .labelOutline = {171, 52, 0},
                                 .labelWidth = 300,
                                 .cellY = 440};
// WeekendSaleAlert_3
constexpr WeekendDesign kDesign3{.close = {1510, 2100},
                                 .titleDrop = 210,
                                 .titleLift = {0, {{Hi, -10}, {Th | Cjk, 5}}},
                                 .text = {255, 242, 136},
                                 .outline = {46, 41, 171},
                                 .shadow = {46, 41, 171},
                                 .titleWidth = 950,
                                 .bareTitle = true,
                                 .largerThai = true,
                                 .clock = {585, 2125},
                                 .label = {787, 2125},
                                 .labelOutline = {35, 64, 171},
                                 .labelWidth = 300,
                                 .cellY = 440};
// WeekendSaleAlert_4
constexpr WeekendDesign kDesign4{.close = {1552, 2065},
                                 .titleDrop = 205,
                                 .titleLift = {0, {{Hi, -10}}},
                                 .text = {255, 243, 143},
                                 .outline = {149, 0, 102},
                                 .shadow = {149, 0, 102},
                                 .titleWidth = 840,
                                 .bareTitle = true,
                                 .clock = {600, 2035},
                                 .label = {807, 2035},
                                 .labelOutline = {77, 28, 143},
                                 .labelWidth = 300,
                                 .cellY = 425};
// WeekendSaleAlert_5 and WeekendSaleAlert_6 differ only in their pictures.
constexpr WeekendDesign kDesign5{.close = {1520, 2255},
                                 .titleDrop = 400,
                                 .titleLift = {0, {{Hi, -10}}},
                                 .text = {255, 231, 28},
                                 .outline = {172, 13, 66},
                                 .shadow = {172, 13, 66},
                                 // The ribbon's whole face, so that a long name keeps half its size.
                                 .titleWidth = 960,
                                 .clock = {610, 2115},
                                 .label = {817, 2115},
                                 .labelOutline = {144, 56, 13},
                                 .labelWidth = 300,
                                 .cellY = 445};

/// How far below the dialog's top the panel's rim ends, for a title on its bare face: the panel stands 60 units under
/// the picture's top, which leaves room for the countdown's plate on its edge.
constexpr float kPanelRimFoot = 60 + kPanelRimDepth;

// Design n is entry n - 1. The last two share their values, and only the number that `weekendSkin`
// puts into the file names tells them apart.
constexpr WeekendDesign kDesigns[] = {kDesign1, kDesign2, kDesign3, kDesign4, kDesign5, kDesign5};
// The one design whose plate is a picture of its own. Its clock and label are placed on that
// plate, so the zero heights in `kDesign1` are never read.
constexpr int kPlatedDesign = 1;

// `plated` decides what the design's spots are measured from. In design 1 the plate hangs 300
// below the dialog's top, with the clock at x 25 and the label at x 220 of the plate, both at its
// middle height. In the others the spots belong to the dialog, as 590, 2120 for the clock of
// design 2, and no plate is made.
SaleDialogSkin::Timer timerOf(const WeekendDesign& design, bool plated) {
    const TimerOptions label{.fontSize = 60,
                             .textColor = color::kWhite,
                             .outlineColor = design.labelOutline,
                             .outlineSize = 4,
                             .perfectWidth = units(design.labelWidth)};
    if (plated) {
        return {.spot = {kMid, kTopEdge - 300},
                .label = label,
                .plate = "WeekendSaleAlert/timerBg.png",
                .labelSpot = {design.label.x, kMid},
                .clockSpot = Spot{design.clock.x, kMid},
                .clockScale = 0.65f};
    }
    return {.label = label,
            .labelSpot = {design.label.x, design.label.y},
            .clockSpot = Spot{design.clock.x, design.clock.y},
            .clockScale = 0.65f};
}

// `number` has to be from 1 to 6, since it indexes `kDesigns` unchecked. It also picks the files:
// 3 gives WeekendSaleBg_3.webp and button_close_3.png, so a new design needs its pictures as well
// as its entry.
SaleDialogSkin weekendSkin(int number) {
    const WeekendDesign& design = kDesigns[number - 1];
    const bool plated = number == kPlatedDesign;
    // Thai is set at 135 in designs 1 to 3 and at 120, like every other language, in the rest.
    LabelStyle title{.size = {120, {{Th, design.largerThai ? 135.f : 120.f}}},
                     .color = design.text,
                     .outline = {design.outline, 6},
                     .shadow = {design.shadow, 0, -6},
                     .fitWidth = design.titleWidth,
                     .isTitle = true};
    // Has to follow the whole style, as it bends a finished one. Russian has a value of its own,
    // 4500 in place of 3000.
    if (plated) title = title.arched({3000, {{Ru, 4500}}});
    // The title hangs from the top edge, so design 2 has it 240 below. Only a bare title gets a
    // rim foot; one on a ribbon has no rim to keep under.
    return {
        .frame = {.backgroundFile = util::Format("Alert/WeekendSale/WeekendSaleBg_{0}.webp", number),
                  .perfectHeight = 3000,
                  .closeFile = util::Format("WeekendSaleAlert/button_close_{0}.png", number),
                  .closePosition = design.close},
        .sheets = {"Alert/WeekendSale/WeekendSaleAlert"},
        .texts = {{.key = "WeekendSale.title",
                   .style = title,
                   .spot = {kMid, kTopEdge - design.titleDrop},
                   .lift = design.titleLift,
                   .rimFoot = design.bareTitle ? std::optional(kPanelRimFoot) : std::nullopt}},
        .timer = timerOf(design, plated),
        .cards = {.y = design.cellY, .placement = anchor::kCenter},
    };
}

// Null until there has been a weekend sale, so a caller has to check it before reading the record.
WeekendSaleData* weekendSale() {
    return DataManager::currentUser()->getPurchaseData()->getWeekendSaleData();
}

}  // namespace

// Fetches the record anew for the base class; `create` has already made sure that there is one.
WeekendSaleAlert_Single::WeekendSaleAlert_Single(int design, IAPProductID productID)
    : BundleSaleAlert(
          weekendSale(), [](const IAPProductCfg& cfg) { return cfg.isWeekendSale(); }, TAPayScene::WeekendSale,
          productID, weekendSkin(design)) {
    // The same file as the card's own picture in `WeekendSaleCell_1::create`, so the two paths
    // have to change together.
    pictures_.add("Alert/WeekendSale/WeekendSaleCellBg_1.webp");
}

// The index goes unused because there is one product, and its card numbers itself 1.
SpecialSaleCell* WeekendSaleAlert_Single::createCell(int, IAPProduct* product) {
    // Without its product the dialog has its title and countdown, and nothing to sell.
    return product ? placeCell(WeekendSaleCell_1::create(product)) : nullptr;
}

WeekendSaleAlert_Single* WeekendSaleAlert::create() {
    const WeekendSaleData* sale = weekendSale();
    if (!sale) return nullptr;
    const int design = sale->getWeekendSaleID();
    // The number comes from the saved record and is about to index `kDesigns`, so 0 or a number
    // past the count gives no dialog. `kDesignCount` must therefore not exceed the entries of that
    // table.
    if (design < 1 || design > WeekendSaleData::kDesignCount) return nullptr;
    return buildAlert<WeekendSaleAlert_Single>(design, sale->getFirstProductID());
}

// The card

WeekendSaleCell_1* WeekendSaleCell_1::create(IAPProduct* product) {
    // The skin names no coins or goods, because `createRewards` below draws them at fixed spots
    // instead of reading them from the skin.
    return build<WeekendSaleCell_1>(1, product,
                                    SaleCardSkin{.picture = "Alert/WeekendSale/WeekendSaleCellBg_1.webp",
                                                 .button = {.width = 550, .y = 155, .scale = 1.2f},
                                                 .badge = {{.spot = {90, 725}}}});
}

// Replaces the skin's rewards altogether. Only the coins and their amount are registered to make
// way for the badge, which stands above them on the left; as one group they move together. The
// lives and the boosters keep their places.
void WeekendSaleCell_1::createRewards() {
    Node* coins = place("WeekendSaleAlert/icon_coins_1.png", this, {230, 530});
    Node* amount =
        place(CoinsLabel::create(getRewardCount(RewardType::Coins), 380, "Common/CoinsNumber/", "Common/CoinsNumber/"),
              this, {230, 355});
    badgeWay_.addGroup({coins, amount});
    // A product without unlimited lives leaves the right side empty rather than showing a zero.
    if (const int minutes = getRewardCount(RewardType::UnlimitedLives); minutes > 0) createLives(minutes);
    createBoosters();
}

void WeekendSaleCell_1::createLives(int minutes) {
    place(util::Format("WeekendSaleAlert/Reward/icon_{0}.png", static_cast<int>(RewardType::UnlimitedLives)), this,
          {1240, 535});
    // Under an hour the time reads in minutes, never as no hours at all.
    const LivesAmount lives = livesAmountOf(minutes);
    // The number and its unit are separate pictures, so the row sets them side by side, and the
    // alignment stands both on one foot whatever their heights.
    GridNode* row = GridNode::create(units(6), VTLabelSpriteFrame::create(std::to_string(lives.number), kDigits),
                                     makeTimeUnit(kDigits + std::string(lives.unitStem())));
    row->setVAlignment(GridNode::VAlignment::Bottom);
    place(row, this, {1240, 420});
}

// Fills the rows from the left in the order of `boostersOf`. The remainder gives the column and
// the whole-number division the row: slot 0 stands at 585, 610, slot 2 at 985, 610 and slot 4 at
// 785, 420. Nothing limits the rows, so a seventh booster would start a third one at y 230.
void WeekendSaleCell_1::createBoosters() {
    constexpr int kPerRow = 3;
    int slot = 0;
    for (const Reward* booster : boostersOf(getProduct())) {
        const float x = 585 + (slot % kPerRow) * 200;
        const float y = 610 - (slot / kPerRow) * 190;
        // The file is named by the number of the reward type, so renumbering the types would
        // change which icon appears.
        place(util::Format("WeekendSaleAlert/Reward/icon_{0}.png", static_cast<int>(booster->getType())), this, {x, y});
        place(VTLabelSpriteFrame::create("x" + std::to_string(booster->getCount()), kDigits), this, {x, y - 70});
        ++slot;
    }
}

}  // namespace plumvale
