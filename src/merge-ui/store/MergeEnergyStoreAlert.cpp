/*
 * Sells merge energy in three rows, one for a video and two for coins. The cells only report what
 * was asked for, through their `refillCallback`; this dialog takes the payment, credits the
 * energy, saves and opens the claim pop-up. Both ways meet in `onRefillEnergy`, which the coin
 * deals reach only after paying. `cells_` holds all the rows for layout and locking, while
 * `videoCell_` and `coinCells_` point to the same cells by kind.
 */
#include "merge-ui/store/MergeEnergyStoreAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/time/VTDateOnline.h"
#include "merge-ui/store/MergeEnergyStoreCells.h"
#include "merge/economy/MergeStoreData.h"
#include "store/coins/CoinPayment.h"
#include "ui/Widgets.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

constexpr char kBackground[] = "MergeLayer/Alert/MergeAlertBg.webp";
constexpr char kTitlePlate[] = "MergeLayer/Alert/MergeAlertTitleBg.webp";
constexpr char kPanel[] = "MergeLayer/Alert/MergeEnergyStoreBg_2.webp";
constexpr char kRowPlate[] = "MergeLayer/Alert/MergeEnergyStoreBg_3.webp";

constexpr LabelStyle kEnergyTitleStyle{
    .size = 115, .typeface = Typeface::Balanced, .outline = {{25, 91, 174}, 5}, .fitWidth = 950};

/// The coin deals, after the one for a video.
constexpr int kCoinDeals[] = {1, 2};
constexpr float kFirstRowY = 735;
constexpr float kRowStep = 260;

}  // namespace

MergeEnergyStoreAlert::MergeEnergyStoreAlert()
    : AlertBoard({.backgroundFile = kBackground,
                  .backgroundSize = {1531, 1848},
                  .closeFile = "Common/button_close_7.png",
                  .closePosition = {1460, 1745}}) {
    for (const char* picture : {kBackground, kTitlePlate, kPanel, kRowPlate}) pictures_.add(picture);
}

bool MergeEnergyStoreAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    createTitle();
    place(pictures_.show(kPanel), this, {kMid, 1275});
    createCells();
    VTDateOnline::updateServerTimeIfNeeded();
    return true;
}

void MergeEnergyStoreAlert::createTitle() {
    Node* plate = place(pictures_.show(kTitlePlate), this, {kMid, kTopEdge - 50});
    place(makeText(mergeText("EnergyStore.Title"), kEnergyTitleStyle), plate,
          {kMid, kMid + perLanguage(0, {{lang::Hi, -10}})});
}

void MergeEnergyStoreAlert::createCells() {
    const auto setDialogEnabled = [this](bool enabled) {
        if (enabled) return onEnableMenuForVideoAd();
        onDisableMenuForVideoAd();
    };
    // The cell gets a way to lock and unlock the whole dialog, not just itself, so the coin rows
    // can't be used around a video.
    videoCell_ = MergeEnergyStoreAdCell::create(MergeStoreData::getVideoEnergyCount(), setDialogEnabled);
    videoCell_->refillCallback = [this](Vec2 from, int amount) { onRefillEnergy(from, amount); };
    cells_.push_back(videoCell_);
    for (const int deal : kCoinDeals) {
        auto* cell = MergeEnergyStoreCoinCell::create(MergeStoreData::getEnergyCount(deal),
                                                      MergeStoreData::getEnergyCoins(deal));
        cell->refillCallback = [this](Vec2 from, int amount, int coins) { onCoinsRefillEnergy(from, amount, coins); };
        coinCells_.push_back(cell);
        cells_.push_back(cell);
    }
    // Rows go downwards in the order of `cells_`: the video at 735, the coin deals at 475 and 215.
    float y = kFirstRowY;
    for (MergeEnergyStoreBaseCell* cell : cells_) {
        place(cell, this, {kMid, y});
        y -= kRowStep;
    }
}

void MergeEnergyStoreAlert::onEnableMenuForVideoAd() {
    // The unlock can come after the dialog was dismissed; it then stays locked.
    setEnabled(!isDidDismiss());
}

void MergeEnergyStoreAlert::onDisableMenuForVideoAd() {
    setEnabled(false);
}

void MergeEnergyStoreAlert::setEnabled(bool enabled) {
    AlertBoard::setEnabled(enabled);
    // Each cell has a menu of its own, so it is switched separately from the dialog's. Before
    // `createCells` the list is empty and only the base is affected.
    for (MergeEnergyStoreBaseCell* cell : cells_) cell->setEnabled(enabled);
}

// Refilling

void MergeEnergyStoreAlert::onRefillEnergy(Vec2, int amount) {
    Reward* energy = Reward::create(RewardType::MergeEnergy, amount);
    // Held back from the counter until the pop-up flies it there, but saved at once.
    DataManager::currentUser()->addReward(energy, true);
    DataManager::saveUserData();
    // Shown last: by now the energy is credited and saved, so the pop-up is display and not part
    // of the purchase.
    onShowClaimReward(energy);
}

void MergeEnergyStoreAlert::onCoinsRefillEnergy(Vec2 from, int amount, int coins) {
    // Energy is given only if this returns true. The callback passed along refreshes the video
    // row's state.
    const bool paid = payCoinsOrOpenStore(this, coins, TACoinConsume::MergeEnergyRefill, TAPayScene::MergeEnergyRefill,
                                          [this] { videoCell_->getVideo()->refresh(); });
    if (paid) onRefillEnergy(from, amount);
}

void MergeEnergyStoreAlert::onShowClaimReward(Reward* reward) {
    auto* claim = ClaimRewardsLayer::create(reward);
    // Without a pop-up the player still has the energy; just the showing and its flight to the
    // counter are skipped.
    if (!claim) return;
    claim->collectRewardCallback = collectRewardCallback;
    claim->showInNode(this, true);
}

}  // namespace plumvale
