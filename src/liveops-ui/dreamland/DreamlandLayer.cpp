/*
 * Builds the ladder's screen and routes the player's taps on it. createView stacks the map, the
 * step buttons, the jackpot and the pot's panel, then leaves the layer disabled until the entrance
 * has run. onEnterTransitionFinished picks what comes first from the saved progress: a chest to
 * choose, a jackpot still due, or free play. From there a tapped step opens its start alert, whose
 * energy cost flies from the top bar. The ladder data is the shared state: its current level runs
 * one past the last step once all of them are won.
 */
#include "liveops-ui/dreamland/DreamlandLayer.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/HubRoute.h"
#include "liveops-ui/EventCoinsMenuItem.h"
#include "liveops-ui/EventEnergyAlert.h"
#include "liveops-ui/EventEnergyMenuItem.h"
#include "liveops-ui/dreamland/DreamlandHelpAlert.h"
#include "liveops-ui/dreamland/DreamlandLevelStartAlert.h"
#include "liveops-ui/dreamland/DreamlandRewardPanel.h"
#include "liveops/modes/DreamlandData.h"
#include "liveops/modes/DreamlandLevel.h"
#include "liveops/modes/DreamlandStages.h"
#include "store/coins/CoinStoreAlert.h"
#include "ui-lib/map/VTMapLayer.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/Kit.h"
#include "ui/text/CommonUtil.h"
#include "ui/tips/TipNode.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

constexpr const char* kScreenSheet = "DreamlandLayer/DreamlandLayer";
constexpr const char* kMapFile = "DreamlandLayer/DreamlandMap.webp";
constexpr Size kMapSize{1620, 3900};
/// The screen height that the map's places are written for.
constexpr float kDrawnForHeight = 2880;

// kLevelMenuZ orders a child of the map, while the other two order children of this layer, so it
// is not compared with them.
enum ZOrder { kLevelMenuZ = 2, kRewardPanelZ = 10, kFlyingEnergyZ = 2000 };
/// In units from the top bar's middle, and from its ends.
constexpr float kPanelOffset = 300, kEdgeButtonInset = 120;
constexpr float kEnergyFlightSeconds = 0.5f, kEnergyFlightRate = 1.6f, kEnergyLanding = 5, kEnergyArc = 200;

}  // namespace

Scene* DreamlandLayer::scene() {
    DreamlandLayer* layer = create();
    layer->setTag(kSceneLayerTag);
    return sceneWith(layer);
}

DreamlandLayer::DreamlandLayer()
    : MainLayerBoard(LayerType::Dreamland, LayerType::None),
      dreamlandData_(DataManager::currentUser()->getDreamlandData()) {
    listenToAppEvents();
}

// Defined here, where DreamlandData and TipNode are complete; the header only declares them for
// its Retained and Weak members.
DreamlandLayer::~DreamlandLayer() = default;

void DreamlandLayer::load() {
    for (const char* sheet : {kCommonSheet, kScreenSheet}) holdSheet(sheet);
    preloadPicture(kMapFile);
}

void DreamlandLayer::unload() {
    MainLayerBoard::unload();
    for (const char* file : {kMapFile, "DreamlandLayer/JackpotReward.webp", "DreamlandLayer/DreamlandRewardShine.webp",
                             "DreamlandLayer/RewardBg.webp"}) {
        ResourceManager::removeTextureForKey(file);
    }
}

// Building

bool DreamlandLayer::createView() {
    if (!MainLayerBoard::createView()) return false;
    // The order matters: the step menu is added to the map, the jackpot to the step menu, and the
    // final scroll needs both the jackpot and the panel's height.
    createMap();
    createLevelMenu();
    if (!dreamlandData_->isJackpotClaimed()) createJackpotItem();
    // The pot appears once a step has been won. On level 1 that means the step is finished and its
    // chest is still to be chosen.
    if (dreamlandData_->getCurrentLevelID() > 1 || dreamlandData_->isLevelFinished()) createRewardPanel();
    keepJackpotClearOfTopBar();
    // Until the entrance has played, or the chest or the jackpot has landed.
    disableLayer();
    return true;
}

