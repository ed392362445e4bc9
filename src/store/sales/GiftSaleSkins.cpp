/*
 * Builds the looks and badges of seven holiday sales as data: layout numbers, picture names, text
 * styles and a callback that makes each line of goods. The two lookups at the end are the way in:
 * they take a sale's id and call the one builder that belongs to it, so a skin is made afresh for
 * each request. The builders share a few small helpers for the goods' columns, the title's
 * pictures and the plus signs. Some positions are picked by language while a skin or badge is
 * built, so the language has to be settled before a lookup is called.
 */
#include "store/sales/GiftSaleSkins.h"

#include "store/sales/HolidayRewardItem.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

using namespace lang;
using Decoration = SaleDialogSkin::Decoration;
using Flourish = SaleDialogSkin::Flourish;
using Spacing = SaleCardSkin::Goods::Spacing;

// Each skin here lists this sheet beside its own. The coins are named under "HolidaySaleAlert/"
// from sale to sale, while the close buttons and plus signs carry a sale's own prefix.
constexpr const char* kSharedSheet = "Alert/HolidaySale/HolidaySaleAlert";
/// The plus signs between the cards stand on both.
constexpr Placement kOverCards{1};
/// From the most precious down, or the lives first and down the column.
const std::vector<RewardType> kLivesLast{RewardType::Booster6, RewardType::Booster5, RewardType::Booster4,
                                         RewardType::UnlimitedLives};
// The order of a list and the sign of the step go together: this list is used with negative steps
// and the other with positive ones, so the lives end up at the top of the column either way. With
// all four rewards present, the Fourth of July's start of 300 and step of 165 put Booster6 at 300,
// Booster5 at 465, Booster4 at 630 and the lives at 795. Swapping the list without turning the
// step's sign would put the lives at the bottom.
const std::vector<RewardType> kLivesFirst{RewardType::UnlimitedLives, RewardType::Booster4, RewardType::Booster5,
                                          RewardType::Booster6};

// The outline and the shadow share one ink. `drop` is how far the shadow falls and becomes a
// negative offset: 3 gives -3, while 0 or less gives 0, so that the shadow lies right behind the
// letters.
constexpr LabelStyle infoStyle(PerLanguage size, Color ink, float outline, float drop, float width) {
    return {.size = size, .outline = {ink, outline}, .shadow = {ink, 0, drop > 0 ? -drop : 0}, .fitWidth = width};
}

// Goods whose digits come from the white set and take `tint`. The callback ignores the card's
// number, so a reward looks the same on each card.
SaleCardSkin::Goods tintedLines(Color tint, PerLanguage x, const std::vector<RewardType>& types, float y, float step,
                                std::vector<Spacing> spacings = {}) {
    // The tint is captured by value because the callback outlives this function: a reference to
    // the parameter would dangle by the time a card makes its lines.
    return {.makeItem = [tint](int, RewardType type, int count) -> Node* {
                return HolidayRewardItem::create(type, count, tint);
            },
            .x = x,
            .y = y,
            .step = step,
            .types = types,
            .spacings = std::move(spacings)};
}

// Goods in digits that keep their pictures' own colours, chosen by the number of a set: 5 reads
// from "HolidaySaleAlert/RewardNumber_5/". As in the tinted lines, the card's number plays no
// part.
SaleCardSkin::Goods digitLines(HolidayRewardItem::RewardLabelType digits, PerLanguage x,
                               const std::vector<RewardType>& types, float y, float step,
                               std::vector<Spacing> spacings = {}, float labelWidth = 0) {
    return {.makeItem = [digits, labelWidth](int, RewardType type, int count) -> Node* {
                HolidayRewardItem* item = HolidayRewardItem::createWithLabelType(type, count, digits);
                // This has to follow the creation, which sets a width of its own. A `labelWidth`
                // of 0 keeps those widths, 160 for a count and 230 for a time. A positive one
                // replaces both: the Fourth of July's 200 gives counts more room and times less.
                if (labelWidth > 0) item->setLabelPreferredWidth(labelWidth);
                return item;
            },
            .x = x,
            .y = y,
            .step = step,
            .types = types,
            .spacings = std::move(spacings)};
}

