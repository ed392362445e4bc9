/*
 * Builds the stage's map from its layout and plays the entrance: the opening of a level, the
 * avatar's walk to the chest, or neither. The view is built disabled, and placing the avatar
 * settles unlockLevel_, which the end of the scene transition then reads to choose the path.
 * Levels and chest are children of levelMenu_, which shares the background's vertical shift; the
 * avatar and the preview are children of the layer, so their positions have to add that shift. A
 * level is entered through showLevelStartAlert, whether tapped or just opened, and it checks the
 * energy first.
 */
#include "liveops-ui/challenge/ChallengeLevelsLayer.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "game/dialogs/start/GameStartAlert.h"
#include "hub/HubRoute.h"
#include "hub/map/ProfileNode.h"
#include "liveops-ui/EventCoinsMenuItem.h"
#include "liveops-ui/EventEnergyAlert.h"
#include "liveops-ui/EventEnergyMenuItem.h"
#include "liveops-ui/challenge/ChallengeLayout.h"
#include "liveops/modes/ChallengeLevel.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "liveops/modes/ChallengeLevelsReward.h"
#include "store/coins/CoinStoreAlert.h"
#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/text/CommonUtil.h"
#include "ui/time/Countdown.h"
#include "ui/tips/TipNode.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

constexpr const char* kScreenSheet = "ChallengeLevels/ChallengeLevelsLayer";
constexpr const char* kButtonSheet = "ChallengeLevels/ChallengeLevelMenuItem";
constexpr const char* kFrames = "ChallengeLevelsLayer/";

constexpr float kUnlockWalkSeconds = 0.5f, kUnlockSeconds = 1;
constexpr float kTreasureWalkSeconds = 0.5f, kTreasurePauseSeconds = 0.2f;
/// In units, over the chest's middle.
constexpr float kProfileOverTreasure = 220, kProfileOverLevel = 250, kPreviewLift = 10;
/// In units from the top bar's middle.
constexpr float kCoinsX = -520, kTimeX = 560;
constexpr Vec2 kExitButton{180, 190};
constexpr float kTimeFontSize = 80, kTimeWidth = 290;
constexpr float kClockOffset = 230, kClockScale = 0.8f;

/// The piggy bank's button shows only once the bank is full, and the sales, which the player may want meanwhile.
constexpr HubButtonSlot kChallengeButtons[] = {
    HubButtonSlot::PiggyBank,       HubButtonSlot::SpecialOffer, HubButtonSlot::HolidaySale, HubButtonSlot::WeekendSale,
    HubButtonSlot::EndlessTreasure, HubButtonSlot::EndlessSale,  HubButtonSlot::LuckyCoupon,
};

// A stage's first level has no level before it on the same map, so the avatar would have nowhere
// to walk from; the unlock is left out for it.
bool isFirstOfStage(int levelID) {
    return std::ranges::find(kFirstLevelOfStage, levelID) != std::end(kFirstLevelOfStage);
}

}  // namespace

const RewardList& challengeStageRewards(int stage) {
    // Static, because the function returns a reference and needs an empty list that outlives the
    // call.
    static const RewardList kNone;
    const ChallengeLevelsReward* table = DataConfig::shareInstance()->getChallengeLevelsReward();
    return table ? table->getRewards(stage) : kNone;
}

Scene* ChallengeLevelsLayer::scene(int unlockLevel) {
    ChallengeLevelsLayer* layer = create(unlockLevel);
    layer->setTag(kSceneLayerTag);
    return sceneWith(layer);
}

ChallengeLevelsLayer::ChallengeLevelsLayer(int unlockLevel)
    : MainLayerBoard(LayerType::ChallengeLevels, LayerType::None), unlockLevel_(unlockLevel) {
    listenToAppEvents();
}

ChallengeLevelsLayer::~ChallengeLevelsLayer() = default;