void DreamlandLayer::createMap() {
    mapLayer_ = VTMapLayer::create({kMapFile}, VTResolutionManager::getFitBackgroundNodeScale(), View::size(),
                                   units(kMapSize), Size());
    mapLayer_->setAnchorPoint(anchor::kBottomLeft);
    mapLayer_->setPosition({});
    mapLayer_->setSwallowTouch(false);
    // After the last win the current level is one past the end. With nine steps, 10 is held to 9,
    // which reads index 8, the last entry.
    const int shown = std::min(dreamlandData_->getCurrentLevelID(), kDreamlandLevelCount);
    mapLayer_->showInNode(this, units(0, kDreamlandSteps[shown - 1].y));
}

void DreamlandLayer::createLevelMenu() {
    levelMenu_ = VTScrollMenu::create();
    levelMenu_->setAnchorPoint(anchor::kBottomLeft);
    levelMenu_->setPosition({});
    mapLayer_->addChild(levelMenu_, kLevelMenuZ);

    const int current = dreamlandData_->getCurrentLevelID();
    // Level IDs start at 1 and the table at 0, hence the - 1 below.
    for (int levelID = 1; levelID <= kDreamlandLevelCount; ++levelID) {
        const DreamlandStep& step = kDreamlandSteps[levelID - 1];
        auto* button =
            DreamlandLevelMenuItem::createWithLevelID(levelID, DreamlandLevelMenuItem::statusOf(levelID, current));
        place(button, levelMenu_, {step.x, step.y});
        button->setCallback([this](MenuItem* sender) { levelMenuItemAction(sender); });
        levelButtons_[levelID] = button;
    }
}

void DreamlandLayer::createJackpotItem() {
    jackpotItem_ =
        MenuItemSpriteExt::create(NodeUtil::createBackgroundNode("DreamlandLayer/JackpotReward.webp", true), [this] {
            playEffect(SoundEffect::ButtonClick);
            showJackpotPreview();
        });
    place(jackpotItem_, levelMenu_, {kMid, kDreamlandJackpotY});
}

// Does nothing once the jackpot is claimed, as there is then no item, or on a screen up to one
// unit above the drawn height, which absorbs rounding.
void DreamlandLayer::keepJackpotClearOfTopBar() {
    // The map is drawn for a 16:9 screen, whose view of the lower steps ends below the jackpot. A taller one shows
    // the jackpot there, under the top bar: the map then opens scrolled up until it comes out from under the bar.
    if (!jackpotItem_ || inUnits(View::size().height) < kDrawnForHeight + 1) return;
    // The bar's lower edge in screen points: the safe inset and the scaled bar height are taken
    // off the top.
    const float barFoot = View::size().height - CommonUtil::getSafeTopEdge() - getTopUIPanelHeight() * getFitScale();
    const Vec2 offset = mapLayer_->getContentOffset();
    const Rect jackpot = jackpotItem_->getBoundingBox();
    // The item's box is in map coordinates, and adding the offset gives its place on the screen.
    // With a top at 3700, an offset of -700 and the bar's foot at 2900, 3000 - 2900 leaves 100
    // covered.
    const float covered = jackpot.top() + offset.y - barFoot;
    // Leaves the map alone if the jackpot is already clear, or lies wholly above the screen, where
    // the bar hides nothing that the player could see.
    if (covered <= 0 || jackpot.bottom() + offset.y >= View::size().height) return;
    // Never so far that the step to play goes under the pot along the bottom.
    float room = offset.y - mapLayer_->minOffsetY();
    // Past the last step there is no button, so the map's own scroll limit is the one bound.
    if (const DreamlandLevelMenuItem* step = getLevelMenuItem(dreamlandData_->getCurrentLevelID())) {
        const float floor = rewardPanel_ ? rewardPanel_->getBoundingBox().top() : 0;
        room = std::min(room, step->getBoundingBox().bottom() + offset.y - floor);
    }
    // Takes the smaller of the two distances. With 100 covered but room for 60, the offset goes
    // from -700 to -760 and 40 stays under the bar. A negative room, from a step already below the
    // panel's top, counts as 0, so the map is not pushed the other way.
    mapLayer_->setContentOffset({offset.x, offset.y - std::min(covered, std::max(room, 0.f))}, false);
}

void DreamlandLayer::createRewardPanel() {
    rewardPanel_ = place(DreamlandRewardPanel::create(), this, {kMid, 0}, {anchor::kBottom, kRewardPanelZ});
    rewardPanel_->claimCallback = [this] { onClickClaimReward(); };
    rewardPanel_->challengeCallback = [this] { onClickChallenge(); };
    // The panel takes on the layer's present state, so one made while the layer is disabled does
    // not accept taps early.
    rewardPanel_->setEnabled(isLayerEnabled());
}