/// Three pictures over the title that jump one after another.
std::vector<Decoration> titleWave(const std::array<std::string, 3>& pictures, const std::array<Spot, 3>& spots,
                                  Vec2 anchorPoint = anchor::kCenter) {
    std::vector<Decoration> wave;
    // The picture and the spot with the same index belong together. Both arrays hold three entries
    // by their type, so one bound serves for both.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // `anchorPoint` tells which point of the picture the spot names: its centre by default, or
        // its feet when anchor::kBottom is passed, as the second Christmas sale does.
        wave.push_back(
            {.picture = pictures[i], .spot = spots[i], .placement = anchorPoint, .flourish = Flourish::TitleWave});
    }
    return wave;
}

// One sign stands between two neighbouring cards, so a sale with one free copy needs one and a
// sale with two free copies needs two.
Decoration plusSign(const std::string& picture, Spot spot) {
    return {.picture = picture, .spot = spot, .placement = kOverCards, .flourish = Flourish::PlusPulse};
}

// Appends the further decorations in the order in which they are written, after those in `first`.
// The type of each is deduced, so it has to be a finished Decoration, such as `plusSign` returns:
// a bare braced list would not compile here.
template <class... More>
std::vector<Decoration> joined(std::vector<Decoration> first, More... more) {
    (first.push_back(more), ...);
    return first;
}

// Three cards at one price

/// German's one long compound sets its letters a little closer, so that it keeps half of English's size on the
/// ribbon's face.
constexpr PerLanguage kFourthOfJulyTitleSpacing{0, {{De, -2}}};

SaleDialogSkin fourthOfJulySkin() {
    const LabelStyle title = LabelStyle{.size = {125, {{Th, 132}, {Hi, 120}}},
                                        .color = {252, 236, 243},
                                        .outline = {{136, 5, 45}, 5},
                                        .fitWidth = 1050,
                                        .letterSpacing = kFourthOfJulyTitleSpacing}
                                 .arched({2000, {{Ru, 4000}, {Pt | Es | Id, 3500}, {Vi | Th, 2500}, {Tr, 2800}}});
    // No background picture is named, so the container's size is stated. Its middle is 810, and a
    // spacing of 520 puts the cards at 290, 810 and 1330. The countdown and the info line move
    // together by language: they stand at 2110 and 1990 by default, 120 apart, at 2134 and 2010
    // for Cjk and Thai, 124 apart, and at 2134 and 1995 for Hindi. Raising the line alone would
    // bring it closer to the countdown.
    return {
        .frame = {.containerSize = {1620, 3090},
                  .closeFile = "FourthOfJulySaleAlert/button_close1.png",
                  .closePosition = {1445, 2120}},
        .sheets = {"Alert/HolidaySale/FourthOfJulySaleAlert", kSharedSheet},
        .decorations = {{"Alert/HolidaySale/FourthOfJulySaleTitle.webp", {kMid, 2450}}},
        .texts = {{.key = "FourthOfJulySale.title",
                   .style = title,
                   .spot = {kMid, kTopEdge - 745},
                   .lift = {0, {{Hi, -10}}}},
                  // Scripts whose line stands tall take a smaller one, and the countdown above makes room, so that it
                  // clears both the countdown and the cards' badges below it. A short sentence keeps more of its size
                  // within the width, and Vietnamese marks stand high: those lines rise clear of the badges.
                  {.key = "SpecialOffer.Info2",
                   .style = infoStyle({75, {{Cjk | Hi, 58}, {Th, 66}}}, {57, 11, 0}, 4, 0, 1350),
                   .spot = {kMid, 1990},
                   .lift = {0, {{Cjk | Th, 20}, {Hi, 5}, {Vi, 15}, {Id, 5}}}}},
        .timer = {{.spot = {kMid + 25, perLanguage(2110, {{Cjk | Th | Hi, 2134}})}}},
        .cards = {.spacing = 520, .y = 460},
        .card = {.picture = "Alert/HolidaySale/FourthOfJulySaleCellBg_{0}.webp",
                 .button = {.width = 445, .y = 95},
                 .coins = {{.picture = "HolidaySaleAlert/coins_{0}.png", .spot = {kMid, kTopEdge - 320}}},
                 .goods = digitLines(5, {80, {{Chinese | Ja | Ko, 50}, {Vi, 60}, {Th, 70}, {Hi, 65}}}, kLivesLast, 300,
                                     165, {}, 200)},
    };
}

