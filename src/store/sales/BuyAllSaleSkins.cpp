/*
 * Describes the look of each holiday sale whose dialog sells three cards and a button for all of
 * them. A skin is plain data: frame, picture sheets, decorations, texts, timer, cards and the
 * height of the buy-all button. `buyAllSaleSkin` picks the builder for a sale, and the builder
 * joins its own numbers with the shared helpers for goods lines, timers and badges. Nothing is
 * drawn or kept here, and each call builds a new skin.
 */
#include "store/sales/BuyAllSaleSkins.h"

#include "store/sales/HolidayRewardItem.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

using namespace lang;
using Badge = SaleCardSkin::Badge;
using Timer = SaleDialogSkin::Timer;

// Holds the `coins_{0}.png` pictures that every skin below uses, so each skin has to list it among
// its sheets. A frame's name begins with the last part of its sheet's path, which tells what sheet
// it needs.
constexpr const char* kSharedSheet = "Alert/HolidaySale/HolidaySaleAlert";

/// The x of the lines: in most languages, in those whose words run short, in Vietnamese, in Turkish.
PerLanguage linesX(float usual, float shortWords, float vi, float tr) {
    // A language named in none of the three groups takes the usual x. With (100, 70, 80, 85)
    // Japanese starts its lines at 70, Vietnamese at 80, Turkish at 85 and English at 100.
    return {usual, {{Chinese | Ja | Ko | Th | Hi, shortWords}, {Vi, vi}, {Tr, tr}}};
}

// Serves the skins whose cards all share one ink. The card's number is ignored, so a skin that
// colours its cards differently has to write a `makeItem` of its own, as the first Saint Patrick
// skin does. Leaving out `faceFoot` hands on an empty optional, not a zero.
SaleCardSkin::Goods tintedLines(Color tint, PerLanguage x, float y, float step, std::optional<float> faceFoot = {}) {
    // The tint is captured by value because `makeItem` is called long after this function has
    // returned.
    return {.makeItem = [tint](int, RewardType type, int count) -> Node* {
                return HolidayRewardItem::create(type, count, tint);
            },
            .x = x,
            .y = y,
            .step = step,
            .faceFoot = faceFoot};
}

/// A row of the badges' table.
struct BadgeLook {
    // The key that `badgeOf` searches by. The search stops at the first match, so a second row
    // with the same id would have no effect.
    HolidaySaleID id;
    const char* picture;
    // The size of the number and then of the word, in the order of the two positions.
    int fontSize1, fontSize2;
    // The number and the word, first for most languages and then for Thai, where the number stands
    // below the word: Saint Patrick's number moves from y 155 to 100 and its word from 95 to 160.
    // The last position is for Chinese, and a row that leaves it as {} hands on a zero vector.
    Vec2 position1, position2, thaiPosition1, thaiPosition2, chinese;
    Color text, outline;
    int outlineWidth;
    Color shadow;
    // Rows with a shadow push it straight down by one or two points; those with {} give it no
    // offset.
    Vec2 shadowOffset;
    // The width becomes the badge's `maxWidth`, so it limits the lettering and does not size the
    // picture.
    int width, rotation;
    /// From the card's top.
    Vec2 spot;
};