DreamlandLevelMenuItem* DreamlandLayer::getLevelMenuItem(int levelID) const {
    const auto found = levelButtons_.find(levelID);
    // Null for an ID without a button, such as the level one past the last step.
    return found == levelButtons_.end() ? nullptr : found->second.get();
}

// The entrance: the chest of a won step, or the jackpot that is still due, or else the screen is the player's

void DreamlandLayer::onEnterTransitionFinished() {
    MainLayerBoard::onEnterTransitionFinished();
    SoundManager::playMapBackground();
    // An unchosen chest comes before the jackpot, because the pick of the last step is still owed
    // at that point.
    if (dreamlandData_->isLevelFinished()) return showRewardChoice();
    // The game was closed between the last chest and the jackpot's flight.
    if (dreamlandData_->getCurrentLevelID() > kDreamlandLevelCount && !dreamlandData_->isJackpotClaimed()) {
        return checkJackpotReward();
    }
    // Reached when neither a chest nor the jackpot is due; both branches above return first.
    endAutoPopup();
    if (dreamlandData_->shouldAutoPopHelpAlert()) {
        // Marked and saved before it opens, so a kill while the help shows does not bring it up
        // again at the next entry.
        dreamlandData_->didAutoPopHelpAlert();
        DataManager::saveUserData();
        openAlert(DreamlandHelpAlert::create(), {});
    }
}

// Enabling and the back key

void DreamlandLayer::enableLayer() {
    MainLayerBoard::enableLayer();
    // Each part is checked because the map and the menu are missing until createView makes them,
    // and the panel until there is a pot.
    if (levelMenu_) levelMenu_->enableTouch();
    if (mapLayer_) mapLayer_->enableTouch();
    if (rewardPanel_) rewardPanel_->setEnabled(true);
}

void DreamlandLayer::disableLayer() {
    MainLayerBoard::disableLayer();
    if (levelMenu_) levelMenu_->disableTouch();
    if (mapLayer_) mapLayer_->disableTouch();
    if (rewardPanel_) rewardPanel_->setEnabled(false);
}

void DreamlandLayer::onKeyBackClicked() {
    // With an alert open, the key does not leave the ladder.
    if (hasAlert()) return;
    replaceMainMenuScene();
}

void DreamlandLayer::replaceMainMenuScene() {
    // Taps are shut off first, so nothing else can be started from here while the scene changes.
    disableLayer();
    goBackToHub(*this, LayerType::Dreamland);
}

// The steps

void DreamlandLayer::levelMenuItemAction(MenuItem* sender) {
    playEffect(SoundEffect::ButtonClick);
    hideJackpotPreview();
    if (auto* button = dynamic_cast<DreamlandLevelMenuItem*>(sender)) {
        showGameStartAlert(dreamlandData_->getLevelWithID(button->getLevelID()));
    }
}

void DreamlandLayer::showGameStartAlert(Level* level) {
    if (!level) return;
    DreamlandLevelStartAlert* alert = DreamlandLevelStartAlert::create(level);
    if (!alert) return;
    alert->costEnergyCallback = [this](Vec2 point, float scale) { flyCostEnergy(point, scale); };
    openAlert(alert, {});
}

void DreamlandLayer::flyCostEnergy(Vec2 point, float scale) {
    // Without the energy panel the flight starts from the layer's origin.
    const Vec2 start = energyPanel_ ? toLocal(energyPanel_->getCostEnergyPosition()) : Vec2();
    const Vec2 target = toLocal(point) - Vec2(0, units(kEnergyLanding));
    // The control point lies halfway between the ends, pushed right by kEnergyArc. In units, from
    // (300, 2700) to (700, 500) it is (500 + 200, 1600), which bows the path to the right.
    const Vec2 bend{(start.x + target.x) / 2 + units(kEnergyArc), (start.y + target.y) / 2};
    SpriteExt* icon = place("DreamlandLayer/icon_energy_1.png", this, Spot(start), kFlyingEnergyZ);
    // It stays until the scene goes.
    icon->run(act::group(act::easeInOut(act::bezierTo(kEnergyFlightSeconds, start, bend, target), kEnergyFlightRate),
                         act::scaleTo(kEnergyFlightSeconds, scale * 1.1f)));
}