ChallengeLevelsData& ChallengeLevelsLayer::data() {
    // The user must have challenge data by the time this screen is made, since every use goes
    // through this reference.
    return *DataManager::currentUser()->getChallengeLevelsData();
}

void ChallengeLevelsLayer::load() {
    for (const char* sheet : {kCommonSheet, kMergeCommonSheet, kButtonSheet, kScreenSheet}) holdSheet(sheet);
    GameAnimationManager::getInstance()->loadArmatureFileInfo(GameAnimationType::UnlockLevel);
    // Asks the data for the stage, as stage_ is only set in createView.
    preloadPicture(challengeBackgroundFile(data().getShownStage()));
}

void ChallengeLevelsLayer::unload() {
    MainLayerBoard::unload();
    // Goes by stage_, the stage this screen was built for: the data's shown stage may have moved
    // on by now, and its name would then leave the old picture loaded.
    ResourceManager::removeTextureForKey(challengeBackgroundFile(stage_));
}

// Building

bool ChallengeLevelsLayer::createView() {
    if (!MainLayerBoard::createView()) return false;
    // The order matters from here: everything below reads stage_, the menu copies the background's
    // position, and the avatar is placed by the menu's buttons.
    stage_ = data().getShownStage();
    enableTouch();
    // onTouchBegan accepts every touch, so swallowing them would keep them from whatever is
    // handled after this layer.
    setSwallowTouch(false);
    createBackground();
    createLevelMenu();
    createProfileNode();
    alignMenuItems();
    // Until the entrance has played.
    disableLayer();
    return true;
}

void ChallengeLevelsLayer::createBackground() {
    background_ = SpriteExt::create(challengeBackgroundFile(stage_));
    const float scale = View::size().width / background_->getContentSize().width;
    background_->setScale(scale);
    // The picture is fitted to the screen's width, and what is then too tall is cut 35% at the
    // bottom and 65% at the top. With 200 too many, the picture starts at -70 and loses 130 above.
    // A picture that is not too tall stands on the bottom edge.
    const float overflow = background_->getContentSize().height * scale - View::size().height;
    background_->setAnchorPoint(anchor::kBottom);
    background_->setPosition({View::size().width / 2, overflow > 0 ? -0.35f * overflow : 0});
    addChild(background_);
}

void ChallengeLevelsLayer::createLevelMenu() {
    // Stages count from 1, so stage_ must be from 1 to 3, the rows of the table.
    const StageLayout& layout = kStageLayouts[stage_ - 1];
    levelMenu_ = Menu::create();
    levelMenu_->setAnchorPoint(anchor::kBottomLeft);
    levelMenu_->setContentSize(View::size());
    // Takes over the background's shift, so that the levels and the chest move with the picture
    // they stand on.
    levelMenu_->setPosition({0, background_->getPosition().y});
    addChild(levelMenu_);

    treasureMenuItem_ = make<MenuItemSpriteExt>();
    treasureMenuItem_->initWithImage(formatText("%streasureChest_%d.png", kFrames, stage_), nullptr);
    treasureMenuItem_->setCascadeOpacity(true);
    treasureMenuItem_->setCallback([this](MenuItem*) { treasureMenuItemAction(); });
    place(treasureMenuItem_, levelMenu_, {kMid + layout.treasure.x, layout.treasure.y}, anchor::kBottom);

    const int current = data().getCurrentLevelID();
    for (int i = 0; i < layout.levelCount; ++i) {
        // The ids of a stage run on without gaps from its first level, in the order of the
        // layout's positions.
        const int levelID = kFirstLevelOfStage[stage_ - 1] + i;
        auto* button =
            ChallengeLevelMenuItem::createWithLevelID(levelID, ChallengeLevelMenuItem::statusOf(levelID, current));
        place(button, levelMenu_, {layout.levels[i].x, layout.levels[i].y});
        button->setCallback([this](MenuItem* sender) { levelMenuItemAction(sender); });
        // Stage 1's three buttons get 0.9, 0.8 and 0.7. getProfilePosition reads this scale back
        // to find the avatar's height.
        button->setOriginalScale(layout.baseScale(i));
        levelButtons_[levelID] = button;
    }
}

