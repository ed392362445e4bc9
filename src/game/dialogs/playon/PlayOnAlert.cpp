/*
 * Offers more moves to a player who has run out, for coins, a booster in stock, videos or a store
 * purchase. createView reads the offer for its index, builds the buttons for videos or for the
 * other ways, and hangs the promotion strip below the panel. Each way of playing on ends in
 * playOn, which reports through its callback and closes the dialog. A chain of videos first
 * gathers moves and a booster here, and a purchase adds to them. Giving up leads through the loss
 * warnings to quitCallback.
 */
#include "game/dialogs/playon/PlayOnAlert.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/AdData.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "app/user/VideoAdData.h"
#include "core/values/VTRandom.h"
#include "game/Spending.h"
#include "game/dialogs/playon/PlayOnItems.h"
#include "level/Level.h"
#include "level/boosters/BoosterCfg.h"
#include "liveops/sales/PlayOnOfferData.h"
#include "platform/purchases/IAPProductCfg.h"
#include "platform/purchases/IAPTransaction.h"
#include "store/coins/CoinStoreAlert.h"
#include "store/piggy/PiggyBankOpenAlert.h"
#include "store/promotion/IAPPromotionLayer.h"
#include "store/results/PurchaseSuccessLayer.h"
#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

/// Later offers cost what this one does.
constexpr int kLastOffer = 5;
// Stands in for a configured price of zero or less.
constexpr int kDefaultPrice = 900;
// Stands in for a configured count of zero or less, and for a missing configuration.
constexpr int kDefaultMoves = 5;
// Added to the moves that videos have already won.
constexpr int kPurchaseMoves = 5;
/// Deep enough into the panel for the shelf's rim to lie behind the panel's; behind the role, too.
constexpr float kShelfUnderPanel = 120;
constexpr int kShelfZ = -2;

UserData* user() {
    return DataManager::currentUser();
}

}  // namespace

PlayOnAlert* PlayOnAlert::createWithLevel(Level* level, int playOnIndex, PlayOnVideoType videoType) {
    return buildThemedAlert<PlayOnAlert, PlayOnAlertHard, PlayOnAlertSuperHard>(LevelTheme::of(level), level,
                                                                                playOnIndex, videoType);
}

// The index is held between 1 and the last offer: 0 becomes 1 and 7 becomes 5, so later offers
// read the configuration of the fifth.
PlayOnAlert::PlayOnAlert(Level* level, int playOnIndex, PlayOnVideoType videoType, LevelDifficulty difficulty)
    : Themed(
          LevelTheme::of(difficulty),
          {.backgroundSize = {kBandWidth, 1164}, .offset = units(0, -50), .closeOffset = {700 - kBandWidth / 2, -50}}),
      level_(level),
      playOnIndex_(std::clamp(playOnIndex, 1, kLastOffer)),
      videoType_(videoType),
      warnings_(this, level) {
    options_.backgroundFile = theme_.file("AlertBg/PlayOnAlertBg");
}

PlayOnAlert::~PlayOnAlert() = default;

// Building

bool PlayOnAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Top);
    updateAlertTitleLabel(gameText("OutOfMoves.title"));
    titleBgNode_->setPosition(titleBgNode_->getPosition() + units(0, 20));
    if (auto* role = GameAnimationManager::getInstance()->createSpineAnimationWithType(SpineAnimationType::Role)) {
        place(role, this, {kMid - 50, 1150}, -1)->setAnimation("thinking", true);
    }

    readOffer();
    if (offersVideo()) {
        // The chain counts its videos itself, each under a name of its own.
        const VideoAdType placement = videoType_ == PlayOnVideoType::Chain ? VideoAdType::None : VideoAdType::Moves;
        video_ = RewardedVideo::attach(this, placement, [this] { adVideoDidCompleted(); });
        createMenuItem_2();
    } else {
        createMenuItem_1();
    }
    createCornerCounter();

    // Comes before the strip is built, so that the strip finds the offer's state checked.
    user()->getPurchaseData()->getPlayOnOfferData()->checkActive();
    createPromotionLayer();
    return true;
}

void PlayOnAlert::createPromotionLayer() {
    promotionLayer_ =
        IAPPromotionLayer::create(AlertType::PlayOn, level_, alertContainerScale(),
                                  [this](MenuItem* button, IAPProduct* product) { sells(button, product); });
    place(promotionLayer_, this, {kMid, 0}, anchor::kTop);
    // In the dialog's own space, the container standing where its entrance will bring it.
    stripBox_ = toWorldTransform().inverse().applyToRect(promotionLayer_->getWorldBox());
    // The panel's face carried on to past the screen's foot; its rim lies behind the panel's.
    const float pastTheFoot = inUnits(View::size().height) / alertContainerScale();
    // Dividing by the container's scale makes up for its shrinking: at a scale of 0.5, a screen
    // 2000 units high needs a shelf of 4000.
    shelf_ = place(NodeUtil::createBackgroundNode(options_.backgroundFile, unitSize(kBandWidth, pastTheFoot)), this,
                   {kMid, kShelfUnderPanel}, {anchor::kTop, kShelfZ});
    updateShelf();
}

