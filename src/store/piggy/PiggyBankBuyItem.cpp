/*
 * Builds the buy button with the normal price and, on request, plays the change to the reduced
 * one. `init` has to come first, since it keeps the offer and makes the price label that the rest
 * works on. `runDiscountAnimation` then leads: it starts a throwaway copy of the normal price,
 * adds the lasting old price, swaps the main label's text and hangs the badge. The steps overlap
 * by fixed delays instead of waiting for each other, so a change to one time usually means
 * changing others.
 */
#include "store/piggy/PiggyBankBuyItem.h"

#include "engine/graphics/ProgressView.h"
#include "store/Goods.h"
#include "store/Purchase.h"
#include "store/piggy/PiggyBankParts.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

constexpr ButtonFrames kReadyFrames{"PiggyBankAlert/button_1.png", "PiggyBankAlert/button_2.png"};
constexpr ButtonFrames kTooEmptyFrames{"PiggyBankAlert/button_3.png", "PiggyBankAlert/button_3.png"};
constexpr const char* kPriceFont = "Font/PiggyBankPrice_1.fnt";
constexpr const char* kLineFrame = "PiggyBankAlert/discountLine.png";
constexpr float kPriceWidth = 680;

constexpr Spot kPriceSpot{kMid, kMid + 10};
constexpr Spot kOldPriceSpot{kMid, 232};
constexpr float kOldPriceScale = 0.7f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kRevealDelay = 0.35f;

// The node is made invisible at once, so it does not flash up during the delay.
void fadeInAfter(Node* node, float delay) {
    node->setOpacity(0);
    node->run(act::sequence(act::delay(delay), act::sineOut(act::fadeIn(kFadeSeconds))));
}

}  // namespace

bool PiggyBankBuyItem::init(const PiggyBankOffer& offer, bool canPurchase, MenuCallback callback) {
    if (!initWithFrames(canPurchase ? kReadyFrames : kTooEmptyFrames, units(880), std::move(callback))) return false;
    offer_ = offer;
    setRepeatBonuceAction(true);
    const char* font = canPurchase ? kPriceFont : "Font/PiggyBankPrice_2.fnt";
    priceLabel_ = place(makePriceLabel(font, normalProduct(), kPriceWidth), this, kPriceSpot);
    return true;
}

// `oldPriceLabel_` doubles as the flag for the reduced state. While it is null the main label
// shows the normal price; afterwards the main label shows the offer's product and the old label
// the normal one. A price refresh can therefore come before or after the animation.
void PiggyBankBuyItem::updatePrice() {
    priceLabel_->setString(priceOf(oldPriceLabel_ ? offer_.product.get() : normalProduct()));
    if (oldPriceLabel_) oldPriceLabel_->setString(priceOf(normalProduct()));
}

void PiggyBankBuyItem::runDiscountAnimation(Node* stage) {
    // The second test makes a repeated call harmless, as the label is set further down and not
    // cleared again.
    if (!offer_.isDiscount || oldPriceLabel_) return;
    strikeOutPrice();

    oldPriceLabel_ =
        place(makePriceLabel("Font/PiggyBankPrice_3.fnt", normalProduct(), kPriceWidth), this, kOldPriceSpot);
    Node* line = place(kLineFrame, this, kOldPriceSpot);
    line->setScale(kOldPriceScale);
    fadeInAfter(oldPriceLabel_, 0.45f);
    fadeInAfter(line, 0.45f);

    // Has to follow the assignment of `oldPriceLabel_`, or the main label would keep the normal
    // price.
    updatePrice();
    priceLabel_->setPositionY(units(108));
    NodeUtil::runShowAction(priceLabel_, kRevealDelay);
    showDiscountBadge(stage);
}

/// A stand-in for the normal price is struck through and shrinks to where the old price will be.
void PiggyBankBuyItem::strikeOutPrice() {
    constexpr float kRiseSeconds = 0.3f;
    // The number and its stroke share a group, so one action moves, shrinks and fades both. The
    // group removes itself at the end, 0.6 seconds after the start.
    Node* standIn = place(makeGroup(), this, kPriceSpot);
    place(makePriceLabel(kPriceFont, normalProduct(), kPriceWidth), standIn);
    auto* stroke = place(ProgressView::create(SpriteExt::create(kLineFrame)), standIn);
    stroke->setBar();
    stroke->run(act::sineInOut(act::fillTo(kFadeSeconds, 100)));

    standIn->run(act::sequence(act::delay(kFadeSeconds),
                               act::group(act::moveTo(kRiseSeconds, kOldPriceSpot.in(getContentSize())),
                                          act::backIn(act::scaleTo(kRiseSeconds, kOldPriceScale))),
                               act::sineOut(act::fadeOut(kFadeSeconds)), act::removeSelf()));
}

void PiggyBankBuyItem::showDiscountBadge(Node* stage) {
    constexpr Color kInk{158, 0, 0};
    constexpr LabelStyle kStyle = inkedStyle({70, {{lang::Hi, 60}}}, kInk, 4).inFace(Typeface::Balanced).fitted(230);
    constexpr TimerOptions kTimer{50, color::kWhite, kInk, 4, units(230)};
    constexpr Vec2 kEyelet{0.155f, 0.5f};

    Node* badge = place("PiggyBankAlert/discountBg.png", this, {kRightEdge + 20, kMid + 16}, kEyelet);
    place(makeLabel("SpecialOffer.sale", kStyle), badge, {215, perLanguage(130, {{lang::Hi, 125}})});
    place(makeCountdown([] { return piggyBank()->getDiscountRemainSeconds(); }, kTimer), badge, {215, 65});
    fadeInAfter(badge, kRevealDelay);
    fadeInAfter(place("PiggyBankAlert/discountBg2.png", this, {kRightEdge - 5, kMid + 5}), kRevealDelay);

    // The badge starts tilted at -50, waits 0.35 seconds, swings past its rest to 5, back to -8
    // and settles at -5 after 0.85 seconds in all.
    badge->setRotation(-50);
    badge->run(act::sequence(act::delay(kRevealDelay), act::sineInOut(act::rotateTo(0.2f, 5)),
                             act::sineInOut(act::rotateTo(0.15f, -8)), act::sineInOut(act::rotateTo(0.15f, -5))));
    // 0.55 is the end of the first swing, 0.35 + 0.2. `stage` is captured as a plain pointer, so
    // it must still exist then.
    badge->run(act::after(0.55f, [badge, stage] {
        constexpr UISpineFileID kGlow = UISpineFileID::PiggyBankDiscount;
        if (Node* glow = place(loopSpine(kGlow), badge, kCentered, -1)) fadeInAfter(glow, 0);
        // The badge and `stage` are different nodes, so the position goes through world
        // coordinates to land the sparks on the badge.
        place(playSpineOnce(kGlow, "Show"), stage, stage->toLocal(NodeUtil::convertToWorldSpace(badge)), 20);
    }));
}

}  // namespace plumvale
