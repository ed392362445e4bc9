#include "app/DataManager.h"
#include "app/user/AdData.h"
#include "app/user/ProfileData.h"
#include "app/user/UserData.h"
#include "core/values/VTString.h"
#include "game/dialogs/start/GameStartAlert.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "hub/top/MainTopCommonPanel.h"
#include "level/Level.h"
#include "liveops/common/RewardLists.h"
#include "platform/ads/AdBanner.h"
#include "platform/ads/AdManager.h"
#include "settings/QuitGameAlert.h"
#include "settings/SettingsAlert.h"
#include "store/coins/CoinStoreAlert.h"
#include "store/lives/LifeStoreAlert.h"
#include "ui/Kit.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

/// After the leftovers of a feature, the chain gives the counters time to take what flew.
constexpr float kLeftoversRestartSeconds = 1;

const HubAlertOptions kStoreHosting{
    .hideTopAndBottom = true, .hideSides = true, .restart = HubAlertOptions::Restart::UnlessPurchased, .selling = true};

std::function<AlertBoard*()>& energyStoreMaker() {
    static std::function<AlertBoard*()> maker;
    return maker;
}

/// The texts of keys parted by '\n', a line each.
std::string subtitleOf(std::string_view keys) {
    std::string text;
    for (const std::string& key : VTString::componentsSeparatedByStringV(keys, "\n")) {
        if (!text.empty()) text += '\n';
        text += gameText(key);
    }
    return text;
}

bool hostsBanner(LayerType type) {
    return type == LayerType::LevelMap || type == LayerType::Town;
}

}  // namespace

void MainLayerBoard::showAlertInLayer(AlertBoard* alert, bool hideTopAndBottom, bool hideSides) {
    if (!alert) return;
    alert->showInNode(this, true);
    if (!hideTopAndBottom && !hideSides) return;
    alert->didDismissCallback = [this](AlertBoard* gone) { showUILayer(*gone); };
    hiddenUILayer(*alert, hideTopAndBottom, hideSides);
}

bool MainLayerBoard::openAlert(AlertBoard* alert, HubAlertOptions options) {
    if (!alert) return false;
    alert->collectRewardCallback = [this](Vec2 from, Reward* reward) { collectRewardAction(from, reward); };
    auto* selling = dynamic_cast<IAPAlert*>(alert);
    if (selling) selling->purchaseCompletedCallback = [this](IAPTransaction* bought) { onPurchaseCompleted(bought); };

    alert->didDismissCallback = [this, options, selling](AlertBoard* gone) {
        if (options.selling) showBanner();
        if (options.hideTopAndBottom || options.hideSides) showUILayer(*gone);
        if (options.closed) options.closed();
        // After a purchase, the dialog that shows the goods runs the chain.
        const bool purchased = selling && selling->isPurchaseSuccess();
        if (options.restart == HubAlertOptions::Restart::Always ||
            (options.restart == HubAlertOptions::Restart::UnlessPurchased && !purchased)) {
            delayCheckAutoPopup(options.restartSeconds);
        }
    };
    alert->showInNode(this, true);
    if (options.hideTopAndBottom || options.hideSides) {
        hiddenUILayer(*alert, options.hideTopAndBottom, options.hideSides);
    }
    if (options.selling) dismissBanner();
    return true;
}

bool MainLayerBoard::claimLeftoverRewards(LeftoverRewards leftovers) {
    const RewardList merged = sortedByType(mergeRewards(leftovers.rewards));
    if (merged.empty()) return false;
    // Credited before they show, in one save with the feature's own step: a kill while the layer is up must neither
    // lose them nor pay them again.
    DataManager::currentUser()->claimRewards(merged, leftovers.source, true);
    if (leftovers.finished) leftovers.finished();
    DataManager::saveUserData();
    ClaimRewardsLayer* layer = ClaimRewardsLayer::create(merged);
    if (layer && !leftovers.subtitle.empty()) layer->setSubtitle(subtitleOf(leftovers.subtitle));
    // Its texts stand on its shade alone, across the width of the screen: the columns make way, as for the other
    // dialogs without a panel, and the top bar stays for the rewards to fly to.
    return openAlert(layer, {.hideSides = true,
                             .restart = HubAlertOptions::Restart::Always,
                             .closed = std::move(leftovers.closed),
                             .restartSeconds = kLeftoversRestartSeconds});
}

