/*
 * Plays a banner in which coins pour into the pig while the count in the bubble climbs.
 * `createView` sets the still picture with the old count, and `showActionDone` starts all the
 * timed steps from one moment. Two things must finish, the count and the collecting, and each
 * reports through its own flag; `dismissWhenDone` closes the banner after the later one. The bank
 * is not touched here: the numbers come from `deposit_`.
 */
#include "store/piggy/PiggyBankCollectCoinsAlert.h"

#include "store/piggy/PiggyBankParts.h"
#include "ui/Kit.h"
#include "ui/text/AnimateLabel.h"

namespace plumvale {
namespace {

constexpr float kPourAfter = 0.4f;
constexpr float kCountAfter = 1;
constexpr float kDoneAfter = 2.5f;
constexpr int kCoinSounds = 9;

}  // namespace

PiggyBankCollectCoinsAlert::PiggyBankCollectCoinsAlert(const PiggyBankDeposit& deposit)
    : AlertBoard(
          {.backgroundFile = "AlertBg/LevelGoalsAlertBg_1.webp", .backgroundSize = {2160, 564}, .shadowOpacity = 0}),
      deposit_(deposit) {}

bool PiggyBankCollectCoinsAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Right);
    createCoinsBubble();
    piggyAnimation_ = place(makePig(UISpineFileID::PiggyBankCollectCoins, "Idle"), this, {kMid + 100, 270});
    addCoinsLabel_ = makeText("+" + std::to_string(deposit_.collectCoins), kPiggyCoinsStyle.outlined(color::kWhite, 6));
    place(addCoinsLabel_, this, {kMid + 340, 260}, anchor::kLeft);
    return true;
}

void PiggyBankCollectCoinsAlert::createCoinsBubble() {
    SpriteExt* picture = SpriteExt::create("Common/coinsBg.png");
    // The picture alone is mirrored, so it sits in a plain group beside the coin and the number;
    // flipping their common parent would mirror those too.
    Node* bubble = makeGroup();
    bubble->setContentSize(picture->getContentSize());
    place(bubble, this, {kMid - 400, 660});
    place(picture, bubble)->setScaleX(-1);
    place("Common/CoinsNumber/coins.png", bubble, {100, 140});

    coinsLabel_ = place(AnimateLabel::createWithTTF("0", kDefaultFontName, units(100)), bubble, {330, 140});
    coinsLabel_->getLabelTTF()->setStyle(kPiggyCoinsStyle);
    coinsLabel_->setNumberFormatting(false);
    coinsLabel_->setPerfectWidth(units(325));
    coinsLabel_->updateLabelNumber(deposit_.coinsBefore, false);
    // Set after the starting number, so that showing `coinsBefore` cannot be taken for the end of
    // the count.
    coinsLabel_->numberUpdatedCallback = [this] { onAnimateLabelDidUpdated(); };
}

void PiggyBankCollectCoinsAlert::showActionDone() {
    AlertBoard::showActionDone();
    // The pig is null when its file is missing; the rest of the banner runs without it.
    if (piggyAnimation_) piggyAnimation_->setAnimation("Collect", false);
    addCoinsLabel_->run(act::sequence(act::delay(kPourAfter), act::sineIn(act::fadeOut(0.5f))));

    delayPlayEffect(SoundEffect::CoinsFly, kPourAfter);
    // Nine sounds, 0.08 seconds apart, from 1 second to 1.64, so they begin together with the
    // count.
    for (int i = 0; i < kCoinSounds; ++i) delayPlayEffect(SoundEffect::Coins, kCountAfter + 0.08f * i);
    run(act::after(kCountAfter, [this] { countCoins(); }));
    run(act::after(kDoneAfter, [this] { colelctCoinsActionDone(); }));
}

// With nothing to count, say 500 before and 500 after, the label is not animated. The end is then
// reported directly, since the banner would otherwise wait for it and stay open.
void PiggyBankCollectCoinsAlert::countCoins() {
    if (deposit_.coinsBefore < deposit_.coinsAfter) {
        coinsLabel_->updateLabelNumber(deposit_.coinsAfter, true);
    } else {
        onAnimateLabelDidUpdated();
    }
}

void PiggyBankCollectCoinsAlert::onAnimateLabelDidUpdated() {
    isLabelUpdateDone_ = true;
    dismissWhenDone();
}

void PiggyBankCollectCoinsAlert::colelctCoinsActionDone() {
    isCollectActionDone_ = true;
    dismissWhenDone();
}

// Either flag may come first. The collecting is reported at 2.5 seconds, so the banner leaves
// after 2.7 at the earliest, and later if the count takes longer.
void PiggyBankCollectCoinsAlert::dismissWhenDone() {
    if (isLabelUpdateDone_ && isCollectActionDone_) run(act::after(0.2f, [this] { dismissAlert(); }));
}

}  // namespace plumvale