void ChallengeLevelsLayer::createProfileNode() {
    int standsOn = data().getCurrentLevelID();
    // With a gift due, the avatar waits one level before the current one. Clearing unlockLevel_
    // makes the entrance skip the unlock and take the walk to the chest.
    if (data().getDueGift()) {
        standsOn -= 1;
        unlockLevel_ = 0;
    }
    profileNode_ = place(ProfileNode::create(0, 0), this, getProfilePosition(standsOn));
    profileNode_->runAwaitAction();

    if (unlockLevel_ <= 0 || isFirstOfStage(unlockLevel_)) return;
    if (ChallengeLevelMenuItem* button = getLevelMenuItem(unlockLevel_)) {
        // createLevelMenu has drawn this level by its real status. It is shown locked again, with
        // the avatar one level back, so that the entrance can open it and walk the avatar there.
        button->updateStatus(ChallengeLevelMenuItem::Status::Locked);
        profileNode_->setPosition(getProfilePosition(unlockLevel_ - 1));
    } else {
        // The level is not on this map, so neither the entrance nor the start alert after it may
        // act on it.
        unlockLevel_ = 0;
    }
}

ChallengeLevelMenuItem* ChallengeLevelsLayer::getLevelMenuItem(int levelID) const {
    const auto found = levelButtons_.find(levelID);
    // Null for a level of another stage; callers take that as nothing to show or to stand on.
    return found == levelButtons_.end() ? nullptr : found->second.get();
}

Vec2 ChallengeLevelsLayer::getProfilePosition(int levelID) const {
    const ChallengeLevelMenuItem* button = getLevelMenuItem(levelID);
    if (!button) return {};
    const float scale = button->getOriginalScale();
    const Vec2 at = button->getPosition();
    // In the layer's coordinates. The last term lowers the avatar by half the height that the
    // button loses to its scale: a 290 button at 0.8 loses 58, so the avatar stands 250 - 29 = 221
    // units above the button's position.
    return {at.x, levelMenu_->getPosition().y + at.y + units(kProfileOverLevel) -
                      0.5f * button->getContentSize().height * (1 - scale)};
}

// The entrance: the level just reached opens, or the stage's chest, or else the screen is the player's

void ChallengeLevelsLayer::onEnterTransitionFinished() {
    MainLayerBoard::onEnterTransitionFinished();
    SoundManager::playMapBackground();

    ChallengeLevelMenuItem* unlocked =
        unlockLevel_ > 0 && !isFirstOfStage(unlockLevel_) ? getLevelMenuItem(unlockLevel_) : nullptr;
    if (unlocked) {
        unlocked->updateStatus(ChallengeLevelMenuItem::Status::Locked);
        unlocked->runUnlockAction();
        playEffect(SoundEffect::UnlockLevel);
        // The idle action gives way to the walk and is started again once the avatar has arrived.
        profileNode_->stopAllActions();
        profileNode_->run(act::sequence(act::sineIn(act::moveTo(kUnlockWalkSeconds, getProfilePosition(unlockLevel_))),
                                        act::call([this] { profileNode_->runAwaitAction(); })));
        // The walk takes half a second and this waits a whole one, so the start alert comes half a
        // second after the avatar's arrival.
        run(act::after(kUnlockSeconds, [this] { unlockLevelActionDone(); }));
        return;
    }
    // Leaves without endAutoPopup, since the chest has yet to open.
    if (data().getDueGift()) return walkToTreasure();
    endAutoPopup();
}

void ChallengeLevelsLayer::unlockLevelActionDone() {
    endAutoPopup();
    if (unlockLevel_ >= 1) showLevelStartAlert(unlockLevel_);
}