void MainLayerBoard::showBanner() {
    if (hostsBanner(layerType_)) AdBanner::showBanner();
}

void MainLayerBoard::dismissBanner() {
    if (hostsBanner(layerType_)) AdBanner::dismissBanner();
}

void MainLayerBoard::offerToQuit() {
    if (hasAlert()) return;
    run(act::after(0, [this] {
        if (!hasAlert()) showAlertInLayer(QuitGameAlert::create(), false, false);
    }));
}

// Stores and settings

void MainLayerBoard::lifeStoreAction() {
    playEffect(SoundEffect::ButtonClick);
    showLifeStoreAlert(TAPayScene::HubLives);
}

void MainLayerBoard::coinStoreAction() {
    playEffect(SoundEffect::ButtonClick);
    showCoinStoreAlert(TAPayScene::HubCoins);
}

void MainLayerBoard::energyStoreAction() {
    playEffect(SoundEffect::ButtonClick);
    showEnergyStoreAlert();
}

void MainLayerBoard::showLifeStoreAlert(TAPayScene scene) {
    openAlert(LifeStoreAlert::create(scene), kStoreHosting);
}

void MainLayerBoard::showCoinStoreAlert(TAPayScene scene) {
    openAlert(CoinStoreAlert::create(scene), kStoreHosting);
}

void MainLayerBoard::showEnergyStoreAlert() {
    if (energyStoreMaker()) openAlert(energyStoreMaker()(), {.hideSides = true});
}

void MainLayerBoard::setEnergyStoreMaker(std::function<AlertBoard*()> maker) {
    energyStoreMaker() = std::move(maker);
}

void MainLayerBoard::settingsAction() {
    playEffect(SoundEffect::ButtonClick);
    if (topCommonPanel_) topCommonPanel_->hiddenSettingsReminder();
    showSettingsAlert();
}

void MainLayerBoard::showSettingsAlert() {
    DataManager::currentUser()->getProfileData()->clearReminderNewProfile_1();
    openAlert(SettingsAlert::create(), {.hideTopAndBottom = true, .hideSides = true});
}

// The level start

void MainLayerBoard::onShowGameStartAlert() {
    // Past the last main level, the unlimited levels' entry takes play over.
    for (const auto& entry : entries_) {
        if (entry->onPlay()) return;
    }
    showGameStartAlert(DataManager::currentUser()->getCurrentLevel());
}

bool MainLayerBoard::offersStartVideo() {
    if (!DataManager::currentUser()->getAdData()->canWatchVideoAd(VideoAdType::StartBooster)) return false;
    if (AdManager::isAdVideoCached(true)) return true;
    AdManager::prepareAdVideo();
    return false;
}

void MainLayerBoard::showGameStartAlert(Level* level) {
    if (!level) return;
    if (DataManager::currentUser()->getLifeCount() < 1) return showLifeStoreAlert(TAPayScene::NoLives);
    openGameStartAlert(GameStartAlert::createWithLevel(level, offersStartVideo()));
}

bool MainLayerBoard::openGameStartAlert(GameStartAlert* alert) {
    if (!alert) return false;
    // The start dialog leads into the level, or back to a hub whose chain has finished.
    HubAlertOptions options{.hideTopAndBottom = true, .hideSides = true};
    for (const auto& entry : entries_) entry->prepareStartAlert(*alert, options);
    return openAlert(alert, std::move(options));
}

}  // namespace plumvale
