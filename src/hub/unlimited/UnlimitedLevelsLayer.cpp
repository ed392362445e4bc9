/*
 * Runs the map screen of the unlimited levels, from its stones and gift boxes to the avatar and
 * the bars. createView works out what is still to be shown, an unlock or a due gift, and builds
 * the map in the state before it. When the transition has finished, the chain of pop-ups plays the
 * gift, then the unlock, then the rest through runPopupCheck. Two flags carry this plan:
 * unlockPending_ until the stone opens and startPending_ until checkStartLevel offers the level.
 */
#include "hub/unlimited/UnlimitedLevelsLayer.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "engine/scene/Layer.h"
#include "game/dialogs/start/GameUnlimitedStartAlert.h"
#include "hub/HubRoute.h"
#include "hub/map/ProfileNode.h"
#include "liveops/modes/UnlimitedLevel.h"
#include "liveops/modes/UnlimitedLevelsCfg.h"
#include "liveops/modes/UnlimitedLevelsData.h"
#include "ui-lib/map/VTMapLayer.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/tips/TipNode.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

constexpr const char* kCommonLevelSheet = "Common/CommonLevel";
constexpr const char* kUnlimitedSheet = "UnlimitedLevels/UnlimitedLevelLayer";
constexpr const char* kMapFile = "Config/Unlimited/UnlimitedMap.plist";
constexpr int kMapPages = 3;
constexpr int kLevelsPerGift = 5;

/// In units: how high the avatar stands over a stone, and from the right edge of the bottom panel.
constexpr float kProfileHeight = 225;

constexpr Vec2 kExitButton{180, 180};
constexpr float kTipLift = 18;
constexpr float kWalkSeconds = 0.5f;
// The longer wait covers the avatar's half second of walking and the glow that follows the burst
// after another half second's delay.
constexpr float kUnlockSeconds = 1, kNothingToUnlockSeconds = 0.5f;

enum MapZOrder { kLevelMenuZ = 2, kProfileZ = 3, kTipZ = 4 };
/// The first stone lies on top; each after it one lower.
constexpr int kFirstLevelZ = 19;

/// Before the player walks there, the screen shows a due gift's stone as won and the level after it as still shut.
constexpr PopupCheck kUnlimitedPopups[] = {PopupCheck::UnlimitedGift, PopupCheck::UnlimitedUnlock,
                                           PopupCheck::RaceChallenge};

/// No star is won here, so the chest stays on the map, and the modes that lead elsewhere do too. The missions stand
/// last on the right.
constexpr HubButtonSlot kUnlimitedButtons[] = {
    HubButtonSlot::DailyBonus,      HubButtonSlot::VideoSpin,   HubButtonSlot::RaceChallenge,
    HubButtonSlot::Submarine,       HubButtonSlot::PiggyBank,   HubButtonSlot::SpecialOffer,
    HubButtonSlot::HolidaySale,     HubButtonSlot::WeekendSale, HubButtonSlot::MergeEnergySale,
    HubButtonSlot::EndlessTreasure, HubButtonSlot::EndlessSale, HubButtonSlot::LuckyCoupon,
    HubButtonSlot::StarChallenge,   HubButtonSlot::Mission,
};

/// The map's pictures, as its description names them.
std::string pageFile(int page) {
    return formatText("UnlimitedLevels/UnlimitedLevelBg_%d.webp", page);
}

// The last gift has one picture for both states; the others change to an opened box once claimed.
std::string giftFrame(int gift, bool claimed) {
    if (gift == kGiftCount) return "UnlimitedLevelLayer/giftBox_2.png";
    return claimed ? "UnlimitedLevelLayer/giftBoxOpened.png" : "UnlimitedLevelLayer/giftBox_1.png";
}

}  // namespace

Scene* UnlimitedLevelsLayer::scene() {
    UnlimitedLevelsLayer* layer = create();
    layer->setTag(kSceneLayerTag);
    return sceneWith(layer);
}

UnlimitedLevelsLayer::UnlimitedLevelsLayer() : MainLayerBoard(LayerType::UnlimitedLevels, LayerType::None) {
    listenToAppEvents();
}

UnlimitedLevelsLayer::~UnlimitedLevelsLayer() = default;

UnlimitedLevelsData& UnlimitedLevelsLayer::data() {
    return *DataManager::sharedUnlimitedLevelsData();
}