// Takes the bar in world coordinates. The shelf must exist by then, so createView has to run
// first.
void PlayOnAlert::standOver(const Rect& bar) {
    bar_ = bar;
    updateShelf();
}

void PlayOnAlert::updateShelf() {
    // Once the dialog is placed; the container's motion changes nothing of where the strip comes to rest.
    const bool meetsBar = bar_ && getParent() && toWorldTransform().applyToRect(stripBox_).intersects(*bar_);
    // With no bar, no parent or no pages the shelf stays hidden. Its visibility rests on all
    // three, so it is worked out again whenever one of them may have changed.
    shelf_->setVisible(meetsBar && promotionLayer_->getPageCount() > 0);
}

// Fills in what the dialog sells. Without a configuration the default moves are set, while the
// price and the boosters keep their initial values.
void PlayOnAlert::readOffer() {
    const ExtraBoosterCfg* cfg = DataConfig::shareInstance()->getExtraBoosterCfg(playOnIndex_);
    extraMoves_ = cfg && cfg->getMoves() > 0 ? cfg->getMoves() : kDefaultMoves;
    if (!cfg) return;
    coinsPrice_ = cfg->getPrice() > 0 ? cfg->getPrice() : kDefaultPrice;

    for (const auto& [type, count] : cfg->getExtraBoosters()) {
        using enum ExtraBoosterType;
        // RowCol is settled here by a coin toss, once for each reading, so the booster stored is
        // the one that a payment in coins reports. An entry of RowCol with a count of 1 becomes
        // one Row or one Column.
        extraBoosters_[type != RowCol ? type : VTRandom::randomBool() ? Row : Column] = count;
    }
}

// Holds for the first offer alone, when no video is offered and the booster is in stock.
bool PlayOnAlert::offersBooster() const {
    return playOnIndex_ == 1 && !offersVideo() && PlayOnMovesMenuItem::stock() > 0;
}

void PlayOnAlert::onEnter() {
    IAPAlert::onEnter();
    // The dialog has its parent by now, which the check made in createView may have lacked.
    updateShelf();
    if (isTestAlert() && level_->getLevelType() == LevelType::DreamLadder) warnings_.showNext();
}

void PlayOnAlert::setEnabled(bool enabled) {
    IAPAlert::setEnabled(enabled);
    // The strip is null until createView makes it, so an earlier call must pass it by.
    if (promotionLayer_) promotionLayer_->setEnabled(enabled);
}

// Coins and the booster

template <class Report, class... Arguments>
void PlayOnAlert::playOn(const Report& callback, Arguments... arguments) {
    // A dialog already dismissed reports nothing more, so a purchase or video that ends late
    // cannot grant moves a second time.
    if (isDidDismiss()) return;
    if (callback) callback(arguments...);
    dismiss(Animation::Bottom);
}

void PlayOnAlert::coinsPlayOnAction() {
    if (user()->costCoins(coinsPrice_, spendingCodes(Spending::PlayOn, level_).reason, true)) {
        // Saved at once: a kill during the moves bought must not give the coins back.
        DataManager::saveUserData();
        playOn(coinsPlayOnCallback, extraMoves_, coinsPrice_, extraBoosters_);
    } else {
        // A payment that fails leads to the store, and the dialog stays open beneath it.
        showCoinStore();
    }
}

void PlayOnAlert::showCoinStore() {
    AlertBoard* store = CoinStoreAlert::create(spendingCodes(Spending::PlayOn, level_).storeScene, level_);
    // Leaves before the listeners are touched, because without a store nothing would put them
    // back.
    if (!store) return;

    // The store sells the same offers, and only one of the two may take a purchase.
    removeIAPPurchaseListener();
    promotionLayer_->removeIAPPurchaseListener();
    promotionLayer_->setEnabled(false);
    // Undoes the steps above as the store closes. The strip's pages are built anew, since a
    // purchase in the store may have changed what is on offer.
    store->didDismissCallback = [this] {
        addIAPPurchaseListener();
        promotionLayer_->addIAPPurchaseListener();
        showIAPPromotionLayer();
    };
    store->showInNode(this);
}

