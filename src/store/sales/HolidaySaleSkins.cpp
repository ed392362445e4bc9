/*
 * Chooses how a holiday sale's dialog looks. holidaySaleSkin asks the same-price and gift skins
 * first, then the buy-all skins, and builds the shared festive look only when neither has one for
 * the id. That look comes from layoutSkin, which varies just the spacing and height of the cards.
 */
#include "store/sales/HolidaySaleSkins.h"

#include "store/sales/BuyAllSaleSkins.h"
#include "store/sales/GiftSaleSkins.h"
#include "store/sales/HolidayRewardItem.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

using namespace lang;

/// The digits of the lines on the cards.
constexpr HolidayRewardItem::RewardLabelType kCardDigits = 2;

constexpr LabelStyle kTitle = kTitleStyle.fitted(1100).arched(3000);

/// The look of every holiday sale on a layout that has no look of its own: a festive panel, its cards side by side.
SaleDialogSkin layoutSkin(int cards, float cardsY) {
    // The card's number is ignored, so a reward line looks the same on each card.
    const auto line = [](int, RewardType type, int count) {
        return HolidayRewardItem::createWithLabelType(type, count, kCardDigits);
    };
    // Both are distances between the middles of neighbouring cards. Two cards at 560 stand 280 to
    // either side of the dialog's middle; three at 470 reach 470 to either side.
    constexpr float kWideSpacing = 470;
    constexpr float kNarrowSpacing = 560;
    return {
        .frame = {.backgroundFile = "Alert/HolidaySale/HolidayLayoutBg.webp"},
        .sheets = {"Alert/HolidaySale/HolidaySaleAlert"},
        .texts = {{"HolidaySale.title", kTitle, {kMid, kTopEdge - 150}}},
        .timer = {{.spot = {kMid, kTopEdge - 330}}},
        .cards = {.spacing = cards > 2 ? kWideSpacing : kNarrowSpacing, .y = cardsY},
        .card = {.picture = "HolidaySaleAlert/LayoutCard_{0}.png",
                 .button = {.width = 400, .y = 100},
                 .coins = {{.picture = "HolidaySaleAlert/LayoutCoins_{0}.png", .spot = {kMid, 890}}},
                 .goods = {{.makeItem = line, .x = 40, .y = 260, .step = 120}},
                 .badge = {{.spot = {75, 1130}}}},
        .buyAllY = 170,
    };
}

}  // namespace

SaleDialogSkin holidaySaleSkin(HolidaySaleID id) {
    if (std::optional<SaleDialogSkin> own = samePriceOrGiftSkin(id)) return *own;
    if (std::optional<SaleDialogSkin> own = buyAllSaleSkin(id)) return *own;
    switch (id) {
        using enum HolidaySaleID;
        case Summer:
        case Spring: return layoutSkin(2, 180);
        case MothersDay:
        case Christmas2:
        case Easter2:
        case FourthOfJuly:
        case Valentine3: return layoutSkin(3, 180);
        // The buy-all sales without a skin of their own end up here. Their cards stand at 340
        // instead of 180, which leaves room below for the button at 170.
        default: return layoutSkin(3, 340);
    }
}

}  // namespace plumvale