// clang-format off
constexpr BadgeLook kBadges[] = {
    //                             picture                                    sizes   number      word        Thai number  Thai word   Chinese     text             outline              shadow                     width rotation  at
    {HolidaySaleID::SaintPatrick,  "SaintPatrickSaleAlert/discountBg.png",     75, 60, {120, 155}, {130, 95},  {135, 100}, {115, 160}, {},         color::kWhite,   {172, 0, 0},     4, {172, 0, 47},  {0, -1}, 155,  -5, {80, 55}},
    {HolidaySaleID::FathersDay,    "FathersDaySaleAlert/discountBg.png",       82, 60, {130, 170}, {145, 110}, {150, 125}, {120, 175}, {145, 140}, color::kWhite,   {172, 0, 0},     4, {172, 0, 47},  {0, -1}, 160, -20, {130, 50}},
    {HolidaySaleID::Cowboy,        "HolidaySaleAlert/CowboyTheme_discountBg.png", 70, 56, {165, 130}, {140, 80}, {150, 90}, {165, 145}, {155, 110}, color::kWhite,  {0, 66, 133},    4, {0, 66, 133},  {0, -1}, 190,  23, {125, 250}},
    {HolidaySaleID::FifthAnniversary, "FifthAnniversaryOfferAlert/discountBg.png", 75, 60, {110, 145}, {120, 80}, {120, 100}, {105, 160}, {110, 120}, {255, 247, 31}, {202, 95, 0}, 4, {182, 64, 0}, {0, -1}, 155, -15, {50, 120}},
    {HolidaySaleID::Autumn,        "HolidaySaleAlert/discountBg_1.png",        70, 55, {110, 150}, {120, 90},  {120, 100}, {110, 160}, {},         color::kWhite,   {136, 5, 45},    4, color::kWhite, {},      155, -10, {50, 120}},
    {HolidaySaleID::Halloween2,    "HalloweenSale2Alert/discountBg.png",       70, 55, {110, 150}, {120, 90},  {120, 100}, {110, 160}, {},         color::kWhite,   {136, 5, 45},    4, color::kWhite, {},      155, -10, {50, 120}},
    {HolidaySaleID::BlackFriday,   "BlackFridaySaleAlert/discountBg.png",      75, 60, {114, 150}, {114, 85},  {114, 100}, {114, 160}, {},         {255, 252, 231}, {136, 0, 0},     4, color::kWhite, {},      140,   0, {80, 80}},
    {HolidaySaleID::NewYear2,      "HolidaySaleAlert/NewYear2_discountBg.png", 75, 60, {111, 180}, {111, 115}, {111, 130}, {111, 195}, {111, 150}, {197, 28, 0},    {255, 247, 112}, 5, color::kWhite, {},      140,   0, {80, 80}},
    {HolidaySaleID::LunarNewYear,  "LunarNewYearSaleAlert/discountBg.png",     70, 55, {110, 150}, {120, 90},  {120, 100}, {110, 160}, {},         color::kWhite,   {156, 0, 0},     5, {156, 0, 0},   {0, -1}, 155, -10, {50, 120}},
    {HolidaySaleID::Valentine2,    "ValentineSaleAlert/discountBg_2.png",      80, 56, {135, 150}, {145, 90},  {140, 110}, {125, 165}, {135, 130}, {250, 255, 109}, {140, 0, 170},   3, {140, 0, 170}, {0, -2}, 180, -10, {50, 70}},
    {HolidaySaleID::SaintPatrick2, "SaintPatrickSaleAlert/discountBg_2.png",   76, 65, {125, 170}, {135, 110}, {140, 125}, {125, 180}, {130, 145}, {255, 254, 216}, {0, 72, 33},     2, {0, 57, 26},   {0, -2}, 140, -10, {90, 40}},
};
// clang-format on

Badge badgeOf(HolidaySaleID id) {
    // The result is dereferenced without a check against the end, so each id passed here must have
    // a row in `kBadges`. A new skin needs its row before it can call this.
    const BadgeLook& look = *std::ranges::find(kBadges, id, &BadgeLook::id);
    // Copies the row into the options of the badge. The Thai positions travel apart from the
    // options, as a pair, and the table's depth is turned into a height: a spot of {80, 55}
    // becomes x 80 at 55 under the card's top edge.
    return {.options = {.backgroundFrameName = look.picture,
                        .fontSize1 = look.fontSize1,
                        .fontSize2 = look.fontSize2,
                        .position1 = look.position1,
                        .position2 = look.position2,
                        .positionZh = look.chinese,
                        .textColor = look.text,
                        .outlineColor = look.outline,
                        .outlineWidth = look.outlineWidth,
                        .shadowColor = look.shadow,
                        .shadowOffset = look.shadowOffset,
                        .maxWidth = look.width,
                        .rotation = look.rotation,
                        // Down over the card, clear of the line above the cards.
                        .growsFrom = anchor::kTop},
            .spot = {look.spot.x, kTopEdge - look.spot.y},
            .thaiPositions = std::pair(look.thaiPosition1, look.thaiPosition2)};
}

/// A countdown on its plate, with the clock at the plate's left end.
Timer platedTimer(const std::string& plate, Spot spot, float clockX, float clockScale, Spot labelSpot,
                  TimerOptions label) {
    // The spot places the plate in the dialog, while `clockX` and `labelSpot` are measured on the
    // plate, so moving the plate carries both along. The clock is held to the plate's middle
    // height, and `scale` keeps its default unless `scaled` changes it.
    return {.spot = spot,
            .label = label,
            .plate = plate,
            .labelSpot = labelSpot,
            .clockSpot = Spot{clockX, kMid},
            .clockScale = clockScale};
}

// Takes the timer by value and returns the changed copy, so it can wrap a `platedTimer` call
// directly inside a skin.
Timer scaled(Timer timer, float scale) {
    timer.scale = scale;
    return timer;
}

// The cowboy skin takes this as its base and replaces the size, since `sized` and `lineSpaced` are
// chained on it there; the outline and the width limit stay.
constexpr LabelStyle kInfo1{.size = 75, .outline = {{57, 11, 0}, 4}, .fitWidth = 1350};

