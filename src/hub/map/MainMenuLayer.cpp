/*
 * Runs the level map screen for one section of the map. The factories resolve a level or section
 * number to a section and return null when there is none, which the scene functions turn into an
 * empty scene. A successful init must come before loading and view creation, because both
 * dereference the section that it stores. Creating the view places the map, centres it on the
 * chosen level and leaves the screen disabled. The end of the entry transition then starts the
 * pop-up chain, and taps on stones and portals come back from the map through two callbacks.
 */
#include "hub/map/MainMenuLayer.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "engine/scene/Layer.h"
#include "hub/buttons/NavigationButtons.h"
#include "hub/map/MatchMapLayer.h"
#include "level/config/SectionCfg.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/tips/FloatingTip.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

constexpr const char* kCommonLevelSheet = "Common/CommonLevel";
constexpr int kMapZOrder = 1;
/// Over the map's stones and avatar.
constexpr int kBalloonZOrder = 400;

/// Checks that the level map asks, in this order; each feature answers its own.
constexpr PopupCheck kLevelMapPopups[] = {
    PopupCheck::NewStarLevel,
    PopupCheck::NewCrown,
    PopupCheck::VaridAridFinished,
    PopupCheck::TreasureSeasonMedal,
    PopupCheck::TreasureSeasonLevelUp,
    PopupCheck::TreasureSeasonFinished,
    PopupCheck::UnlockLevel,
    PopupCheck::UnlockBooster,
    PopupCheck::MergeGuide,
    PopupCheck::RaceChallenge,
    PopupCheck::StarChallenge,
    PopupCheck::PendingTransaction,
    PopupCheck::DailyBonus,
    PopupCheck::Rate,
    PopupCheck::PiggyBank,
    PopupCheck::VideoSpin,
    PopupCheck::NewVersion,
    PopupCheck::WelcomeBackReward,
    PopupCheck::SpecialOffer,
    PopupCheck::HolidaySale,
    PopupCheck::HolidaySaleFinished,
    PopupCheck::WeekendSale,
    PopupCheck::LuckyCoupon,
    PopupCheck::MergeEnergySale,
    PopupCheck::MergeEnergySaleFinished,
    PopupCheck::ChellengeLevels,
    PopupCheck::UnlimitedLevels,
    PopupCheck::TreasureSeasonOpen,
    PopupCheck::EndlessTreasureOpen,
    PopupCheck::EndlessTreasureFinished,
    PopupCheck::EndlessSale,
    PopupCheck::DreamlandOpen,
    PopupCheck::DreamlandFinished,
    PopupCheck::WinStreak,
    PopupCheck::PersonalizedAds,
    PopupCheck::Submarine,
    PopupCheck::Mission,
    PopupCheck::PinataPartyStart,
    PopupCheck::PinataPartyTimeout,
};

// The bottom row, in units from the panel's left edge, and how high over it a notice rises.
constexpr float kTownButtonInset = 180, kTipHeight = 450, kTipRise = 100;
constexpr int kTipZOrder = 20;
constexpr LabelStyle kTipStyle{.size = {80, {{lang::Cjk, 70}, {lang::Th, 90}}},
                               .outline = {{64, 64, 64}, 4},
                               .shadow = {{0, 0, 0, 153}, 0, -4},
                               .wrapWidth = 1400};

/// How long the stone of a newly opened level takes before the chain goes on.
constexpr float kUnlockSeconds = 1.1f;

UserData* user() {
    return DataManager::currentUser();
}

// Accepts the null that a failed factory returns, so callers can pass a result straight in and
// still get a scene to show.
Scene* sceneOf(MainMenuLayer* layer) {
    if (!layer) return Scene::create();
    layer->setTag(kSceneLayerTag);
    return LayerBoard::sceneWith(layer);
}

}  // namespace

Scene* MainMenuLayer::scene(LayerType from) {
    return sceneWithLevelID(from, user()->getCurrentLevelID());
}

Scene* MainMenuLayer::sceneWithLevelID(LayerType from, int levelID) {
    return sceneOf(createWithLevelID(from, levelID));
}

Scene* MainMenuLayer::sceneWithSectionID(LayerType from, int sectionID) {
    return sceneOf(createWithSectionID(from, sectionID));
}

MainMenuLayer* MainMenuLayer::createWithLevelID(LayerType from, int levelID) {
    auto* layer = make<MainMenuLayer>(from);
    return layer->initWithLevelID(levelID) ? layer : nullptr;
}

MainMenuLayer* MainMenuLayer::createWithSectionID(LayerType from, int sectionID) {
    auto* layer = make<MainMenuLayer>(from);
    return layer->initWithSectionID(sectionID) ? layer : nullptr;
}