void PlayOnAlert::boosterPlayOnAction() {
    // Reports the moves alone; the extra boosters go with coins. If the booster cannot be taken,
    // the dialog stays as it is.
    if (user()->costBooster(BoosterType::PlayOnMoves, 1, true)) playOn(boosterPlayOnCallback, extraMoves_);
}

// Videos

void PlayOnAlert::adVideoDidCompleted() {
    if (!collectVideoStep()) return;
    // Outside a chain, one video is enough and play goes on at once.
    if (videoType_ != PlayOnVideoType::Chain) return videoPlayOnAction();

    if (auto* counter = dynamic_cast<PlayOnVideoAdData*>(user()->getAdData()->getVideoAdData(VideoAdType::PlayOn))) {
        // The step was counted just before, so the one watched lies one back: after the first
        // video watchedVideos_ is 1 and the scene is that of step 0.
        counter->videoWatchCompleted(kVideoSteps[watchedVideos_ - 1].scene);
    }
    advanceVideoChain();
}

// Moves add up from step to step, while a booster replaces the one before; a step without a
// booster keeps the earlier one. Steps of 2 and 3 moves leave 5. False once all steps are taken.
bool PlayOnAlert::collectVideoStep() {
    if (watchedVideos_ == std::ssize(kVideoSteps)) return false;
    const VideoStep& step = kVideoSteps[watchedVideos_++];
    videoMoves_ += step.moves;
    if (step.booster != ExtraBoosterType::None) videoBooster_ = step.booster;
    return true;
}

void PlayOnAlert::advanceVideoChain() {
    warnings_.remove();
    // The chain's menu is made once; later steps just update its cell.
    if (!hasVideoChain()) createMenuItem_3();
    updateVideoCell();
    video_->refresh();
}

void PlayOnAlert::showVideoChain() {
    // Opens the chain with its first step already collected, without reporting a watched video.
    // Does nothing once a step has been taken, so a second call cannot give that step again.
    if (videoType_ != PlayOnVideoType::Chain || !offersVideo() || watchedVideos_ > 0) return;
    collectVideoStep();
    advanceVideoChain();
}

void PlayOnAlert::videoPlayOnAction() {
    playOn(videoPlayOnCallback, videoMoves_, videoBooster_);
}

// Purchases

void PlayOnAlert::showIAPPromotionLayer() {
    // The pages come first because the shelf depends on their number. The strip then takes the
    // dialog's own state, which also lifts the disabling that showCoinStore left.
    promotionLayer_->createPageLayer();
    updateShelf();
    promotionLayer_->setEnabled(isEnabled());
}

bool PlayOnAlert::isCanHandleProduct(IAPProductCfg* cfg) {
    return cfg->isSpecialOffer() || cfg->isPiggyBank() || cfg->isPlayOnOffer();
}

void PlayOnAlert::didPurchaseCompleted() {
    IAPTransaction* transaction = getPurchasedTransaction();
    if (!transaction) return;

    if (IAPProductCfg::isPiggyBank(transaction->getProductID())) {
        // It brings coins and no moves, so the offers stay open.
        if (AlertBoard* piggyBank = PiggyBankOpenAlert::create()) piggyBank->showInNode(this);
        // Cleared so that the finished purchase is not handled again by a later call.
        setPurchasedTransaction(nullptr);
        showIAPPromotionLayer();
        return;
    }

    // Purchases keep what the videos won: 3 moves from videos and the 5 bought make 8, along with
    // the videos' booster.
    const auto finish = [this] { playOn(iapPlayOnCallback, videoMoves_ + kPurchaseMoves, videoBooster_); };
    AlertBoard* goods = PurchaseSuccessLayer::createIAPTransaction(transaction);
    // With no page of goods to show, play goes on at once; otherwise it waits until that page is
    // closed.
    if (!goods) return finish();
    goods->didDismissCallback = finish;
    goods->showInNode(this);
}

// Giving up

void PlayOnAlert::dismissAlert() {
    // Each attempt to close shows the next loss instead, and the dialog goes only when none is
    // left to tell.
    if (warnings_.showNext()) return;
    if (quitCallback) quitCallback();
    dismiss(Animation::Scale);
}

void PlayOnAlert::onKeyBackClicked() {
    // The moves that videos have won cannot be thrown away by accident.
    if (!hasVideoChain()) IAPAlert::onKeyBackClicked();
}

void PlayOnAlert::runDismissAlertAction(Animation animation, bool callDone) {
    IAPAlert::runDismissAlertAction(animation, callDone);
    // The corner counter is made in createView and dismissed by its own call, so it has to be sent
    // off here with the dialog.
    dismissCornerCounter();
}

}  // namespace plumvale