void ChallengeLevelsLayer::walkToTreasure() {
    disableLayer();
    profileNode_->stopAllActions();
    // The point is taken in the chest's own space, then goes through world space into the layer's,
    // because the chest belongs to the shifted menu and the avatar to the layer.
    const Vec2 overChest = treasureMenuItem_->getContentSize().center() + Vec2(0, units(kProfileOverTreasure));
    const Vec2 target = toLocal(treasureMenuItem_->toWorld(overChest));
    // The chest starts to open 0.7 seconds after the avatar sets out: 0.5 for the walk and 0.2 for
    // the pause.
    profileNode_->run(act::sequence(act::moveTo(kTreasureWalkSeconds, target), act::delay(kTreasurePauseSeconds),
                                    act::call([this] { showTreasureOpenAnimation(); })));
}

// Enabling, touches and the back key

void ChallengeLevelsLayer::enableLayer() {
    MainLayerBoard::enableLayer();
    // The level menu is switched along with the base's own controls; it is null until
    // createLevelMenu has run.
    if (levelMenu_) levelMenu_->setEnabled(true);
}

void ChallengeLevelsLayer::disableLayer() {
    MainLayerBoard::disableLayer();
    if (levelMenu_) levelMenu_->setEnabled(false);
}

bool ChallengeLevelsLayer::onTouchBegan(Touch& touch) {
    // A bounding box is in the parent's coordinates, so the touch is converted to those of the
    // chest's parent.
    const bool onTreasure = treasureMenuItem_ && treasureMenuItem_->getBoundingBox().contains(
                                                     treasureMenuItem_->getParent()->toLocal(touch.location()));
    // A touch on the chest is left to its own tap, which toggles the preview. Hiding it here too
    // would clear rewardPreview_, and the tap would then open the preview again.
    if (!onTreasure) hideRewardPreview();
    return true;
}

void ChallengeLevelsLayer::onKeyBackClicked() {
    if (hasAlert()) return;
    replaceMainMenuScene();
}

void ChallengeLevelsLayer::replaceMainMenuScene() {
    // Stops the level buttons from opening anything while the screen is being left.
    disableLayer();
    goBackToHub(*this, LayerType::ChallengeLevels);
}

// The levels

void ChallengeLevelsLayer::levelMenuItemAction(MenuItem* sender) {
    hideRewardPreview();
    playEffect(SoundEffect::ButtonClick);
    if (auto* button = dynamic_cast<ChallengeLevelMenuItem*>(sender)) showLevelStartAlert(button->getLevelID());
}

void ChallengeLevelsLayer::showLevelStartAlert(int levelID) {
    // Has to come before the count is read, or the check below could go by a stale one.
    data().updateEnergyRefillTime();
    // Without energy the energy alert takes the place of the start alert, also right after an
    // unlock. A level missing from the data opens nothing.
    if (data().getEnergyCount() < 1) {
        openAlert(EventEnergyAlert::create(kChallengeEnergyMode, TAPayScene::ChallengeNoEnergy), {});
        return;
    }
    if (ChallengeLevel* level = data().getLevelWithID(levelID)) {
        openAlert(GameStartAlert::createWithLevel(level, false), {.hideTopAndBottom = true, .hideSides = true});
    }
}

// The chest's preview

void ChallengeLevelsLayer::treasureMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    showRewardPreview();
}

void ChallengeLevelsLayer::showRewardPreview() {
    // A second tap on the chest closes the preview.
    if (rewardPreview_) return hideRewardPreview();
    TipNode* tip = TipNode::createWithRewards(challengeStageRewards(stage_), {}, DirectionType::Down);
    addChild(tip);
    // The chest is anchored at its bottom, so its position plus its full height is its top edge;
    // the menu's position turns that into the layer's coordinates.
    const Vec2 top = treasureMenuItem_->getPosition() +
                     Vec2(0, treasureMenuItem_->getContentSize().height + units(kPreviewLift)) +
                     levelMenu_->getPosition();
    tip->showAction(top);
    rewardPreview_ = tip;
}