MainMenuLayer::MainMenuLayer(LayerType from) : MainLayerBoard(LayerType::LevelMap, from) {
    listenToAppEvents();
}

MainMenuLayer::~MainMenuLayer() = default;

// The number is resolved before the section lookup, since a value below 1 belongs to no level.
// With the player at level 37, an argument of 0 centres on 37 and finds the section that holds 37.
// A positive number is taken as it is, and one without a section makes the init fail.
bool MainMenuLayer::initWithLevelID(int levelID) {
    centerLevelID_ = levelID >= 1 ? levelID : user()->getCurrentLevelID();
    return initWithSection(DataConfig::shareInstance()->getSectionCfgWithLevelID(centerLevelID_));
}

bool MainMenuLayer::initWithSectionID(int sectionID) {
    SectionCfg* section = DataConfig::shareInstance()->getSectionCfg(sectionID);
    if (!section) return false;
    // A section browsed to through a portal opens at its start.
    const int current = user()->getCurrentLevelID();
    // For a section of levels 41 to 60, a player at level 50 sees the map centred on 50, while a
    // player at level 75 sees it centred on 41.
    centerLevelID_ = section->containsLevel(current) ? current : section->getStartLevelID();
    return initWithSection(section);
}

// Both public inits end here. The null check comes before anything is stored, so a failed init
// leaves the user's section as it was.
bool MainMenuLayer::initWithSection(SectionCfg* section) {
    if (!section) return false;
    sectionCfg_ = section;
    user()->setSectionID(section->getSectionID());
    becomeMainHub();
    // Kept in a member before the pending level may be cleared, so the number outlasts the
    // clearing. In a section that starts at level 21, a pending 21 is cleared but a pending 22
    // stays for the chain to show. The map's profile marker depends on this: it starts one level
    // before a pending one, and level 20 would have no stone here.
    unlockLevelAtEntry_ = user()->getUnlockLevelID();
    // The first level of a newly entered section is simply there: the player has just walked through the portal.
    if (unlockLevelAtEntry_ >= 1 && section->getStartLevelID() >= unlockLevelAtEntry_) user()->clearUnlockLevelID();
    return true;
}

void MainMenuLayer::load() {
    for (const char* sheet : {kCommonSheet, kCommonLevelSheet, kMergeCommonSheet}) holdSheet(sheet);
    // These are the same paths and the same loader that the map uses when it lays out its tiles.
    for (const std::string& file : MatchMapLayer::tileFiles(*sectionCfg_)) MatchMapLayer::loadTile(file);
    GameAnimationManager* animations = GameAnimationManager::getInstance();
    animations->loadArmatureFileInfo(GameAnimationType::CurrentLevel);
    animations->loadArmatureFileInfo(GameAnimationType::MapPortal);
    // The burst is needed only when an unlock is waiting. The init has run by now, so a pending
    // level that it cleared is already out of the way.
    if (user()->getUnlockLevel()) animations->loadArmatureFileInfo(GameAnimationType::UnlockLevel);
}

void MainMenuLayer::loadTextureAsync() {
    // The vector of paths is a temporary that lives as long as the loop, so its strings can be
    // moved out. They are added before the base class's loading is called.
    for (std::string& file : MatchMapLayer::tileFiles(*sectionCfg_)) textureFiles_.push_back(std::move(file));
    LayerBoard::loadTextureAsync();
}

bool MainMenuLayer::createView() {
    // When the base view fails, no map is made and mapLayer_ stays null.
    if (!MainLayerBoard::createView()) return false;
    createMapLayer();
    if (centerLevelID_ > 0) {
        mapLayer_->scrollLayerToCenter(centerLevelID_);
        // The target is used once. With -1 in its place, the test above skips the centring from
        // then on.
        centerLevelID_ = -1;
    }
    alignMenuItems();
    // The chain of pop-ups enables the map.
    disableLayer();
    return true;
}

void MainMenuLayer::createMapLayer() {
    // The map starts at the readable scale, and its zoom limits are derived from that same value.
    mapLayer_ = place(MatchMapLayer::create(sectionCfg_->getSectionID(), getReadableScale()), this, Vec2(),
                      {anchor::kBottomLeft, kMapZOrder});
    hostScrollingMap(mapLayer_, kBalloonZOrder);
    // The map only reports what was tapped. Opening the start window and changing scenes are left
    // to this layer, so the map needs no knowledge of either.
    mapLayer_->levelCallback = [this](Level* level) { showGameStartAlert(level); };
    mapLayer_->portalCallback = [this](int sectionID) { openPortal(sectionID); };
}

