/*
 * Builds the lucky coupon's announcement, with its rate, its text and its remaining time. The rate
 * is read from the player's coupon data once, while the view is built. The seconds are read again
 * whenever the timer panel asks for them, since the alert passes itself to the panel as its
 * delegate.
 */
#include "store/offers/LuckyCouponAlert.h"

#include "core/text/Format.h"
#include "core/values/VTString.h"
#include "store/Goods.h"
#include "store/offers/LuckyCoupon.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr LabelStyle kCouponTitleStyle =
    inkedStyle(150, {167, 31, 0}, 6, 5).graded({252, 249, 134}, {255, 231, 0}).fitted(1000);
constexpr LabelStyle kPlainStyle = inkedStyle({75, {{Th, 80}}}, {111, 1, 157}, 5, 3);
constexpr LabelStyle kHighlightStyle = kCouponRateStyle.sized({95, {{Th, 100}}});
constexpr LabelStyle kUseStyle = kGreenButtonStyle.sized({125, {{Cjk | Vi, 120}, {Th, 140}}}).fitted(560);

}  // namespace

LuckyCouponAlert* LuckyCouponAlert::create() {
    // Goes by the coupon's type and not by the time left. Callers have to expect null.
    return luckyCoupon()->getCouponType() == LuckyCouponType::None ? nullptr : buildAlert<LuckyCouponAlert>();
}

LuckyCouponAlert::LuckyCouponAlert()
    : AlertBoard({.backgroundFile = "Alert/LuckyCouponAlert/LuckyCouponAlertBg.webp", .closeFile = ""}) {
    pictures_.add(options_.backgroundFile);
}

int LuckyCouponAlert::getRemainSeconds() {
    return luckyCoupon()->getRemainSeconds();
}

bool LuckyCouponAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    place(makeLabel("CoinsCoupon.Title", kCouponTitleStyle), this, {kMid, kTopEdge - 195});

    const int rate = luckyCoupon()->getCouponRate();
    place(loopSpine(UISpineFileID::LuckyCouponShine), this, {kMid, kMid + 20});
    Node* icon = place(pictures_.show("Alert/LuckyCouponAlert/LuckyCouponBigIcon.webp"), this, {kMid, kMid + 150});
    // A rate of 20 becomes "+20%", drawn with digit pictures.
    place(makeDigits(util::Format("+{0}%", rate), "LuckyCouponAlert/LuckyCouponNumber/", 14), icon, {kMid, 125});

    // The translation decides how many lines there are. They start at 740 and go down by 110, so
    // the third is at 520.
    float y = 740;
    for (const std::string& line :
         VTString::componentsSeparatedByStringV(gameText("CoinsCoupon.Info1", rate), "\n", false)) {
        place(makeHighlightedLine(line, kPlainStyle, kHighlightStyle, 0, 1200), this, {kMid, y});
        y -= 110;
    }

    Node* use =
        place(makeIconButton("LuckyCouponAlert/button_use.png", [this] { dismissAlert(); }), menu_, {kMid, kMid - 740});
    // Hindi and Thai sit 10 lower on the button than other languages.
    place(makeLabel("CoinsCoupon.Info2", kUseStyle), use, {kMid, perLanguage(138, {{Hi | Th, 128}})});

    place(TimerPanel::create(this), this, {kMid, kTopEdge - 420});
    return true;
}

}  // namespace plumvale