SamePriceBadge fourthOfJulyBadge() {
    constexpr Color kInk{111, 3, 127};
    // The percentage stands over the word, 62 above the middle against 8 below it, so their spots
    // are 70 apart. Hindi sets its word 20 below the middle, which makes that 82. The {0} in the
    // picture's name is left in for whoever draws the badge to fill.
    return {
        .picture = "FourthOfJulySaleAlert/icon_sale{0}.png",
        .spot = {190, kTopEdge - 40},
        .percent = {LabelStyle{.size = 85, .typeface = Typeface::Latin, .outline = {kInk, 5}}, {kMid - 30, kMid + 62}},
        // A long word, tilted with the badge, stays within it.
        .word = {LabelStyle{.size = 65, .outline = {kInk, 5}, .fitWidth = 270},
                 {kMid - 10, kMid - perLanguage(8, {{Hi, 20}})}},
        .cardOutlines = {kInk, {136, 5, 45}},
        .rotation = -12,
        // Down over the card, clear of the line above it.
        .growsFrom = anchor::kTop};
}

SaleDialogSkin valentine3Skin() {
    const LabelStyle title =
        LabelStyle{.size = 100, .outline = {{165, 6, 32}, 4}, .shadow = {{165, 6, 32}, 0, -4}, .fitWidth = 1100}.arched(
            5000);
    // This skin has a title and a countdown but no info line. The decoration hangs by its top edge
    // from 2270, so a taller picture would reach further down. The names of the coins keep their
    // {0}, because the cards of a same-price sale differ; the gift skins name coins_2 outright,
    // since a free copy holds what the paid pack holds.
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/ValentineSaleAlertBg_3.webp",
                  .perfectHeight = 3200,
                  .closeFile = "ValentineSaleAlert/button_close_3.png",
                  .closePosition = {1540, 2300}},
        .sheets = {"Alert/HolidaySale/ValentineSaleAlert", kSharedSheet},
        .decorations = {{.picture = "ValentineSaleAlert/frame_3.png", .spot = {260, 2270}, .placement = anchor::kTop}},
        .texts = {{.key = "ValentineSale.title", .style = title, .spot = {kMid, 2550}, .lift = {0, {{Hi, -15}}}}},
        .timer = {{.spot = {kMid, kTopEdge - 415}}},
        .cards = {.spacing = 460, .y = 150},
        .card = {.picture = "Alert/HolidaySale/ValentineSaleCellBg_{0}.webp",
                 .button = {.width = 415, .y = 140, .scale = 0.95f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_{0}.png", .spot = {kMid, kTopEdge - 420}}},
                 .goods = tintedLines({114, 56, 232}, {100, {{Chinese | Ja | Ko | Vi | Th | Hi, 70}, {Tr, 80}}},
                                      kLivesLast, 335, 165)},
    };
}

SamePriceBadge valentine3Badge() {
    constexpr Color kInk{140, 0, 170};
    // The base of both texts, without a size. It is constant, so `sized` and `fitted` return
    // changed copies, and the percentage's 73 and 180 don't carry over into the word's 55 and 190.
    const LabelStyle style{.color = {250, 255, 109}, .outline = {kInk, 2}, .shadow = {kInk, 0, -2}};
    return {.picture = "ValentineSaleAlert/discountBg_2.png",
            .spot = {65, kTopEdge - 90},
            .percent = {style.sized(73).inFace(Typeface::Latin).fitted(180), {135, 150}},
            // The word hangs from under the percentage: a long one takes a second line downwards, clear of it.
            .word = {style.sized(55).fitted(190), {145, 118}, anchor::kTop},
            .rotation = -10};
}