/// Its title, info and side pictures are the dialog's own.
SaleDialogSkin saintPatrickSkin() {
    const auto line = [](int card, RewardType type, int count) -> Node* {
        // Cards count from 1, so this gives the third and last card brown ink and the first two
        // green.
        return HolidayRewardItem::create(type, count, card == 3 ? Color{174, 57, 0} : Color{20, 136, 25});
    };
    // No background file is named, so the frame states its container's size itself; of the other
    // skins only the cowboy one does the same. With no texts listed, the timer is placed alone, at
    // 2245. The coins are measured down from the card's top edge and so keep their distance from
    // it if the card's picture changes height.
    return {
        .frame = {.containerSize = {1620, 3090},
                  .perfectHeight = 3000,
                  .closeFile = "SaintPatrickSaleAlert/button_close_1.png",
                  .closePosition = {1540, 2260}},
        .sheets = {"Alert/HolidaySale/SaintPatrickSaleAlert", kSharedSheet},
        .timer = {{.spot = {kMid, 2245}}},
        .cards = {.spacing = 485, .y = 610},
        .card = {.picture = "Alert/HolidaySale/SaintPatrickCell_{0}.webp",
                 .button = {.width = 460, .y = 110, .scale = 0.9f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_{0}.png", .spot = {kMid, kTopEdge - 330}}},
                 .goods = {{.makeItem = line, .x = linesX(100, 75, 80, 85), .y = 315, .step = 165, .faceFoot = 218}},
                 .badge = badgeOf(HolidaySaleID::SaintPatrick)},
        .buyAllY = 420,
    };
}

// Places the timer's clock and label separately in the dialog, without a plate: both are at height
// 1885, with the label 199 to the right of the clock. Moving this timer therefore means changing
// two spots together. The negative lifts lower a text for scripts with high marks: the title goes
// from 2010 to 1990 in Hindi, and the info line from 1788 to 1772 in Thai and Hindi.
SaleDialogSkin fathersDaySkin() {
    // Gold digits on the last card, the others' white.
    const auto line = [](int card, RewardType type, int count) -> Node* {
        // The number chooses a ready label type of the reward item, so no tint is passed here.
        return HolidayRewardItem::createWithLabelType(type, count, card == 3 ? 2 : 4);
    };
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/FathersDaySaleAlertBg.webp",
                  .perfectHeight = 3100,
                  .closeFile = "FathersDaySaleAlert/button_close.png",
                  .closePosition = {1490, 1990}},
        .sheets = {"Alert/HolidaySale/FathersDaySaleAlert", kSharedSheet},
        .decorations = {{"FathersDaySaleAlert/sprite_gold_left.png", {190, 130}, anchor::kBottom},
                        {"FathersDaySaleAlert/sprite_gold_right.png", {1430, 130}, anchor::kBottom}},
        .texts = {{.key = "FatherDaySale.title",
                   .style = {.size = 108,
                             .gradient = {{243, 255, 108}, {255, 200, 34}},
                             .outline = {{182, 69, 0}, 4},
                             .shadow = {{144, 55, 0}, 0, -4},
                             .fitWidth = 950},
                   .spot = {kMid + 130, 2010},
                   .lift = {0, {{Hi, -20}}}},
                  // Two lines keep between the timer and the cards' badges; the marks above Thai and Devanagari
                  // letters come down clear of the clock.
                  {.key = "SpecialOffer.Info1",
                   .style = LabelStyle{.size = 66,
                                       .outline = {{46, 0, 94}, 4},
                                       .shadow = {{10, 0, 17, 100}, 0, -4},
                                       .fitWidth = 1020}
                                .lineSpaced(-14),
                   .spot = {kMid, 1788},
                   .lift = {0, {{Th | Hi, -16}}}}},
        // The countdown and its ended word keep right of the clock's picture, which stands beside the ended word.
        .timer = {{.label = TimerOptions{.fontSize = 56,
                                         .textColor = color::kWhite,
                                         .outlineColor = {221, 37, 189},
                                         .outlineSize = 4,
                                         .perfectWidth = units(196)},
                   .labelSpot = {884, 1885},
                   .clockSpot = Spot{685, 1885},
                   .clockPicture = "FathersDaySaleAlert/icon_time.png"}},
        .cards = {.spacing = 440, .y = 185},
        .card = {.picture = "Alert/HolidaySale/FathersDaySaleCellBg_{0}.webp",
                 .button = {.width = 425, .y = 135, .scale = 0.9f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_{0}.png", .spot = {kMid, kTopEdge - 330}}},
                 .goods = {{.makeItem = line, .x = linesX(100, 75, 75, 85), .y = 365, .step = 165}},
                 .badge = badgeOf(HolidaySaleID::FathersDay)},
        .buyAllY = 50,
    };
}