void MainMenuLayer::openPortal(int sectionID) {
    const SectionCfg* section = DataConfig::shareInstance()->getSectionCfg(sectionID);
    if (!section) return;
    // Goes by the section's first level and not by its number. For a section of levels 21 to 40
    // and a player at 33, this centres on 21, whereas initWithSectionID would centre on 33.
    replaceSceneWithLoading(sceneOf(createWithLevelID(LayerType::LevelMap, section->getStartLevelID())));
}

void MainMenuLayer::onEnterTransitionFinished() {
    MainLayerBoard::onEnterTransitionFinished();
    SoundManager::playMapBackground();
    showBanner();
    // The screen is still disabled from createView at this point. Without this call the chain
    // would not start and the map would not become usable.
    delayCheckAutoPopup(0.2f);
}

void MainMenuLayer::onKeyBackClicked() {
    offerToQuit();
}

// The top bar and the bottom row

void MainMenuLayer::createTopUIItems() {
    createTopCommonPanel(MainTopCommonPanel::Layout::LevelMap);
}

void MainMenuLayer::createBottomUIItems() {
    UIPanel* panel = getBottomUIPanel();
    townMenuItem_ = TownMapMenuItem::create();
    townMenuItem_->setCallback([this] { townMapMenuItemAction(); });
    townMenuItem_->setPosition(units(kTownButtonInset), panel->height() / 2);
    panel->addMenuItem(townMenuItem_);
    // Without a current level there is no play button, and the rest of the row is still built.
    if (Level* level = user()->getCurrentLevel()) addPlayMenuItem(level, [this] { playMenuItemAction(); });
    addMergeMenuItem([this] { mergeMenuItemAction(); });
}

void MainMenuLayer::townMapMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    // The notice is shown only when the merge game is not active, as this branch leaves the
    // method. Its height is worked out in points: the panel's position plus 450 units converted to
    // points.
    if (DataManager::currentMergeData()->isActive()) return goTo(route::Town{.from = LayerType::LevelMap});
    showTipInfo(gameText("Locked.Info", kMergeUnlockLevel + 1),
                getBottomUIPanel()->getPosition().y + units(kTipHeight));
}

void MainMenuLayer::mergeMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    if (!DataManager::currentMergeData()->isActive()) {
        return showTipInfo(gameText("Locked.Info", kMergeUnlockLevel + 1),
                           getBottomUIPanel()->getPosition().y + units(kTipHeight));
    }
    // The banner goes only when the player really leaves. On the locked path above it stays up
    // behind the notice.
    dismissBanner();
    goTo(route::MergeBoard{});
}

void MainMenuLayer::showTipInfo(const std::string& text, float y) {
    // The height arrives in points but the tip is placed in units, so it is converted here.
    // Passing units to this method would convert them twice.
    showRisingTip(text, this, {kMid, inUnits(y)}, kTipStyle, kTipRise)->setZOrder(kTipZOrder);
}

// The chain

std::span<const PopupCheck> MainMenuLayer::popupOrder() const {
    // The span points into a constant array that lives as long as the program, so it can be kept
    // after the call.
    return kLevelMapPopups;
}

std::span<const HubButtonSlot> MainMenuLayer::buttonSlots() const {
    return kEveryButtonSlot;
}

// Only the two checks that need the map's stones are answered here. A check added to the list
// without a case of its own goes to the base class.
bool MainMenuLayer::runPopupCheck(PopupCheck check) {
    switch (check) {
        case PopupCheck::NewStarLevel: return checkNewStarLevel();
        case PopupCheck::UnlockLevel: return checkUnlockLevel();
        default: return MainLayerBoard::runPopupCheck(check);
    }
}

// Returns true when it has shown an unlock and has itself scheduled the next step of the chain,
// and false when there was nothing to show. The number is read first, because clearing the pending
// level forgets it.
bool MainMenuLayer::checkUnlockLevel() {
    const int id = user()->getUnlockLevelID();
    if (!user()->getUnlockLevel()) return false;
    user()->clearUnlockLevelID();
    // The pending level is already cleared here, so one whose stone is not on this map is dropped
    // without an animation and without a delay.
    if (!mapLayer_->getLevelMenuItem(id)) return false;
    mapLayer_->unlockLevelAction(id);
    // The 1.1 seconds cover the profile marker's walk of 0.5 seconds to the new stone, so the next
    // pop-up does not cut it short.
    delayCheckAutoPopup(kUnlockSeconds);
    return true;
}

}  // namespace plumvale