void ChallengeLevelsLayer::hideRewardPreview() {
    // The pointer is emptied before the tip starts to leave, so a tap meanwhile opens a new tip
    // instead of hiding the old one twice.
    if (TipNode* tip = std::exchange(rewardPreview_, nullptr)) tip->hiddenAction();
}

// The bars

void ChallengeLevelsLayer::createTopUIItems() {
    UIPanel* panel = getTopUIPanel();
    const Size size = panel->getContentSize();
    const Vec2 middle{size.width / 2, size.height / 2};

    coinsMenuItem_ = EventCoinsMenuItem::create(kFrames);
    coinsMenuItem_->setCallback([this](MenuItem*) { coinsMenuItemAction(); });
    coinsMenuItem_->setPosition(middle + Vec2(units(kCoinsX), 0));
    panel->addMenuItem(coinsMenuItem_);

    energyMenuItem_ = EventEnergyMenuItem::create(kChallengeEnergyMode);
    energyMenuItem_->setCallback([this](MenuItem*) { energyMenuItemAction(); });
    energyMenuItem_->setPosition(middle);
    panel->addMenuItem(energyMenuItem_);

    SpriteExt* timeBg = place(std::string(kFrames) + "coinsBg.png", panel, middle + Vec2(units(kTimeX), 0));
    // Past the end of the edition the remainder may be negative; the clock then stays at 0.
    place(makeClockCountdown([] { return std::max(data().getChallengeRemainSeconds(), 0); },
                             TimerOptions{.fontSize = kTimeFontSize, .perfectWidth = units(kTimeWidth)}, kClockOffset,
                             kClockScale),
          timeBg, {270, 90});
}

void ChallengeLevelsLayer::createBottomUIItems() {
    auto* exit = make<MenuItemSpriteExt>();
    exit->initWithImage(std::string(kFrames) + "button_exit.png", nullptr);
    exit->setCallback([this](MenuItem*) { exitMenuItemAction(); });
    exit->setPosition(units(kExitButton));
    getBottomUIPanel()->addMenuItem(exit);
}

void ChallengeLevelsLayer::coinsMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    CoinStoreAlert* store = CoinStoreAlert::create(TAPayScene::ChallengeCoins);
    if (!store) return;
    // Captures the layer, whose coins button must still exist when the store closes.
    store->didDismissCallback = [this] { coinsMenuItem_->updateVideoReminder(); };
    openAlert(store, {});
}

void ChallengeLevelsLayer::energyMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    openAlert(EventEnergyAlert::create(kChallengeEnergyMode, TAPayScene::ChallengeEnergy), {});
}

void ChallengeLevelsLayer::exitMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    replaceMainMenuScene();
}

std::span<const HubButtonSlot> ChallengeLevelsLayer::buttonSlots() const {
    return kChallengeButtons;
}

void ChallengeLevelsLayer::updateCoinsCount() {
    // Null until createTopUIItems has run; the same goes for getCollectCoinPosition, which gives
    // the origin until then.
    if (coinsMenuItem_) coinsMenuItem_->updateMenuItem(true);
}

Vec2 ChallengeLevelsLayer::getCollectCoinPosition() const {
    return coinsMenuItem_ ? coinsMenuItem_->getCoinIconPosition(true) : Vec2();
}

Vec2 ChallengeLevelsLayer::getCollectLifePosition() const {
    // The middle of the top bar, where the energy button stands, lowered by the screen's safe
    // edge.
    return {View::size().width / 2, View::size().height - getTopUIPanelHeight() / 2 - CommonUtil::getSafeTopEdge()};
}

Vec2 ChallengeLevelsLayer::getCollectBoosterPosition() const {
    // 175 units in from the right edge and 185 above the safe bottom edge.
    return {View::size().width - units(35 + 140), CommonUtil::getSafeBottomEdge() + units(35 + 150)};
}

}  // namespace plumvale
