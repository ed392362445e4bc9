/*
 * Shows how full the piggy bank is on a curved bar and sells its coins once enough are saved. The
 * parts all read the same `offer_`, and `canPurchase` decides between two courses. If it holds,
 * the button is registered for its product and a tap starts the purchase. If not, the text names
 * the coins needed and a tap shows or hides a tip. The tip is the one piece of state that changes
 * with taps, and a new touch on the alert also hides it.
 */
#include "store/piggy/PiggyBankAlert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/graphics/ProgressView.h"
#include "store/Purchase.h"
#include "store/piggy/PiggyBankBuyItem.h"
#include "store/piggy/PiggyBankHelpAlert.h"
#include "store/piggy/PiggyBankParts.h"
#include "ui/Widgets.h"
#include "ui/effects/LoopedArmature.h"

namespace plumvale {
namespace {

// Shared by the title and both round buttons, so they form one row. `comeDownOutOfCutout` is given
// all three to keep it so.
constexpr Coordinate kTitleY = kMid + 1150;

/// Where the bar's picture, an arc of a circle, is at that percentage; in the bar's own space.
Vec2 pointOnArc(Size bar, int percent) {
    // The bar must be narrower than twice this radius, 2670, or the square root below gets a
    // negative number at the bar's ends.
    constexpr float kRadius = units(1335);
    constexpr float kSag = units(108);
    constexpr float kMargin = units(25);
    const float x = bar.width * percent / 100;
    const float dx = x - bar.width / 2;
    // The arc is lowest in the middle. At 50 percent `dx` is 0 and y is the bar's height less 108;
    // 500 to either side it is about 97 higher.
    const float y = bar.height - kSag + kRadius - std::sqrt(kRadius * kRadius - dx * dx);
    // Keeps the dot 25 inside the bar's edges, so at 0 percent its x is 25 and not 0.
    return {std::clamp(x, kMargin, bar.width - kMargin), std::clamp(y, kMargin, bar.height - kMargin)};
}

}  // namespace

PiggyBankAlert::PiggyBankAlert(TAPiggyBankSource source) : OfferAlert({.perfectHeight = 3000}), source_(source) {}

// Building

Node* PiggyBankAlert::createBackgroundNode() {
    // The constructor names no background picture, so an empty node the size of the view takes its
    // place.
    return Node::create(View::size());
}

bool PiggyBankAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Top);
    createTitle();
    createPig();
    createProgress();
    place(makeText(infoText(), kPiggyInfoStyle.boxed(1350, 260)), this, {kMid, kMid - 680});

    // Whether the bank can be bought is handed over when the item is made; `updateProductPrice`
    // later renews only its price.
    buyMenuItem_ = build<PiggyBankBuyItem>(offer_, canPurchase(), withClick([this] { buyMenuItemAction(); }));
    place(buyMenuItem_, menu_, {kMid, kMid - 990});
    // A bank too empty to buy keeps its own look, and its button tells why.
    if (canPurchase()) sells(buyMenuItem_, offer_.product);
    return true;
}

void PiggyBankAlert::createTitle() {
    LabelExt* title = place(makeHelpTitle(gameText("PiggyBank.title")), this, {kMid, kTitleY});
    title->setPerfectWidth(units(1100));
    Node* close = place(makeIconButton("PiggyBankAlert/button_close.png", [this] { dismissAlert(); }), menu_,
                        {kRightEdge - 150, kTitleY});
    Node* info = place(makeIconButton("PiggyBankAlert/button_info.png", [this] { infoMenuItemAction(); }), menu_,
                       {150, kTitleY});
    // The title's row stands at the screen's top, and the pig has room below it.
    comeDownOutOfCutout({title, close, info});
}

void PiggyBankAlert::createPig() {
    place(loopArmature(GameAnimationType::PiggyBankShine, "PiggyBankShine"), this, {kMid, kMid + 380});
    place(pictures_.show("Alert/PiggyBank/PiggyBankBg.webp"), this, {kMid, kMid - 80});
    place(pictures_.show(piggyPictureFile(offer_.tier)), this, {kMid, kMid + 350});
    // An empty bank gets no bubble. Anything added below this line is left out for it too.
    if (offer_.savedCoins < 1) return;

    // The later pigs are taller.
    const float lift = offer_.tier >= 4 ? 70 : offer_.tier == 3 ? 40 : 0;
    // The bubble is at 810 above the middle for the first pigs, 850 for tier 3 and 880 from tier 4
    // on.
    place(makeCoinsBubble(offer_.savedCoins), this, {kMid + 90, kMid + 810 + lift});
}