// One pack and a free copy

SaleDialogSkin summerSkin() {
    const LabelStyle title = LabelStyle{.size = 156,
                                        .color = {255, 253, 97},
                                        .outline = {{189, 80, 0}, 7},
                                        .shadow = {{62, 0, 0, 75}, 0, -5},
                                        .fitWidth = 1050}
                                 .arched({1300, {{De | It | Es | Pt | Id | Vi, 2400}, {Hi, 1200}}});
    // The cards are placed by their centres at 810, the same height as the plus sign, so the sign
    // stands level with their middles, 330 from each centre; a change to one height has to be made
    // to the other. In the goods, a fourth line at the usual start of 800 and step of -200 would
    // come down to 200, close to the button at 140. Four lines therefore start at 840 and step by
    // -170, which leaves the last at 330.
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/SummerSaleAlertBg.webp",
                  .closeFile = "SummerSaleAlert/button_close.png",
                  .closePosition = {1470, 1690}},
        .sheets = {"Alert/HolidaySale/SummerSaleAlert", kSharedSheet},
        .decorations = joined(
            titleWave({"SummerSaleAlert/icon_title1.png", "SummerSaleAlert/icon_title2.png",
                       "SummerSaleAlert/icon_title1.png"},
                      {Spot{kMid - 190, kTopEdge - 490}, Spot{kMid, kTopEdge - 490}, Spot{kMid + 190, kTopEdge - 490}}),
            plusSign("SummerSaleAlert/icon_add.png", {kMid, 810})),
        .texts = {{.key = "SummerSale.title",
                   .style = title,
                   .spot = {kMid, kTopEdge - 230},
                   .lift = {0, {{Ru | Ja | Vi | Id | Hi, -10}, {Th, 10}}}},
                  {.key = "SpecialOffer.Info3",
                   .style = infoStyle(75, {0, 66, 133}, 5, 3, 1100),
                   .spot = {kMid, 1560},
                   .lift = {0, {{Hi, -15}}}}},
        .timer = {{.spot = {kMid + 25, 1690}}},
        .cards = {.spacing = 660, .y = 810, .placement = anchor::kCenter},
        .card = {.picture = "Alert/HolidaySale/SummerSaleCellBg_{0}.webp",
                 .button = {.width = 512, .y = 140, .scale = 0.95f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_2.png", .spot = {kMid, 1050}}},
                 .goods = digitLines(6, {180, {{Chinese | Ja | Ko | Th | Hi, 140}, {Vi | Tr, 155}}}, kLivesFirst, 800,
                                     -200, {{4, 840, -170}})},
    };
}