// Its background picture is a decoration and not the frame's background file, which is why the
// container's size is written out. All its frames, the close button and the badge included, come
// from the shared sheet, so no other is listed.
SaleDialogSkin cowboySkin() {
    // The picture lies under everything; the title stands on it, 250 above its bottom edge.
    constexpr float kPictureY = 2580;
    // Has to match the picture's real height, since the title is placed from the bottom edge
    // worked out with it: 2580 - 820 / 2 = 2170, and 250 above that is 2420, or 2400 in Hindi.
    constexpr float kPictureHeight = 820;
    // The timer's centre is at 2300 and the info line hangs by its top from 2250. The order of the
    // two heights matters: raising the line would run it into the scaled timer, and lowering it
    // would bring its second line onto the cards.
    return {
        .frame = {.containerSize = {1620, 3090},
                  .perfectHeight = 3200,
                  .closeFile = "HolidaySaleAlert/CowboyTheme_close.png",
                  .closePosition = {1515, 2820}},
        .sheets = {kSharedSheet},
        .decorations = {{"Alert/HolidaySale/CowboyThemeSaleAlertBg.webp", {kMid, kPictureY}}},
        .texts = {{.key = "SummerSale.title",
                   .style = {.size = 120,
                             .gradient = {{255, 255, 238}, {255, 253, 97}},
                             .outline = {{178, 0, 76}, 5},
                             .shadow = {{178, 0, 76}, 0, -5},
                             .fitWidth = 1150},
                   .spot = {kMid, kPictureY - kPictureHeight / 2 + 250},
                   .lift = {0, {{Hi, -20}}}},
                  // Under the timer: a second line goes downwards, clear of it and of the cards' tops.
                  {.key = "SpecialOffer.Info1",
                   .style = kInfo1.sized({75, {{Th, 85}}}).lineSpaced(-10),
                   .spot = {kMid, 2250},
                   .placement = anchor::kTop}},
        .timer = {{.spot = {kMid + 25, 2300}, .scale = 0.8f}},
        .cards = {.spacing = 520, .y = 500},
        .card = {.picture = "Alert/HolidaySale/CowboyThemeSaleCellBg_{0}.webp",
                 .button = {.width = 490, .y = 110, .scale = 0.85f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_{0}.png",
                            .spot = {kMid, kTopEdge - 580},
                            .dropPerCard = 30}},
                 .goods = tintedLines({174, 57, 0}, linesX(100, 70, 80, 85), 300, 155, 219),
                 .badge = badgeOf(HolidaySaleID::Cowboy)},
        .buyAllY = 330,
    };
}

// Gives each card an ink of its own, and keeps the info text to a box of 1170 by 124, since the
// plate behind it has a fixed face. A longer translation has to fit that box and cannot grow
// downwards as in the skins that anchor the line by its top.
SaleDialogSkin fifthAnniversarySkin() {
    // One ink for each card in order, so a fourth card would need a fourth entry.
    constexpr Color kCardInks[] = {{32, 109, 188}, {143, 44, 138}, {162, 68, 14}};
    // The array is captured by copy, because the lambda outlives this function and picks from it
    // by a number known only when it is called.
    const auto line = [kCardInks](int card, RewardType type, int count) -> Node* {
        // Cards count from 1 and the array from 0: card 3 takes the entry at 2.
        return HolidayRewardItem::create(type, count, kCardInks[card - 1]);
    };
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/FifthAnniversaryOfferAlertBg.webp",
                  .perfectHeight = 3200,
                  .offset = units(0, 50),
                  .closeFile = "FifthAnniversaryOfferAlert/button_close.png",
                  .closePosition = {1520, 1910}},
        .sheets = {"Alert/HolidaySale/FifthAnniversaryOfferAlert", kSharedSheet},
        .texts = {{.key = "AnniversarySale.title",
                   .style = {.size = 117,
                             .gradient = {{253, 255, 105}, {250, 209, 0}},
                             .outline = {{202, 0, 95}, 5},
                             .shadow = {{144, 0, 47}, 0, -5},
                             .fitWidth = 1150},
                   .spot = {kMid, 1940},
                   .lift = {0, {{Hi, -20}}}},
                  // Two lines on the purple plate under the timer, which keeps them to its face, clear of the clock.
                  {.key = "SpecialOffer.Info1",
                   // Spanish sets its lines further apart, since an accent of its second line reaches up to the feet
                   // of its first.
                   .style = LabelStyle{.size = {72, {{Th, 85}}}}.boxed(1170, 124).lineSpaced({-13, {{Es, -10}}}),
                   .spot = {kMid, 1666},
                   .lift = {0, {{Hi, -10}}}}},
        .timer = {{.spot = {kMid, 1795}}},
        .cards = {.spacing = 460, .y = 190},
        .card = {.picture = "Alert/HolidaySale/FifthAnniversaryOfferCellBg_{0}.webp",
                 .button = {.width = 450, .y = 110, .scale = 0.9f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_{0}.png",
                            .spot = {kMid, kTopEdge - 340},
                            .dropPerCard = 20}},
                 .goods = {{.makeItem = line, .x = linesX(90, 55, 65, 70), .y = 300, .step = 155, .faceFoot = 218}},
                 .badge = badgeOf(HolidaySaleID::FifthAnniversary)},
        .buyAllY = 30,
    };
}

