/*
 * Runs the town screen: it holds the sheets, builds the scrolling map and the two rows of
 * controls, and then lets the chain of pop-ups decide when the player may touch anything. The map
 * reports back through callbacks, which switch the layer's input off and on and either restart the
 * chain or open a level-up. isUpgrading_ and levelUpAlert_ are the shared state that keeps a
 * second level-up dialog from opening too early. Closing a level-up leads to the next one, or to
 * unlocking buildings and back into the chain.
 */
#include "town-ui/TownLayer.h"

#include <set>

#include "app/DataManager.h"
#include "app/GameConstants.h"
#include "app/user/UserData.h"
#include "hub/buttons/NavigationButtons.h"
#include "hub/map/PlayMenuItem.h"
#include "merge-ui/info/MergeItemCollectionAlert.h"
#include "merge/MergeData.h"
#include "merge/MergeItemCollection.h"
#include "merge/economy/MergeCashData.h"
#include "merge/economy/MergeEnergyData.h"
#include "merge/pinata/PinataPartyData.h"
#include "town-ui/TownBuildingLayer.h"
#include "town-ui/TownBuildingRes.h"
#include "town-ui/TownHelpAlert.h"
#include "town-ui/TownLevelUpAlert.h"
#include "town/TownBuildingData.h"
#include "town/TownData.h"
#include "ui/Kit.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

constexpr const char* kTownSheet = "TownLayer/TownLayer/TownLayer";
constexpr const char* kCommonLevelSheet = "Common/CommonLevel";
constexpr int kMapZOrder = 1;
/// Over everything on the town's map.
constexpr int kBalloonZOrder = 50000;
/// The town is never laid out smaller than this, whatever the screen.
constexpr float kMinMapZoom = 0.8f;

// The bottom row, in units from the panel's edges.
constexpr float kButtonInset = 180, kButtonStep = 320;

// In seconds.
constexpr float kChainRestart = 0.5f, kNextLevelUpDelay = 0.5f, kAfterUnlock = 1.5f;

/// The town's own steps, then those that every hub shares.
constexpr PopupCheck kTownPopups[] = {
    PopupCheck::BuildingOnEntry,
    PopupCheck::NewStarLevel,
    PopupCheck::TownLevelUp,
    PopupCheck::NewCrown,
    PopupCheck::VaridAridFinished,
    PopupCheck::TreasureSeasonMedal,
    PopupCheck::TreasureSeasonLevelUp,
    PopupCheck::TreasureSeasonFinished,
    PopupCheck::UnlockBooster,
    PopupCheck::RaceChallenge,
    PopupCheck::StarChallenge,
    PopupCheck::PendingTransaction,
    PopupCheck::DailyBonus,
    PopupCheck::PiggyBank,
    PopupCheck::VideoSpin,
    PopupCheck::WelcomeBackReward,
    PopupCheck::ChellengeLevels,
    PopupCheck::UnlimitedLevels,
    PopupCheck::TreasureSeasonOpen,
    PopupCheck::DreamlandOpen,
    PopupCheck::DreamlandFinished,
    PopupCheck::WinStreak,
    PopupCheck::SpecialOffer,
    PopupCheck::HolidaySale,
    PopupCheck::HolidaySaleFinished,
    PopupCheck::WeekendSale,
    PopupCheck::LuckyCoupon,
    PopupCheck::MergeEnergySale,
    PopupCheck::MergeEnergySaleFinished,
    PopupCheck::EndlessTreasureOpen,
    PopupCheck::EndlessTreasureFinished,
    PopupCheck::EndlessSale,
    PopupCheck::NewVersion,
    PopupCheck::PersonalizedAds,
    PopupCheck::Submarine,
    PopupCheck::Rate,
    PopupCheck::Mission,
    PopupCheck::PinataPartyStart,
    PopupCheck::PinataPartyTimeout,
};

UserData* user() {
    return DataManager::currentUser();
}

TownData* town() {
    return DataManager::currentTownData();
}

}  // namespace

Scene* TownLayer::scene(LayerType from, bool showBuildingAlert) {
    TownLayer* layer = create(from, showBuildingAlert);
    layer->setTag(kSceneLayerTag);
    return LayerBoard::sceneWith(layer);
}

TownLayer::TownLayer(LayerType from, bool showBuildingAlert)
    : MainLayerBoard(LayerType::Town, from), showBuildingAlertOnEnter_(showBuildingAlert) {
    listenToAppEvents();
}

TownLayer::~TownLayer() = default;

void TownLayer::load() {
    // Its save is written while the loading page comes in, not in the frame that first shows the town.
    becomeMainHub();
    for (const char* sheet : {kCommonSheet, kCommonLevelSheet, kMergeCommonSheet, kTownSheet}) holdSheet(sheet);
    // What the town's first frame shows: its ground, its decorations and its buildings as they stand.
    for (const std::string& sheet : TownBuildingRes::getGroundSheets()) holdSheet(sheet);
    holdSheet(TownBuildingRes::kPropsSheet);
    TownData* town = DataManager::currentTownData();
    // A set, because buildings at the same level name the same sheet: five buildings at levels 1,
    // 1, 2, 2 and 3 hold three sheets.
    std::set<std::string> buildingSheets;
    for (int id : TownData::getBuildingIDs()) {
        // A configured building may have no record in the town's data; it is skipped.
        if (const TownBuildingData* building = town->getBuildingData(id))
            buildingSheets.insert(TownBuildingRes::getBuildingSheet(building->getBuildingLevel()));
    }
    for (const std::string& sheet : buildingSheets) holdSheet(sheet);
}