// The percentage is worked out in 64 bits, so large savings do not overflow when multiplied by
// 100. Division rounds down: 1999 of 2000 coins give 99, and the bar looks full only when the bank
// is. A maximum below 1 gives 0 and avoids a division by zero.
void PiggyBankAlert::createProgress() {
    constexpr LabelStyle kMarkStyle{.size = 60, .typeface = Typeface::Latin, .outline = {{163, 46, 0}, 6}};
    // A bank that holds more than it can, as only a changed save does, shows full.
    const int percent =
        offer_.maxCoins < 1
            ? 0
            : static_cast<int>(std::min<std::int64_t>(offer_.savedCoins * std::int64_t{100} / offer_.maxCoins, 100));

    auto* bar = place(ProgressView::create(SpriteExt::create("PiggyBankAlert/progress.png")), this, {kMid, kMid - 365});
    bar->setBar();
    bar->setPercentage(percent);
    // Lets the dot, a child of the bar, fade along with it.
    bar->setCascadeOpacity(true);
    place("PiggyBankAlert/progressDot.png", bar, pointOnArc(bar->getContentSize(), percent));

    // The marks have fixed places: nothing at the left, the least amount that can be bought in the
    // middle and the full bank at the right. The middle one is lowest, as the bar's arc is.
    const struct {
        const char* picture;
        int coins;
        float x, pictureY, numberY;
    } marks[] = {
        {"PiggyBankAlert/coins_1.png", 0, -455, -330, -400},
        {"PiggyBankAlert/coins_2.png", offer_.minCoins, 0, -395, -470},
        {"PiggyBankAlert/coins_3.png", offer_.maxCoins, 450, -310, -400},
    };
    for (const auto& mark : marks) {
        place(mark.picture, this, {kMid + mark.x, kMid + mark.pictureY});
        place(makeText(std::to_string(mark.coins), kMarkStyle), this, {kMid + mark.x, kMid + mark.numberY});
    }
}

std::string PiggyBankAlert::infoText() const {
    // Tested first, so the other two texts are left for a bank that can be bought: one while there
    // is still room in it, the other once it is full.
    if (!canPurchase()) return gameText("PiggyBank.info_3", offer_.minCoins);
    return gameText(offer_.savedCoins < offer_.maxCoins ? "PiggyBank.info_5" : "PiggyBank.info_6");
}

// Prices and buying

void PiggyBankAlert::showActionDone() {
    OfferAlert::showActionDone();
    // Waits until the alert has finished coming in.
    buyMenuItem_->runDiscountAnimation(getLayerContainer());
}

void PiggyBankAlert::updateProductPrice() {
    buyMenuItem_->updatePrice();
}

void PiggyBankAlert::buyMenuItemAction() {
    if (canPurchase()) {
        // A discounted bank is reported under a scene of its own.
        startPurchase(offer_.product, offer_.isDiscount ? TAPayScene::PiggyBankDiscount : TAPayScene::PiggyBank);
    } else if (tipNode_) {
        // A further tap on the button closes the tip that the first one opened.
        hiddenTipNode();
    } else {
        showTipNode();
    }
}

// Explanations

void PiggyBankAlert::infoMenuItemAction() {
    PiggyBankHelpAlert::create()->showInNode(this);
}

void PiggyBankAlert::showTipNode() {
    tipNode_ = TipNode::createWithInfo(gameText("PiggyBank.info_4", offer_.minCoins), {880, 300});
    addChild(tipNode_, 20);
    // The tip appears just above the buy button, which is at 990 below the middle.
    tipNode_->showAction(center() + units(0, -880));
}

void PiggyBankAlert::hiddenTipNode() {
    // The member is cleared before the tip starts to close, so a second call does nothing and the
    // next tap can open a new tip.
    if (tipNode_) std::exchange(tipNode_, nullptr)->hiddenAction();
}

bool PiggyBankAlert::onTouchBegan(Touch& touch) {
    // Hides the tip whether or not the base class goes on to take the touch.
    hiddenTipNode();
    return OfferAlert::onTouchBegan(touch);
}

}  // namespace plumvale
