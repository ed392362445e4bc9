/*
 * Lays out four coin store rows, each built whole in its constructor except the coupon's. The
 * coupon's constructor takes the rate from the context and leaves an empty group, which `reload`
 * fills with a clock and a running time. The time is asked from the player's coupon data as it
 * runs, so it follows the coupon and not the moment the row was made.
 */
#include "store/coins/ServiceCells.h"

#include "store/Goods.h"
#include "store/offers/LuckyCoupon.h"
#include "ui/Widgets.h"
#include "ui/time/ClockBeside.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {

using namespace lang;

FreeCoinsCell::FreeCoinsCell(const CoinStoreContext& context, RewardedVideo* video)
    : CoinStoreTableCell(CoinStoreCellType::FreeCoins, context) {
    constexpr LabelStyle kStyle = inkedStyle({110, {{Cjk | Vi, 100}, {Th, 120}}}, {162, 0, 145}, 5, 3)
                                      .colored({252, 255, 17})
                                      .fitted(480)
                                      .lineSpaced(-6);
    place("CoinStoreLayer/icon_coins_3.png", addBackground("FreeCoinsCellBg"), {270, 210});
    place(makeLabel("CoinStoreAlert.FreeCoins2", kStyle, kCoinStoreAlertFreeCoins), this, {530, kMid}, anchor::kLeft);

    // `video` is dereferenced at the end, so a caller must pass one. The button is given no
    // handler here.
    auto* button = place(CommonVideoItem::createGreenSmall(nullptr, 500), cellMenu_, {1280, 200});
    button->setRepeatBonuceAction(true);
    video->drive(button);
}

RemoveAdsTableCell::RemoveAdsTableCell(const CoinStoreContext& context)
    : CoinStoreTableCell(CoinStoreCellType::RemoveAds, context) {
    constexpr LabelStyle kStyle = inkedStyle({68, {{Ja, 64}, {Vi, 60}, {Th, 84}}}, {190, 72, 0}, 5, 3)
                                      .lineSpaced({-10, {{Ja | Hi, -20}, {Vi, -15}}})
                                      .boxed(1132, 180);
    Node* background = place("CoinStoreLayer/removeAdsBg.png", this);
    place("CoinStoreLayer/icon_removeAds.png", background, {210, kMid + 6});
    // Hindi text sits 2 above the middle, other languages 6, the same as the icon.
    place(makeLabel("CoinsStore.removeAds", kStyle), background, {888, kMid + perLanguage(6, {{Hi, 2}})});
}

MoreOffersTableCell::MoreOffersTableCell(const CoinStoreContext& context, std::function<void()> moreOffersCallback)
    : CoinStoreTableCell(CoinStoreCellType::MoreOffers, context) {
    constexpr LabelStyle kStyle = inkedStyle(94, {186, 57, 1}).fitted(600);
    // The button's picture is the row's background, so a tap anywhere on it counts; the icon and
    // the label are its children.
    Node* button =
        place(makeIconButton("CoinStoreLayer/buttonBg_moreOffers.png", std::move(moreOffersCallback)), cellMenu_);
    // Lets the icon and the label fade together with the button.
    button->setCascadeOpacity(true);
    place("CoinStoreLayer/button_more.png", button, {890, kMid + 8});
    place(makeLabel("CoinsStore.moreOffers", kStyle), button, {450, kMid + perLanguage(12, {{Hi, 8}})});
}

LuckyCouponTableCell::LuckyCouponTableCell(const CoinStoreContext& context)
    : CoinStoreTableCell(CoinStoreCellType::LuckyCoupon, context) {
    constexpr LabelStyle kPlain = inkedStyle({68, {{Th, 75}}}, {152, 1, 157});
    constexpr LabelStyle kRate = kCouponRateStyle.sized(75).inFace(Typeface::Latin);
    Node* background = addBackground("LuckyCouponCellbg");

    // The empty highlight keeps the two texts in labels of their own.
    const std::string text = gameText("CoinsCoupon.Info3") + "##" +
                             gameText("CoinsCoupon.Info4", LuckyCouponData::getCouponRate(context.couponType));
    place(makeHighlightedLine(text, kPlain, kRate, 4, 890), background, {540, perLanguage(117, {{Hi, 113}})});
    // Stays empty until `reload` puts the clock and the time in it.
    countdown_ = place(makeGroup(), background, {1375, 117});
}

void LuckyCouponTableCell::reload(IAPProduct*) {
    constexpr LabelStyle kStyle = inkedStyle(60, {137, 1, 157}, 4, 3).inFace(Typeface::Latin).fitted(250);
    /// What the clock keeps from the time's glyphs, in points.
    constexpr float kClockGap = 2;
    // Clears what an earlier call built, so that repeated reloads do not stack clocks and labels.
    countdown_->removeAllChildren();
    // The clock may be null. The time is then shown alone, and the code below tests for it at each
    // use.
    UISpineAnimation* clock = place(loopSpine(UISpineFileID::Clock), countdown_, {-195, 0});
    if (clock) clock->setScale(0.7f);
    // Read once, before the clock is moved, so that each tick places it from the same x and not
    // from where the last tick left it.
    const float clockHomeX = clock ? clock->getPosition().x : 0;
    LabelExt* time = place(makeText({}, kStyle), countdown_);
    // A coupon that runs out while the store is open says so on a stopped clock, as a sale's timer does: a purchase
    // begun after it takes no coupon.
    runCountdown(
        time, [] { return luckyCoupon()->getRemainSeconds(); },
        [time, clock, clockHomeX](int seconds) {
            // Zero already counts as ended, in line with `isCouponRunning`: at 1 the time is still
            // shown, at 0 the finished text.
            const bool ended = seconds <= 0;
            time->setString(ended ? gameText("Common.Finished") : CommonUtil::secondsFormatting(seconds, true));
            if (!clock) return;
            // Comes after `setString`, because the clock is placed by the label with its new text.
            setClockBeside(*clock, clockHomeX, *time, kClockGap, ended);
            if (ended) stopClock(clock);
        });
}

}  // namespace plumvale