bool TownLayer::createView() {
    if (!MainLayerBoard::createView()) return false;
    // After the base view, since the building layer takes its ceiling from the top bar if there is
    // one by then.
    createBuildingLayer();
    alignMenuItems();
    // The chain of pop-ups enables the town.
    disableLayer();
    // Read before the next line clears it, so the value serves this one entry and a later entry
    // does not see it again.
    unlockLevelAtEntry_ = user()->getUnlockLevelID();
    user()->clearUnlockLevelID();
    DataManager::currentMergeData()->getPinataPartyData()->checkActive();
    return true;
}

void TownLayer::createBuildingLayer() {
    // The larger of the two zooms wins: a fit scale of 0.6 gives 0.8, while 1.1 stays 1.1.
    buildingLayer_ = place(TownBuildingLayer::create(std::max(getFitScale(), kMinMapZoom)), this, Vec2(),
                           {anchor::kBottomLeft, kMapZOrder});
    if (!buildingLayer_) return;
    if (const MainTopCommonPanel* bar = getTopCommonPanel()) buildingLayer_->alertCeiling = bar->getWorldBox().bottom();
    // These callbacks capture this layer, which is also the parent the building layer is placed
    // in.
    buildingLayer_->collectRewardCallback = [this](Reward* reward, Vec2 at) { onCollectUpgradeReward(reward, at); };
    buildingLayer_->buildingAlertShownCallback = [this] {
        disableLayer();
        // The building holds the columns out of the way through a level change, which closes its dialog at once.
        hiddenUILayer(*buildingLayer_, false, true);
    };
    // Input comes back at once only when the chain has finished. Otherwise the dialog interrupted
    // the chain, so the layer stays disabled and the chain goes on after half a second.
    buildingLayer_->buildingAlertClosedCallback = [this] {
        showUILayer(*buildingLayer_);
        if (isAutoPopupDone()) {
            enableLayer();
        } else {
            delayCheckAutoPopup(kChainRestart);
        }
    };
    // The flag stays up until upgradeFinishedCallback, and isLevelUpDue answers no for all that
    // time, so the chain cannot open a level-up over a running upgrade.
    buildingLayer_->upgradeStartedCallback = [this] {
        disableLayer();
        isUpgrading_ = true;
    };
    // The flag falls first, because the chain restarted below reads it through isLevelUpDue. When
    // the XP of the upgrade is enough for a level, the level-up goes ahead of the chain, and
    // showTownLevelUpAlert disables again the layer that may just have been enabled.
    buildingLayer_->upgradeFinishedCallback = [this] {
        isUpgrading_ = false;
        showUILayer(*buildingLayer_);
        if (isAutoPopupDone()) enableLayer();
        if (town()->getTownLevel()->canLevelUp()) {
            showTownLevelUpAlert();
        } else {
            checkAutoPopup();
        }
    };
    buildingLayer_->helpCallback = [this] {
        if (TownHelpAlert* help = TownHelpAlert::create()) help->showInNode(this, AlertBoard::Animation::Scale);
    };
    // Over its buildings and clouds, so that the balloon scrolls and zooms with the town.
    hostScrollingMap(buildingLayer_, kBalloonZOrder);
}

void TownLayer::onEnterTransitionFinished() {
    MainLayerBoard::onEnterTransitionFinished();
    SoundManager::playMapBackground(true);
    showBanner();
    // Starts the chain that createView left the layer disabled for.
    delayCheckAutoPopup(0.2f);
}

void TownLayer::onKeyBackClicked() {
    offerToQuit();
}

// The top bar and the bottom row

void TownLayer::createTopUIItems() {
    MergeData* merge = DataManager::currentMergeData();
    merge->getEnergyData()->changeToDisplayReal();
    merge->getCashData()->changeToDisplayReal();
    createTopCommonPanel(MainTopCommonPanel::Layout::Town);
}

void TownLayer::createBottomUIItems() {
    // Positions run from the left edge at half the panel's height: the map button at 180 units,
    // the collection button at 180 + 320 = 500.
    UIPanel* panel = getBottomUIPanel();
    const float middle = panel->height() / 2;
    mapMenuItem_ = MatchMapMenuItem::create();
    mapMenuItem_->setCallback([this] { mapAction(); });
    mapMenuItem_->setPosition(units(kButtonInset), middle);
    panel->addMenuItem(mapMenuItem_);

    collectionMenuItem_ = MergeCollectionMenuItem::create();
    collectionMenuItem_->setCallback([this] { mergeItemCollectionAction(); });
    collectionMenuItem_->setPosition(units(kButtonInset + kButtonStep), middle);
    // Created even while the collection is closed and only hidden, so that townLevelUpAlertClosed
    // can reveal it without building the row again.
    collectionMenuItem_->setVisible(MergeItemCollection::isActive());
    panel->addMenuItem(collectionMenuItem_);

    // Without a current level there is no play button; the merge button is added in either case.
    if (Level* level = user()->getCurrentLevel()) addPlayMenuItem(level, [this] { playMenuItemAction(); });
    addMergeMenuItem([this] { mergeMenuItemAction(); });
}