SaleDialogSkin springSkin() {
    const LabelStyle title = {.size = 120,
                              .gradient = {{254, 252, 180}, {255, 243, 44}},
                              .outline = {{146, 46, 6}, 5},
                              .shadow = {{115, 53, 15}, 0, -3},
                              .fitWidth = 1050};
    // The countdown at 1960 stands between the title at 2120 and the info line at 1810, so moving
    // one of the three has to leave room for the others. The usual step of -230 would take a
    // fourth line of goods from 850 down to 160, almost onto the button at 125; four lines start
    // at 900 and step by -170 instead, ending at 390.
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/SpringSaleAlertBg.webp",
                  .perfectHeight = 3100,
                  .closeFile = "SpringSaleAlert/button_close.png",
                  .closePosition = {1480, 2090}},
        .sheets = {"Alert/HolidaySale/SpringSaleAlert", kSharedSheet},
        .decorations = joined(
            titleWave({"SpringSaleAlert/title_1.png", "SpringSaleAlert/title_add.png", "SpringSaleAlert/title_1.png"},
                      {Spot{kMid - 135, 2360}, Spot{kMid, 2360}, Spot{kMid + 125, 2360}}),
            plusSign("SpringSaleAlert/icon_add.png", {kMid, 1010})),
        .texts =
            {{.key = "SpringSale.title", .style = title, .spot = {kMid, 2120}, .lift = {0, {{Vi, -10}, {Hi, -20}}}},
             {.key = "SpecialOffer.Info3",
              .style = infoStyle(70, {13, 61, 158}, 5, 0, 1000),
              .spot = {kMid, 1810},
              .lift = {0, {{Hi, -15}}}}},
        .timer = {{.spot = {kMid, 1960}}},
        .cards = {.spacing = 620, .y = 200},
        .card = {.picture = "Alert/HolidaySale/SpringSaleCellBg_{0}.webp",
                 .button = {.width = 512, .y = 125, .scale = 0.95f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_2.png", .spot = {kMid, 1150}}},
                 .goods = tintedLines({174, 70, 0}, {125, {{Chinese | Ja | Ko | Th | Hi, 95}, {Vi | Tr, 110}}},
                                      kLivesFirst, 850, -230, {{4, 900, -170}})},
    };
}

// One pack and two free copies

SaleDialogSkin mothersDaySkin() {
    // The two plus signs below are given in plain numbers, not from the middle: 567.5 is halfway
    // between the cards at 330 and 805, and 1042.5 halfway between 805 and 1280. They hold only
    // for this width and a spacing of 475, so a change to either means working them out again.
    // Four lines of goods keep the start of 860 and only tighten the step, so that the last stands
    // at 350 and not at 260.
    const LabelStyle title = LabelStyle{.size = {124, {{Th, 132}}},
                                        .color = {255, 253, 97},
                                        .outline = {{178, 0, 76}, 5},
                                        .shadow = {{178, 0, 76}, 0, -5},
                                        .fitWidth = 1150}
                                 .arched({4000, {{Ru | It | Vi, 5500}, {Fr, 5000}, {Tr, 4500}}}, ArcDirection::Smile);
    // The dialog is 1610 wide, so that its cards stand at 330, 805 and 1280.
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/MothersDaySaleAlertBg.webp",
                  .perfectHeight = 3100,
                  .offset = units(0, 70),
                  .closeFile = "MothersDaySaleAlert/button_close.png",
                  .closePosition = {1535, 1910}},
        .sheets = {"Alert/HolidaySale/MothersDaySaleAlert", kSharedSheet},
        .decorations = joined(titleWave({"MothersDaySaleAlert/candle_1.png", "MothersDaySaleAlert/candle_2.png",
                                         "MothersDaySaleAlert/candle_3.png"},
                                        {Spot{kMid - 160, kTopEdge - 220}, Spot{kMid - 20, kTopEdge - 220},
                                         Spot{kMid + 120, kTopEdge - 220}}),
                              plusSign("MothersDaySaleAlert/icon_add.png", {567.5, 970}),
                              plusSign("MothersDaySaleAlert/icon_add.png", {1042.5, 970})),
        .texts = {{.key = "MotherDaySale.title",
                   .style = title,
                   .spot = {kMid, kTopEdge - 740},
                   .lift = {0, {{Zh | Tr, -5}, {Zht | Ja, -10}, {Hi, -20}}}},
                  {.key = "SpecialOffer.Info4",
                   .style = infoStyle(76, {90, 0, 113}, 4, 4, 1200),
                   .spot = {kMid, 1700},
                   .lift = {0, {{Hi, -20}}}}},
        .timer = {{.spot = {kMid + 25, 95}}},
        .cards = {.spacing = 475, .y = 910, .placement = anchor::kCenter},
        .card = {.picture = "Alert/HolidaySale/MothersDaySaleCellBg_{0}.webp",
                 .button = {.width = 427, .y = 120},
                 .coins = {{.picture = "HolidaySaleAlert/coins_2.png", .spot = {kMid, 1100}}},
                 .goods = tintedLines({174, 57, 0}, {100, {{Chinese | Ja | Ko | Th | Hi, 70}, {Vi, 75}, {Tr, 85}}},
                                      kLivesFirst, 860, -200, {{4, 860, -170}})},
    };
}