// Measures its texts and timer down from the top edge, so they keep together if the background
// changes height: the title at 180, the timer at 300 and the info line at 352. In Hindi the title
// comes down to 195 and the line to 362. The close button, the side pictures and the cards have
// fixed heights and would have to be moved by hand.
SaleDialogSkin autumnSkin() {
    // Lists the shared sheet alone, because its close button and its badge are both frames of that
    // sheet. The backgrounds and the card pictures are files of their own, with full paths.
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/AutumnSaleAlertBg_1.webp",
                  .closeFile = "HolidaySaleAlert/autumn_close.png",
                  .closePosition = {1540, 1745}},
        .sheets = {kSharedSheet},
        .decorations = {{"Alert/HolidaySale/AutumnSaleAlertBg_2.webp", {200, 140}, anchor::kBottom},
                        {"Alert/HolidaySale/AutumnSaleAlertBg_3.webp", {1415, 155}, anchor::kBottom}},
        .texts = {{.key = "AutumnSale.title",
                   .style = {.size = 114,
                             .color = {253, 255, 118},
                             .outline = {{174, 0, 82}, 5},
                             .shadow = {{158, 0, 74}, 0, -4},
                             .fitWidth = 810},
                   .spot = {kMid, kTopEdge - 180},
                   .lift = {0, {{Hi, -15}}}},
                  // Under the timer's plate: a second line goes downwards, clear of it, over the cards' tops.
                  {.key = "SpecialOffer.Info1",
                   .style =
                       LabelStyle{.size = {60, {{Th, 70}}}, .outline = {{90, 34, 142}, 4}, .fitWidth = 990}.lineSpaced(
                           -10),
                   .spot = {kMid, kTopEdge - 352},
                   .lift = {0, {{Hi, -10}}},
                   .placement = anchor::kTop}},
        .timer = {{.spot = {kMid, kTopEdge - 300}, .scale = 0.8f}},
        .cards = {.spacing = 440, .y = 215},
        .card = {.picture = "Alert/HolidaySale/AutumnSaleCellBg_{0}.webp",
                 .button = {.width = 412, .y = 125, .scale = 0.9f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_{0}.png",
                            .spot = {kMid, kTopEdge - 340},
                            .dropPerCard = 20}},
                 .goods = tintedLines({162, 68, 14}, linesX(100, 65, 70, 80), 320, 155, 216),
                 .badge = badgeOf(HolidaySaleID::Autumn)},
        .buyAllY = 140,
    };
}

// Hangs the info line by its top from 1815 in a box 105 high, so its text ends by about 1710,
// above the timer's centre at 1642. Raising the timer or enlarging the box uses up that gap.
SaleDialogSkin halloween2Skin() {
    // The timer is built on its plate and then reduced as a whole by `scaled`, so the spots inside
    // the plate are written for its full size. In Hindi the label is lowered by 5 on the plate.
    // The coins hang by their top from 80 under the card's edge, so a taller coin picture grows
    // downwards and not over the edge.
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/HalloweenSale2AlertBg.webp",
                  .closeFile = "HalloweenSale2Alert/button_close.png",
                  .closePosition = {1500, 1540}},
        .sheets = {"Alert/HolidaySale/HalloweenSale2Alert", kSharedSheet},
        .decorations = {{"HalloweenSale2Alert/icon_1.png", {140, 90}, anchor::kBottom},
                        {"HalloweenSale2Alert/icon_2.png", {1480, 100}, anchor::kBottom}},
        .texts = {{.key = "HalloweenSale.title",
                   .style = {.size = {120, {{Chinese | Ja | Ko, 110}, {Th, 130}}},
                             .gradient = {{255, 251, 0}, {249, 255, 159}},
                             .outline = {{153, 0, 0}, 5},
                             .shadow = {{138, 23, 0}, 0, -4},
                             .fitWidth = 950},
                   .spot = {kMid, 1945},
                   .lift = {0, {{Hi, -15}}}},
                  // In the band between the ribbon and the purple panel's rim, its lines going downwards; the timer
                  // hangs from the rim over the cards' tops.
                  {.key = "SpecialOffer.Info1",
                   .style =
                       LabelStyle{.size = 70, .outline = {{0, 58, 17, 176}, 3}, .fitBox = {1050, 105}}.lineSpaced(-10),
                   .spot = {kMid, 1815},
                   // Japanese sets its lines lower in their boxes.
                   .lift = {0, {{Ja, 7}}},
                   .placement = anchor::kTop}},
        .timer = scaled(platedTimer("HalloweenSale2Alert/timeBg.png", {kMid, 1642}, 10, 0.6f,
                                    {210, kMid - perLanguage(0, {{Hi, 5}})},
                                    {.fontSize = 56,
                                     .textColor = color::kWhite,
                                     .outlineColor = {58, 17, 142},
                                     .outlineSize = 4,
                                     .perfectWidth = units(260)}),
                        0.9f),
        .cards = {.spacing = 435, .y = 190},
        .card = {.picture = "Alert/HolidaySale/HalloweenSale2CellBg_{0}.webp",
                 .button = {.width = 480, .y = 120, .scale = 0.8f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_{0}.png",
                            .spot = {kMid, kTopEdge - 80},
                            .anchorPoint = anchor::kTop}},
                 .goods = tintedLines({162, 68, 14}, linesX(95, 65, 70, 80), 335, 165, 219),
                 .badge = badgeOf(HolidaySaleID::Halloween2)},
        .buyAllY = 70,
    };
}