// The jackpot's preview

void DreamlandLayer::jackpotMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    showJackpotPreview();
}

void DreamlandLayer::showJackpotPreview() {
    // A second tap on the jackpot closes the tip instead of stacking another.
    if (jackpotTipNode_) return hideJackpotPreview();
    if (!jackpotItem_) return;
    TipNode* tip = TipNode::createWithRewards({Reward::create(RewardType::Coins, kDreamlandJackpotCoins)}, "",
                                              DirectionType::Down);
    mapLayer_->addChild(tip, 100);
    // The tip and the step menu both hang from the map, and the menu sits at its origin, so the
    // item's position serves for the tip unchanged. It also scrolls along with the map.
    tip->showAction(jackpotItem_->getPosition() + units(0, 100));
    jackpotTipNode_ = tip;
}

void DreamlandLayer::hideJackpotPreview() {
    // The pointer is cleared before the tip starts to hide, so the next tap opens a new one even
    // if the old one is still on its way out.
    if (TipNode* tip = std::exchange(jackpotTipNode_, nullptr)) tip->hiddenAction();
}

// The bars

void DreamlandLayer::createTopUIItems() {
    UIPanel* panel = getTopUIPanel();
    const Size size = panel->getContentSize();
    const float y = size.height / 2;

    // Kept as a member because coin updates, the coins' landing point and the store's dismissal
    // all come back to it.
    coinsPanel_ = EventCoinsMenuItem::create("DreamlandLayer/");
    coinsPanel_->setCallback([this](MenuItem*) { coinsMenuItemAction(); });
    coinsPanel_->setPosition({size.width / 2 - units(kPanelOffset), y});
    panel->addMenuItem(coinsPanel_);

    energyPanel_ = EventEnergyMenuItem::create(kDreamlandEnergyMode);
    energyPanel_->setCallback([this](MenuItem*) { energyMenuItemAction(); });
    energyPanel_->setPosition({size.width / 2 + units(kPanelOffset), y});
    panel->addMenuItem(energyPanel_);

    auto* back = MenuItemSpriteExt::create("DreamlandLayer/button_back_1.png", "DreamlandLayer/button_back_2.png",
                                           [this] { exitMenuItemAction(); });
    back->setPosition({units(kEdgeButtonInset), y});
    panel->addMenuItem(back);
    auto* help = MenuItemSpriteExt::create("DreamlandLayer/button_help_1.png", "DreamlandLayer/button_help_2.png",
                                           [this] { helpMenuItemAction(); });
    help->setPosition({size.width - units(kEdgeButtonInset), y});
    panel->addMenuItem(help);
}

void DreamlandLayer::coinsMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    CoinStoreAlert* store = CoinStoreAlert::create(TAPayScene::DreamlandCoins);
    if (!store) return;
    store->didDismissCallback = [this] { coinsPanel_->updateVideoReminder(); };
    openAlert(store, {});
}

void DreamlandLayer::energyMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    openAlert(EventEnergyAlert::create(kDreamlandEnergyMode, TAPayScene::DreamlandEnergy), {});
}

void DreamlandLayer::exitMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    replaceMainMenuScene();
}

void DreamlandLayer::helpMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    openAlert(DreamlandHelpAlert::create(), {});
}

void DreamlandLayer::updateCoinsCount() {
    // Coins may change before the top bar has been built.
    if (coinsPanel_) coinsPanel_->updateMenuItem(true);
}

Vec2 DreamlandLayer::getCollectCoinPosition() const {
    // Falls back to the layer's origin while there is no coins panel.
    return coinsPanel_ ? toLocal(coinsPanel_->getCoinIconPosition(true)) : Vec2();
}

Vec2 DreamlandLayer::getCollectLifePosition() const {
    // A fixed spot 270 units right of the middle, near the energy panel, which sits at 300; the
    // height is the middle of the bar below the safe edge.
    return {View::size().width / 2 + units(270),
            View::size().height - getTopUIPanelHeight() / 2 - CommonUtil::getSafeTopEdge()};
}

Vec2 DreamlandLayer::getCollectBoosterPosition() const {
    // 175 units in from the right edge and 185 above the safe bottom edge.
    return {View::size().width - units(35 + 140), CommonUtil::getSafeBottomEdge() + units(35 + 150)};
}

}  // namespace plumvale