SaleDialogSkin christmas2Skin() {
    /// The lines of the paid card and of the free ones have digits of their own.
    constexpr HolidayRewardItem::RewardLabelType kPaidDigits = 11;
    constexpr HolidayRewardItem::RewardLabelType kFreeDigits = 12;
    // Written out because both helpers ignore the card's number, which matters here. Cards count
    // from 1, so the first takes set 11 and the free ones set 12. The lambda can read the two
    // constants without capturing them because they are constexpr and passed by value. Four lines
    // stand at 300, 455, 610 and 765; three start at 320 and step by 200, up to 720, so that they
    // spread over nearly the same height.
    SaleCardSkin::Goods lines{.makeItem = [](int card, RewardType type, int count) -> Node* {
                                  return HolidayRewardItem::createWithLabelType(type, count,
                                                                                card == 1 ? kPaidDigits : kFreeDigits);
                              },
                              .x = {100, {{Chinese | Ja | Ko | Vi | Th | Hi, 75}, {Tr, 85}}},
                              .y = 300,
                              .step = 155,
                              .types = kLivesLast,
                              .spacings = {{3, 320, 200}}};
    // The cards name no picture to take a size from, so it is stated: 455 wide at a spacing of 475
    // leaves 20 between them. The plus signs stand 240 to either side of the middle, close to the
    // 237.5 that halves the spacing. The countdown's label and clock have spots of their own, 220
    // apart, so they have to be moved together.
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/ChristmasSale2AlertBg.webp",
                  .perfectHeight = 3200,
                  .closeFile = "ChristmasSale2Alert/button_close.png",
                  .closePosition = {1490, 2360}},
        .sheets = {kSharedSheet, "Alert/HolidaySale/ChristmasSale2Alert"},
        .decorations = joined(
            titleWave({"ChristmasSale2Alert/title_1.png", "ChristmasSale2Alert/title_2.png",
                       "ChristmasSale2Alert/title_3.png"},
                      // Standing high enough on the ribbon that the title keeps clear of their feet.
                      {Spot{kMid - 165, kTopEdge - 195}, Spot{kMid, kTopEdge - 195}, Spot{kMid + 165, kTopEdge - 195}},
                      anchor::kBottom),
            // Between the cards at the height of their coins' counts, where the lines of goods leave the gap free.
            plusSign("ChristmasSale2Alert/icon_add.png", {kMid - 240, 1095}),
            plusSign("ChristmasSale2Alert/icon_add.png", {kMid + 240, 1095})),
        .texts = {{.key = "ChristmasSale.title",
                   .style = {.size = 120,
                             .color = {255, 234, 0},
                             .outline = {{207, 68, 19}, 6},
                             .shadow = {{207, 68, 19}, 0, -4},
                             .fitWidth = 980},
                   .spot = {kMid, 2415},
                   .lift = {0, {{Hi, -10}}}},
                  {.key = "SpecialOffer.Info4",
                   .style = {.size = 80, .color = {255, 249, 196}, .outline = {{141, 0, 0}, 5}, .fitWidth = 960},
                   .spot = {kMid, 2165}}},
        .timer = {{.label = TimerOptions{.fontSize = 75, .textColor = color::kWhite, .perfectWidth = units(290)},
                   .labelSpot = {kMid + 40, 100},
                   .clockSpot = Spot{kMid - 180, 100},
                   .clockScale = 0.65f}},
        .cards = {.spacing = 475, .y = 230},
        // The cards stand on the dialog's picture.
        .card = {.size = {455, 1325},
                 .button = {.width = 465, .y = 110, .scale = 0.85f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_2.png", .spot = {kMid, kTopEdge - 340}}},
                 .goods = lines},
    };
}