// Sets its title twice in the same place to get two rims, and has no info line, which leaves the
// timer alone between title and cards.
SaleDialogSkin blackFridaySkin() {
    constexpr Color kRed{240, 6, 7};
    // Common to both layers. They cover each other exactly only while size, width limit and place
    // agree, so a change belongs here or in `titleLayer`, not in one layer.
    const LabelStyle title{.size = {156, {{Chinese | Ja | Ko, 146}, {Th, 166}}}, .color = kRed, .fitWidth = 1090};
    const auto titleLayer = [](LabelStyle style) {
        return SaleDialogSkin::Text{
            .key = "BlackFridaySale.title", .style = style, .spot = {kMid, 1925}, .lift = {0, {{Hi, -15}}}};
    };
    // The order of the two texts matters: the layer with the 22 wide dark outline comes first and
    // the one with the 9 wide light outline goes over it, which leaves 22 - 9 = 13 of the dark rim
    // showing outside. Swapped, the dark outline would cover the light one.
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/BlackFridaySaleAlertBg.webp",
                  .perfectHeight = 3100,
                  .closeFile = "BlackFridaySaleAlert/button_close_1.png",
                  .closePosition = {1420, 2440}},
        .sheets = {"Alert/HolidaySale/BlackFridaySaleAlert", kSharedSheet},
        // A dark rim under a light one.
        .texts = {titleLayer(title.outlined({34, 34, 34}, 22)), titleLayer(title.outlined({255, 235, 235}, 9))},
        .timer = platedTimer("BlackFridaySaleAlert/timeBg.png", {kMid, 1675}, 70, 0.85f, {315, kMid},
                             {.fontSize = 75,
                              .textColor = {255, 253, 206},
                              .outlineColor = {84, 0, 11},
                              .outlineSize = 4,
                              .perfectWidth = units(320)}),
        .cards = {.spacing = 470, .y = 240},
        .card = {.picture = "Alert/HolidaySale/BlackFridaySaleCellBg_{0}.webp",
                 .button = {.width = 450, .y = 120, .scale = 0.8f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_{0}.png",
                            .spot = {kMid, kTopEdge - 160},
                            .anchorPoint = anchor::kTop,
                            .scale = 0.9f}},
                 .goods = tintedLines(color::kWhite, linesX(100, 65, 75, 85), 290, 140, 210),
                 .badge = badgeOf(HolidaySaleID::BlackFriday)},
        .buyAllY = 70,
    };
}

// Ties the info line to the timer's plate: the plate's centre is at 1860 and the line hangs from
// 1808, or 1794 in Thai and Hindi, so the two have to be moved together. The title comes down from
// 2060 to 2045 in Thai and to 2040 in Hindi.
SaleDialogSkin newYear2Skin() {
    // The goods leave out `faceFoot`, unlike most of the skins that use `tintedLines`. The close
    // button, the plate and the badge are all frames of the shared sheet, so it is the only one
    // listed.
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/NewYearSale2AlertBg.webp",
                  .perfectHeight = 3100,
                  .closeFile = "HolidaySaleAlert/NewYear2_close.png",
                  .closePosition = {1525, 2070}},
        .sheets = {kSharedSheet},
        .texts = {{.key = "NewYearSale.title",
                   .style = {.size = 135,
                             .color = {248, 255, 149},
                             .outline = {{202, 32, 39}, 5},
                             .shadow = {{170, 15, 3}, 0, -6},
                             .fitWidth = 1160},
                   .spot = {kMid, 2060},
                   .lift = {0, {{Th, -15}, {Hi, -20}}}},
                  // Under the clock's plate: a long one takes a second line downwards, clear of it.
                  {.key = "SpecialOffer.Info1",
                   .style = {.size = 63, .outline = {{42, 12, 142}, 4}, .fitWidth = 1200},
                   .spot = {kMid, 1808},
                   // The marks above Thai and Hindi letters rise higher.
                   .lift = {0, {{Th | Hi, -14}}},
                   .placement = anchor::kTop}},
        .timer = platedTimer("HolidaySaleAlert/NewYear2_timeBg.png", {kMid, 1860}, 35, 0.65f, {250, kMid},
                             {.fontSize = 72, .textColor = color::kWhite, .perfectWidth = units(280)}),
        .cards = {.spacing = 450, .y = 190},
        .card = {.picture = "Alert/HolidaySale/NewYearSale2CellBg_{0}.webp",
                 .button = {.width = 400, .y = 140, .scale = 0.9f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_{0}.png",
                            .spot = {kMid, kTopEdge - 290},
                            .scale = 0.9f,
                            .amountGap = 70}},
                 .goods = tintedLines(color::kWhite, linesX(100, 75, 75, 85), 320, 160),
                 .badge = badgeOf(HolidaySaleID::NewYear2)},
        .buyAllY = 60,
    };
}