void TownLayer::mapAction() {
    playEffect(SoundEffect::ButtonClick);
    const int section = user()->getSectionID();
    // A section outside 1 to kMaxScctionID is sent as 0, so the route never carries a number
    // beyond that range.
    const bool known = section >= 1 && section <= kMaxScctionID;
    goTo(route::LevelMap{.from = LayerType::Town, .sectionID = known ? section : 0});
}

void TownLayer::mergeItemCollectionAction() {
    playEffect(SoundEffect::ButtonClick);
    MergeItemCollectionAlert* album = MergeItemCollectionAlert::create();
    if (!album) return;
    // The reminder is checked on every reward collected, before the reward is passed on, so the
    // button behind the album is up to date when the album closes.
    album->collectRewardCallback = [this](Vec2 from, Reward* reward) {
        collectionMenuItem_->checkReminder();
        collectRewardAction(from, reward);
    };
    showAlertInLayer(album, false, true);
}

void TownLayer::mergeMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    dismissBanner();
    goTo(route::MergeBoard{});
}

// The chain

std::span<const PopupCheck> TownLayer::popupOrder() const {
    // The array is static and constant, so the span stays valid after the return.
    return kTownPopups;
}

// The town answers for its own three steps and leaves the others to the base class. A new town
// step needs an entry in kTownPopups as well as a case here.
bool TownLayer::runPopupCheck(PopupCheck check) {
    switch (check) {
        case PopupCheck::BuildingOnEntry: return checkUpgradeBuilding();
        case PopupCheck::NewStarLevel: return checkNewStarLevel();
        case PopupCheck::TownLevelUp: return checkTownLevelUp();
        default: return MainLayerBoard::runPopupCheck(check);
    }
}

bool TownLayer::checkUpgradeBuilding() {
    // The exchange clears the wish on the first call, whatever comes of it. If the building cannot
    // be upgraded then, the dialog does not open by itself later in this visit.
    if (!std::exchange(showBuildingAlertOnEnter_, false) || !buildingLayer_) return false;
    TownBuildingData* building = town()->getCurrentBuildingData();
    if (!building || !building->canUpgrade()) return false;
    buildingLayer_->showTownBuildingAlert(building);
    return true;
}

// Three conditions together: enough for a level, no upgrade in progress, and no level-up dialog
// alive. levelUpAlert_ is a weak reference, so it reads as empty once the dialog is gone and needs
// no reset.
bool TownLayer::isLevelUpDue() const {
    return town()->getTownLevel()->canLevelUp() && !isUpgrading_ && !levelUpAlert_;
}

bool TownLayer::checkTownLevelUp() {
    if (!isLevelUpDue()) return false;
    showTownLevelUpAlert();
    return true;
}

void TownLayer::showTownLevelUpAlert() {
    // XP that arrives while one is open waits for its claim: each level is claimed on a dialog of its own.
    if (levelUpAlert_) return;
    TownLevelUpAlert* alert = TownLevelUpAlert::create();
    if (!alert) return;
    // Remembered before it opens, so that a call arriving from then on finds it and returns.
    levelUpAlert_ = alert;
    alert->setAnimationType(AlertBoard::Animation::Scale);
    openAlert(alert, {.hideSides = true, .closed = [this] { townLevelUpAlertClosed(); }});
    disableLayer();
}

// Runs after each level-up dialog and decides what follows. With XP for two levels, the first
// close finds canLevelUp true and opens the second dialog; the second close finds it false and
// moves on to the buildings. Buildings are therefore unlocked once, after the last level.
void TownLayer::townLevelUpAlertClosed() {
    if (MainTopCommonPanel* bar = getTopCommonPanel()) bar->updateTownMenuItem();
    // The album opens at a town level.
    if (!collectionMenuItem_->isVisible() && MergeItemCollection::isActive()) {
        // The reminder is brought up to date before the button shows.
        collectionMenuItem_->checkReminder();
        collectionMenuItem_->setVisible(true);
    }
    run(act::after(kNextLevelUpDelay, [this] {
        if (town()->getTownLevel()->canLevelUp()) {
            showTownLevelUpAlert();
        } else {
            checkUnlockBuilding();
        }
    }));
}

void TownLayer::checkUnlockBuilding() {
    // Without a building layer nothing counts as unlocked, and the chain still has to go on, since
    // the layer was disabled when the dialog opened.
    const bool unlocked = buildingLayer_ && buildingLayer_->checkUnlockBuilding();
    // An unlock gets 1.5 seconds on screen before the next pop-up; otherwise the chain resumes
    // after 0.5.
    delayCheckAutoPopup(unlocked ? kAfterUnlock : kChainRestart);
}

}  // namespace plumvale