SaleDialogSkin easter2Skin() {
    const LabelStyle title =
        LabelStyle{.size = 135, .color = {255, 250, 0}, .outline = {{172, 38, 44}, 8}, .fitWidth = 920}.arched(
            {3000, {{Ru, 3500}}});
    // The plus signs, 235 to either side of the middle, follow the cards' spacing of 475 and have
    // to change with it. The goods start furthest left in Vietnamese, at 20 against the usual 80,
    // because its sign for minutes is the widest. Four lines step by -170 from 870 and end at 360,
    // where the usual -200 would end at 270.
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/EasterSale2AlertBg.webp",
                  .perfectHeight = 3200,
                  .closeFile = "EasterSaleAlert/button_close.png",
                  .closePosition = {1440, 2360}},
        // Its own sheet shares the frames' prefix with the first Easter sale's.
        .sheets = {kSharedSheet, "Alert/HolidaySale/EasterSaleAlert"},
        .decorations = joined(
            titleWave({"EasterSaleAlert/title_1.png", "EasterSaleAlert/title_2.png", "EasterSaleAlert/title_3.png"},
                      // High enough on the ribbon that the title keeps clear of them at the top of their wave.
                      {Spot{kMid - 140, kTopEdge - 340}, Spot{kMid, kTopEdge - 340}, Spot{kMid + 140, kTopEdge - 340}}),
            plusSign("EasterSaleAlert/icon_add.png", {kMid - 235, 910}),
            plusSign("EasterSaleAlert/icon_add.png", {kMid + 235, 910})),
        .texts = {{.key = "EasterSale.title", .style = title, .spot = {kMid, 2540}, .lift = {0, {{Hi, -25}}}},
                  {.key = "SpecialOffer.Info4",
                   .style = LabelStyle{.size = 66}.fitted(1000),
                   .spot = {kMid, 1770},
                   .lift = {0, {{Vi, -5}, {Hi, -10}}}}},
        .timer = {{.spot = {kMid + 20, 75}, .scale = 0.9f}},
        .cards = {.spacing = 475, .y = 170},
        .card = {.picture = "Alert/HolidaySale/EasterSale2CellBg_{0}.webp",
                 // Scaled as the second Christmas sale's, so that the lock leaves a long "Free" room within the ends.
                 .button = {.width = 480, .y = 110, .scale = 0.85f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_2.png", .spot = {kMid, 1120}}},
                 // The lives' unit keeps off the card's rim.
                 .goods = tintedLines({179, 73, 12}, {80, {{Chinese | Ja | Ko | Th | Hi, 50}, {Vi, 20}, {Tr, 65}}},
                                      kLivesFirst, 870, -200, {{4, 870, -170}})},
    };
}

}  // namespace

std::optional<SaleDialogSkin> samePriceOrGiftSkin(HolidaySaleID id) {
    switch (id) {
        using enum HolidaySaleID;
        case FourthOfJuly: return fourthOfJulySkin();
        case Summer: return summerSkin();
        case Spring: return springSkin();
        case MothersDay: return mothersDaySkin();
        case Valentine3: return valentine3Skin();
        case Christmas2: return christmas2Skin();
        case Easter2: return easter2Skin();
        // An id without a case compiles silently and ends here with no skin, so a new sale of
        // these kinds needs its case above, and callers have to test the result before they use
        // it.
        default: return std::nullopt;
    }
}

// Has to keep step with the skins: a new same-price sale needs an entry in both lookups. An empty
// result is normal for a gift sale: Summer, for example, has a skin but no badge.
std::optional<SamePriceBadge> samePriceBadge(HolidaySaleID id) {
    if (id == HolidaySaleID::FourthOfJuly) return fourthOfJulyBadge();
    if (id == HolidaySaleID::Valentine3) return valentine3Badge();
    return std::nullopt;
}

}  // namespace plumvale