void UnlimitedLevelsLayer::load() {
    for (const char* sheet : {kCommonSheet, kCommonLevelSheet, kUnlimitedSheet, kMergeCommonSheet}) holdSheet(sheet);
    GameAnimationManager::getInstance()->loadArmatureFileInfo(GameAnimationType::CurrentLevel);
    GameAnimationManager::getInstance()->loadArmatureFileInfo(GameAnimationType::UnlockLevel);
    // The same page names are used again in unload, so a change to the count or the pattern holds
    // for both.
    for (int page = 1; page <= kMapPages; ++page) preloadPicture(pageFile(page));
}

void UnlimitedLevelsLayer::unload() {
    MainLayerBoard::unload();
    for (int page = 1; page <= kMapPages; ++page) ResourceManager::removeTextureForKey(pageFile(page));
}

bool UnlimitedLevelsLayer::createView() {
    if (!MainLayerBoard::createView()) return false;
    // The flag must be set before createMap, which draws the current stone locked while it is
    // true. The stored ID is cleared at once, so the next screen does not play the same unlock
    // again.
    unlockPending_ = data().getUnlockLevelID() > 0;
    data().clearUnlockLevelID();
    // A gift that is still unclaimed replays the whole scene even when the unlock ID was cleared
    // by an earlier screen, and it has the level start offered afterwards.
    if (getDueGift() > 0) unlockPending_ = startPending_ = true;

    enableTouch();
    createMap();

    const int current = data().getCurrentLevelID();
    // With level 6 current and its unlock pending, the avatar waits on stone 5; otherwise it
    // stands on stone 6.
    const int standsOn = unlockPending_ ? current - 1 : current;
    // Without its level's stone, as before an edition has made its levels, the player has nowhere to stand; the screen
    // goes on without the avatar rather than leave it at the map's corner.
    if (getLevelMenuItem(standsOn)) {
        profileNode_ = place(ProfileNode::create(0, 0), mapLayer_, profilePositionOver(standsOn), kProfileZ);
        profileNode_->runAwaitAction();
    }
    // A pending stone gets its glow later, from runUnlockAction.
    if (!unlockPending_) {
        if (UnlimitedLevelMenuItem* button = getLevelMenuItem(current)) button->showCurrentLevelEffect();
    }
    alignMenuItems();
    // The chain of pop-ups enables the screen.
    disableLayer();
    return true;
}

// Gift 1 comes due at level 6, not at 5, since the current level is the one still to be won. With
// several unclaimed, the lowest comes first: at level 11 with none claimed the answer is 1, and 2
// follows once that is claimed.
int UnlimitedLevelsLayer::getDueGift() const {
    const int current = data().getCurrentLevelID();
    for (int gift = 1; gift <= kGiftCount; ++gift) {
        if (current > gift * kLevelsPerGift && !data().isGiftClaimed(gift)) return gift;
    }
    return 0;
}

// The map

void UnlimitedLevelsLayer::createMap() {
    mapLayer_ = VTMapLayer::create(kMapFile);
    mapLayer_->setAnchorPoint(anchor::kBottomLeft);
    mapLayer_->setPosition({});
    mapLayer_->setSwallowTouch(false);

    levelMenu_ = VTScrollMenu::create();
    // The menu lies on the map with the same corner at its origin, so positions of stones and
    // boxes also hold for children of the map, such as the avatar and the tip.
    levelMenu_->setAnchorPoint(anchor::kBottomLeft);
    levelMenu_->setPosition({});
    mapLayer_->addChild(levelMenu_, kLevelMenuZ);
    addLevelButtons();
    addGiftBoxes();

    // After the last win the current level can be one past the end: 16 becomes 15, which has a
    // stone to show. The buttons must already be there, since the position is read from them.
    const int shown = std::min(data().getCurrentLevelID(), kUnlimitedLevelCount);
    mapLayer_->showInNode(this, profilePositionOver(shown));
}

void UnlimitedLevelsLayer::addLevelButtons() {
    const int current = data().getCurrentLevelID();
    for (int index = 1; index <= kUnlimitedLevelCount; ++index) {
        // A level without data gets no stone, and getLevelMenuItem then gives null for it.
        if (!data().getLevelWithID(index)) continue;
        // With level 6 current, stones 7 to 15 are locked; stone 6 is locked too while its unlock
        // is still to be played.
        const bool locked = index > current || (index == current && unlockPending_);
        auto* button = UnlimitedLevelMenuItem::createWithLevelID(
            index, locked ? UnlimitedLevelMenuItem::Status::Locked : UnlimitedLevelMenuItem::Status::Open);
        // The positions are design units on the map.
        button->setPosition(units(DataConfig::shareInstance()->getUnlimitedLevelPosition(index)));
        button->setCallback([this, index](MenuItem*) {
            playEffect(SoundEffect::ButtonClick);
            // The level is looked up at the tap, not held by the callback, and showGameStartAlert
            // ignores a null.
            showGameStartAlert(data().getLevelWithID(index));
        });
        // Stone 1 gets order 19 and stone 15 gets order 5, so an earlier stone covers the edge of
        // a later one.
        levelMenu_->addChild(button, kFirstLevelZ - (index - 1));
        levelButtons_[index] = button;
    }
}