// Layers its pictures around the cards, so here the drawing order is part of the layout. The info
// line hangs by its top from 1800, below the clock's plate at 1860, and has no lift for any
// language, while the title drops from 2025 to 1995 in Hindi.
SaleDialogSkin lunarNewYearSkin() {
    // Has to stay below the 9 of the stage's front and the 10 of the lantern. At 9 or more the
    // cards would no longer be sure to lie behind the stage, and their feet would show.
    constexpr int kCardsZOrder = 8;
    // The cards' placement names its anchor as well as the order, because the two are given
    // together: the cards stand on their bottom edge at 230, just under the 235 where the stage's
    // front is placed.
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/LunarNewYearSaleAlertBg_1.webp",
                  .closeFile = "LunarNewYearSaleAlert/button_close.png",
                  .closePosition = {1550, 1995}},
        .sheets = {kSharedSheet, "Alert/HolidaySale/LunarNewYearSaleAlert"},
        // The front of the stage over the cards' feet, and a lantern over the last card.
        .decorations = {{"Alert/HolidaySale/LunarNewYearSaleAlertBg_2.webp", {kMid, 235}, 9},
                        {"LunarNewYearSaleAlert/spirte_1.png", {1490, 1850}, {anchor::kTop, 10}}},
        .texts = {{.key = "LunarNewYearSale.title",
                   .style = {.size = {142, {{Th, 150}}},
                             .gradient = {{250, 255, 105}, {255, 209, 54}},
                             .outline = {{175, 62, 0}, 4},
                             .shadow = {{175, 62, 0}, 0, -4},
                             .fitWidth = 1200},
                   .spot = {kMid, 2025},
                   .lift = {0, {{Hi, -30}}}},
                  {.key = "SpecialOffer.Info1",
                   .style = {.size = 70,
                             .gradient = {{255, 252, 166}, {255, 215, 26}},
                             .outline = {{20, 0, 74}, 3},
                             .shadow = {{0, 0, 0, 115}, 0, -5},
                             .fitWidth = 1060},
                   // Under the clock: a second line goes downwards, where the cards leave room.
                   .spot = {kMid, 1800},
                   .placement = anchor::kTop}},
        // On a pill of its own: white on the cream it stood on read faintly.
        .timer = platedTimer("LunarNewYearSaleAlert/timeBg.png", {kMid, 1860}, 35, 0.65f, {250, kMid},
                             {.fontSize = 58,
                              .textColor = color::kWhite,
                              .outlineColor = {115, 27, 0},
                              .outlineSize = 3,
                              .perfectWidth = units(250)}),
        .cards = {.spacing = 450, .y = 230, .placement = {anchor::kBottom, kCardsZOrder}},
        .card = {.picture = "Alert/HolidaySale/LunarNewYearSaleCellBg_{0}.webp",
                 .button = {.width = 410, .y = 165, .scale = 0.9f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_{0}.png",
                            .spot = {kMid, kTopEdge - 80},
                            .anchorPoint = anchor::kTop,
                            .scale = 0.95f,
                            .amountGap = 60}},
                 .goods = tintedLines({195, 99, 37}, linesX(100, 75, 85, 85), 380, 160),
                 .badge = badgeOf(HolidaySaleID::LunarNewYear)},
        .buyAllY = 140,
    };
}

