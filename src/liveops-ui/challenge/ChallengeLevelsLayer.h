#pragma once

#include <map>

#include "hub/MainLayerBoard.h"
#include "liveops-ui/challenge/ChallengeLevelMenuItem.h"

namespace plumvale {

class ChallengeLevelsData;
class EventCoinsMenuItem;
class EventEnergyMenuItem;
class ProfileNode;
class SpriteExt;
class TipNode;

/// The challenge's own hub: the map of the stage being played, with its levels, the player's avatar on the current
/// one and the stage's chest at the top. A won level comes back to a new screen, which opens the next level and offers
/// it at once; a won stage walks the avatar to its chest, which opens over the screen and then leads to the next
/// stage. A lost level comes back with the stage's first level current again.
class ChallengeLevelsLayer : public MainLayerBoard {
public:
    /// `unlockLevel` is the level just reached by a win, whose opening plays on entry; 0 or less for none.
    static Scene* scene(int unlockLevel);
    static ChallengeLevelsLayer* create(int unlockLevel) { return make<ChallengeLevelsLayer>(unlockLevel); }
    explicit ChallengeLevelsLayer(int unlockLevel);
    ~ChallengeLevelsLayer() override;

    void load() override;
    void unload() override;
    bool createView() override;
    void enableLayer() override;
    void disableLayer() override;
    void onKeyBackClicked() override;
    bool onTouchBegan(Touch& touch) override;
    void updateCoinsCount() override;

    int getStage() const { return stage_; }
    int getUnlockLevel() const { return unlockLevel_; }
    ChallengeLevelMenuItem* getLevelMenuItem(int levelID) const;
    MenuItemSpriteExt* getTreasureMenuItem() const { return treasureMenuItem_; }
    EventEnergyMenuItem* getEnergyMenuItem() const { return energyMenuItem_; }
    ProfileNode* getProfileNode() const { return profileNode_; }
    /// Over the level's button; the origin when the stage has none.
    Vec2 getProfilePosition(int levelID) const;

    void showLevelStartAlert(int levelID);
    void replaceMainMenuScene();

protected:
    void onEnterTransitionFinished() override;
    Vec2 getCollectCoinPosition() const override;
    Vec2 getCollectLifePosition() const override;
    Vec2 getCollectBoosterPosition() const override;
    void createTopUIItems() override;
    void createBottomUIItems() override;
    std::span<const HubButtonSlot> buttonSlots() const override;

private:
    static ChallengeLevelsData& data();

    void createBackground();
    void createLevelMenu();
    void createProfileNode();
    void levelMenuItemAction(MenuItem* sender);
    void treasureMenuItemAction();
    void coinsMenuItemAction();
    void energyMenuItemAction();
    void exitMenuItemAction();
    void showRewardPreview();
    void hideRewardPreview();
    void unlockLevelActionDone();
    void walkToTreasure();
    // The chest: ChallengeTreasure.cpp
    void showTreasureOpenAnimation();
    void claimTreasure(const RewardList& rewards);
    void showFantasyForestAlert();

    int unlockLevel_;
    int stage_ = 1;
    SpriteExt* background_ = nullptr;
    Menu* levelMenu_ = nullptr;
    MenuItemSpriteExt* treasureMenuItem_ = nullptr;
    EventCoinsMenuItem* coinsMenuItem_ = nullptr;
    EventEnergyMenuItem* energyMenuItem_ = nullptr;
    ProfileNode* profileNode_ = nullptr;
    std::map<int, Retained<ChallengeLevelMenuItem>> levelButtons_;
    /// It removes itself when it has gone.
    Weak<TipNode> rewardPreview_;
};

/// What the chest of a stage holds; none without the table.
const RewardList& challengeStageRewards(int stage);

}  // namespace plumvale