void UnlimitedLevelsLayer::addGiftBoxes() {
    for (int gift = 1; gift <= kGiftCount; ++gift) {
        auto* box = make<MenuItemSpriteExt>();
        box->initWithImage(giftFrame(gift, data().isGiftClaimed(gift)), nullptr);
        // The tag carries the gift's number to giftMenuItemAction, which has nothing but the
        // sender to go by.
        box->setTag(gift);
        box->setPosition(units(DataConfig::shareInstance()->getUnlimitedTreasurePosition(gift)));
        box->setCallback([this](MenuItem* sender) { giftMenuItemAction(sender); });
        levelMenu_->addChild(box);
        giftBoxes_[gift] = box;
    }
}

// Null for a number without a stone, such as 0 or 16; callers take that to mean there is nothing
// to stand on or to open.
UnlimitedLevelMenuItem* UnlimitedLevelsLayer::getLevelMenuItem(int index) const {
    const auto found = levelButtons_.find(index);
    return found == levelButtons_.end() ? nullptr : found->second.get();
}

MenuItemSpriteExt* UnlimitedLevelsLayer::getGiftMenuItem(int gift) const {
    const auto found = giftBoxes_.find(gift);
    return found == giftBoxes_.end() ? nullptr : found->second.get();
}

Vec2 UnlimitedLevelsLayer::profilePositionOver(int index) const {
    const UnlimitedLevelMenuItem* button = getLevelMenuItem(index);
    // Without a stone this gives the map's origin, so createView and the unlock check for the
    // stone before they place the avatar.
    return button ? button->getPosition() + units(0, kProfileHeight) : Vec2();
}

// The gifts' previews

void UnlimitedLevelsLayer::giftMenuItemAction(MenuItem* sender) {
    playEffect(SoundEffect::ButtonClick);
    const int gift = sender->getTag();
    // Read before hideRewardTip, which empties the pointer. A second tap on the same box thus
    // closes its tip, while a tap on another box swaps the tips.
    const bool sameGift = rewardTip_ && rewardTip_->getTag() == gift;
    hideRewardTip();
    if (sameGift) return;

    const RewardList& rewards = DataConfig::shareInstance()->getUnlimitedLevelsReward()->getRewards(gift);
    TipNode* tip = TipNode::createWithRewards(rewards, {}, DirectionType::Down);
    tip->setTag(gift);
    mapLayer_->addChild(tip, kTipZ);
    const Vec2 top = sender->getPosition() + Vec2(0, sender->height() * 0.5f + units(kTipLift));
    tip->showAction(top);
    rewardTip_ = tip;
}

void UnlimitedLevelsLayer::hideRewardTip() {
    // The pointer is emptied before the tip starts to leave, so a further call does not send the
    // same tip away twice.
    if (TipNode* tip = std::exchange(rewardTip_, nullptr)) tip->hiddenAction();
}

bool UnlimitedLevelsLayer::onTouchBegan(Touch& touch) {
    // A touch on a box leaves the tip to giftMenuItemAction. Were it hidden here already, the tap
    // would find no tip and open the same one again.
    const bool onGift = std::ranges::any_of(giftBoxes_, [&](const auto& box) {
        return box.second->getBoundingBox().contains(box.second->getParent()->toLocal(touch.location()));
    });
    if (!onGift) hideRewardTip();
    return true;
}

// Enabling, the back key and the way home

void UnlimitedLevelsLayer::enableLayer() {
    MainLayerBoard::enableLayer();
    // Menu and map are null until createMap has run, so the checks here and in disableLayer allow
    // a call before that.
    if (levelMenu_) levelMenu_->enableTouch();
    if (mapLayer_) mapLayer_->enableTouch();
}

void UnlimitedLevelsLayer::disableLayer() {
    MainLayerBoard::disableLayer();
    if (levelMenu_) levelMenu_->disableTouch();
    if (mapLayer_) mapLayer_->disableTouch();
}