// Lets a long title break into two lines, where most skins only fit it to a width, so the ribbon
// needs height for both. It is lowered by 10 in Traditional Chinese and Thai and by 20 in Hindi,
// from 2400 to 2390 or 2380.
SaleDialogSkin valentine2Skin() {
    // The timer is measured from the top edge, while the title and the hanging frame have fixed
    // heights; a background of another height would part them. In the goods' lines Vietnamese
    // shares the x of the short-worded languages, 70, and Turkish starts at 80.
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/ValentineSaleAlertBg_2.webp",
                  .perfectHeight = 3200,
                  .closeFile = "ValentineSaleAlert/button_close_2.png",
                  .closePosition = {1475, 2415}},
        .sheets = {"Alert/HolidaySale/ValentineSaleAlert", kSharedSheet},
        .decorations = {{"ValentineSaleAlert/frame_2.png", {1250, 2235}, anchor::kTop}},
        // A title too long for one line on the ribbon takes two even lines.
        .texts = {{.key = "ValentineSale.title",
                   .style = LabelStyle{.size = 100,
                                       .color = {246, 255, 95},
                                       .outline = {{182, 21, 106}, 2},
                                       .shadow = {{182, 21, 106}, 0, -3},
                                       .fitWidth = 910}
                                .asTitle(),
                   .spot = {kMid, 2400},
                   .lift = {0, {{Zht | Th, -10}, {Hi, -20}}}}},
        .timer = {{.spot = {kMid, kTopEdge - 620}, .scale = 0.8f}},
        .cards = {.spacing = 456, .y = 360},
        .card = {.picture = "Alert/HolidaySale/ValentineSaleCellBg_{0}.webp",
                 .button = {.width = 425, .y = 135, .scale = 0.9f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_{0}.png", .spot = {kMid, kTopEdge - 400}}},
                 .goods = tintedLines({114, 56, 232}, linesX(100, 70, 70, 80), 335, 165),
                 .badge = badgeOf(HolidaySaleID::Valentine2)},
        .buyAllY = 240,
    };
}

// Uses the same sheet as the first Saint Patrick skin but other frames of it: this one closes with
// `button_close_3.png`, and its badge row names `discountBg_2.png`. Changing that sheet therefore
// touches both sales.
SaleDialogSkin saintPatrick2Skin() {
    // The title is bent into an arch, with a value of its own for Russian, and comes down from
    // 2240 to 2215 in Hindi. The timer and the coins are measured from the top edges of the dialog
    // and the card. The buy-all button is at 20, the lowest of all the skins, so there is little
    // left beneath it.
    return {
        // The panel holds its cards under its ribbon and timer, with the frame and the clover above the outer two.
        .frame = {.backgroundFile = "Alert/HolidaySale/SaintPatrick2Bg.webp",
                  .perfectHeight = 2900,
                  .closeFile = "SaintPatrickSaleAlert/button_close_3.png",
                  .closePosition = {1490, 2100}},
        .sheets = {"Alert/HolidaySale/SaintPatrickSaleAlert", kSharedSheet},
        .decorations = {{"SaintPatrickSaleAlert/frame.png", {300, 2050}, anchor::kTop}},
        .texts = {{.key = "SaintPatrickSale.Title",
                   .style = LabelStyle{.size = 123,
                                       .color = {255, 255, 31},
                                       .outline = {{206, 111, 0}, 4},
                                       .shadow = {{112, 47, 30}, 0, -4},
                                       .fitWidth = 1100}
                                .arched({5000, {{Ru, 6000}}}),
                   .spot = {kMid, 2240},
                   .lift = {0, {{Hi, -25}}}}},
        .timer = {{.spot = {kMid, kTopEdge - 270}, .scale = 0.8f}},
        .cards = {.spacing = 456, .y = 210},
        .card = {.picture = "Alert/HolidaySale/SaintPatrick2Cell_{0}.webp",
                 .button = {.width = 412, .y = 105, .scale = 0.9f},
                 .coins = {{.picture = "HolidaySaleAlert/coins_{0}.png",
                            .spot = {kMid, kTopEdge - 240},
                            .anchorPoint = anchor::kCenter}},
                 .goods = tintedLines({249, 255, 147}, linesX(95, 70, 75, 80), 300, 165, 211),
                 .badge = badgeOf(HolidaySaleID::SaintPatrick2)},
        .buyAllY = 20,
    };
}

}  // namespace

// Gives an empty optional for a sale that has no skin here, so the caller must check before using
// the result. A new sale needs three things: a builder, a row in `kBadges` and a case below.
std::optional<SaleDialogSkin> buyAllSaleSkin(HolidaySaleID id) {
    switch (id) {
        using enum HolidaySaleID;
        case SaintPatrick: return saintPatrickSkin();
        case FathersDay: return fathersDaySkin();
        case Cowboy: return cowboySkin();
        case FifthAnniversary: return fifthAnniversarySkin();
        case Autumn: return autumnSkin();
        case Halloween2: return halloween2Skin();
        case BlackFriday: return blackFridaySkin();
        case NewYear2: return newYear2Skin();
        case LunarNewYear: return lunarNewYearSkin();
        case Valentine2: return valentine2Skin();
        case SaintPatrick2: return saintPatrick2Skin();
        // Catches the remaining ids, so the compiler may not point out a newly added sale that
        // lacks its case; it would simply get no skin.
        default: return std::nullopt;
    }
}

}  // namespace plumvale