void UnlimitedLevelsLayer::onKeyBackClicked() {
    // While an alert is open, the back key does not leave the screen under it.
    if (hasAlert()) return;
    replaceMainMenuScene();
}

void UnlimitedLevelsLayer::replaceMainMenuScene() {
    // Locked first, so that no further tap starts something while the scene is changing.
    disableLayer();
    goBackToHub(*this, LayerType::UnlimitedLevels);
}

void UnlimitedLevelsLayer::onEnterTransitionFinished() {
    MainLayerBoard::onEnterTransitionFinished();
    SoundManager::playMapBackground();
    // Starts the chain that plays the pending gift and unlock; createView left the screen locked
    // for it.
    delayCheckAutoPopup(0.2f);
}

// The bars

void UnlimitedLevelsLayer::createTopUIItems() {
    createTopCommonPanel(MainTopCommonPanel::Layout::LevelMap);
}

void UnlimitedLevelsLayer::createBottomUIItems() {
    // Without a current level there is no play button, but the exit is still added. The callback
    // asks for the level again at the tap.
    if (Level* level = data().getCurrentLevel()) {
        addPlayMenuItem(level, [this] {
            playEffect(SoundEffect::ButtonClick);
            showGameStartAlert(data().getCurrentLevel());
        });
    }
    auto* exit = make<MenuItemSpriteExt>();
    exit->initWithImage("UnlimitedLevelLayer/button_exit.png", nullptr);
    exit->setCallback([this](MenuItem*) {
        playEffect(SoundEffect::ButtonClick);
        replaceMainMenuScene();
    });
    exit->setPosition(units(kExitButton));
    getBottomUIPanel()->addMenuItem(exit);
}

// The level start

void UnlimitedLevelsLayer::showGameStartAlert(Level* level) {
    if (!level) return;
    // Without a life the store opens instead of the level's dialog.
    if (DataManager::currentUser()->getLifeCount() < 1) return showLifeStoreAlert(TAPayScene::UnlimitedNoLives);
    openGameStartAlert(GameUnlimitedStartAlert::createWithLevel(level, offersStartVideo()));
}

bool UnlimitedLevelsLayer::checkStartLevel() {
    // The flag is spent on reading, so the dialog is offered once for each screen that began with
    // a due gift.
    if (std::exchange(startPending_, false)) showGameStartAlert(data().getCurrentLevel());
    return true;
}

// The chain

std::span<const PopupCheck> UnlimitedLevelsLayer::popupOrder() const {
    return kUnlimitedPopups;
}

std::span<const HubButtonSlot> UnlimitedLevelsLayer::buttonSlots() const {
    return kUnlimitedButtons;
}

DirectionType UnlimitedLevelsLayer::columnFor(HubButtonSlot slot) const {
    return slot == HubButtonSlot::Mission ? DirectionType::Right : MainLayerBoard::columnFor(slot);
}

// True means that a check has put something on the screen, false that it had nothing to do. The
// gift's check keeps no flag: it turns false once the data counts the gift as claimed.
bool UnlimitedLevelsLayer::runPopupCheck(PopupCheck check) {
    switch (check) {
        case PopupCheck::UnlimitedGift:
            if (const int gift = getDueGift()) {
                showClaimRewardAction(gift);
                return true;
            }
            return false;
        case PopupCheck::UnlimitedUnlock:
            // Cleared while it is read, so that the chain, started again after the unlock, passes
            // on to the next check.
            if (!std::exchange(unlockPending_, false)) return false;
            showUnLockLevelAction();
            return true;
        default: return MainLayerBoard::runPopupCheck(check);
    }
}

void UnlimitedLevelsLayer::showUnLockLevelAction() {
    const int current = data().getCurrentLevelID();
    UnlimitedLevelMenuItem* button = getLevelMenuItem(current);
    // After level 15 there may be no stone 16 to open; the chain still has to go on, after a
    // shorter wait.
    if (!button) return delayCheckAutoPopup(kNothingToUnlockSeconds);

    button->updateStatus(UnlimitedLevelMenuItem::Status::Open);
    button->runUnlockAction();
    playEffect(SoundEffect::UnlockLevel);
    if (profileNode_) {
        // Drops the waiting motion before the walk; the sequence starts it again on arrival.
        profileNode_->stopAllActions();
        profileNode_->run(act::sequence(act::sineIn(act::moveTo(kWalkSeconds, profilePositionOver(current))),
                                        act::call([this] { profileNode_->runAwaitAction(); })));
    }
    delayCheckAutoPopup(kUnlockSeconds);
}

}  // namespace plumvale
