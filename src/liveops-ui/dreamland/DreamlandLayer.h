#pragma once

#include <map>

#include "hub/MainLayerBoard.h"
#include "liveops-ui/dreamland/DreamlandLevelMenuItem.h"

namespace vantor2d {
class VTMapLayer;
class VTScrollMenu;
}  // namespace vantor2d

namespace plumvale {

class DreamlandData;
class DreamlandRewardPanel;
class EventCoinsMenuItem;
class EventEnergyMenuItem;
class TipNode;

/// The dream ladder's own hub: nine steps up a tall map with the jackpot at the top. A run costs one energy at its
/// first step; each win adds the chest that the player picks to the run's pot, along the bottom, which a loss takes
/// away unless the player claims it first. At the top the jackpot joins the pot, and claiming ends the edition.
class DreamlandLayer : public MainLayerBoard {
public:
    static Scene* scene();
    static DreamlandLayer* create() { return make<DreamlandLayer>(); }
    DreamlandLayer();
    ~DreamlandLayer() override;

    void load() override;
    void unload() override;
    bool createView() override;
    void enableLayer() override;
    void disableLayer() override;
    void onKeyBackClicked() override;
    void updateCoinsCount() override;
    /// The start of a step; nothing outside the ladder.
    void showGameStartAlert(Level* level) override;

    DreamlandLevelMenuItem* getLevelMenuItem(int levelID) const;
    MenuItemSpriteExt* getJackpotItem() const { return jackpotItem_; }
    DreamlandRewardPanel* getRewardPanel() const { return rewardPanel_; }
    EventEnergyMenuItem* getEnergyPanel() const { return energyPanel_; }
    vantor2d::VTMapLayer* getMapLayer() const { return mapLayer_; }
    /// While the chests are offered.
    Menu* getRewardChoiceMenu() const { return rewardChoiceMenu_; }
    TipNode* getJackpotTip() const { return jackpotTipNode_; }

    void showJackpotPreview();
    void hideJackpotPreview();
    void replaceMainMenuScene();

protected:
    void onEnterTransitionFinished() override;
    Vec2 getCollectCoinPosition() const override;
    Vec2 getCollectLifePosition() const override;
    Vec2 getCollectBoosterPosition() const override;
    void createTopUIItems() override;

private:
    void createMap();
    void createLevelMenu();
    void createJackpotItem();
    void createRewardPanel();
    /// On a screen taller than the map was drawn for, scrolls it up until the jackpot is out from under the top bar,
    /// as far as the step to play allows.
    void keepJackpotClearOfTopBar();
    void levelMenuItemAction(MenuItem* sender);
    void jackpotMenuItemAction();
    void coinsMenuItemAction();
    void energyMenuItemAction();
    void exitMenuItemAction();
    void helpMenuItemAction();
    void flyCostEnergy(Vec2 point, float scale);

    // The chests, the jackpot and the claim: DreamlandChests.cpp
    void showRewardChoice();
    void rewardMenuItemAction(MenuItem* chest);
    void flyChosenReward(Node* chest, Reward* reward);
    void closeRewardChoice();
    void checkJackpotReward();
    void onClickClaimReward();
    void onClickChallenge();
    void claimDreamlandRewards();
    void reloadLayer();

    Retained<DreamlandData> dreamlandData_;
    EventCoinsMenuItem* coinsPanel_ = nullptr;
    EventEnergyMenuItem* energyPanel_ = nullptr;
    DreamlandRewardPanel* rewardPanel_ = nullptr;
    vantor2d::VTMapLayer* mapLayer_ = nullptr;
    vantor2d::VTScrollMenu* levelMenu_ = nullptr;
    MenuItemSpriteExt* jackpotItem_ = nullptr;
    Node* rewardChoiceNode_ = nullptr;
    Menu* rewardChoiceMenu_ = nullptr;
    /// It removes itself when it has gone.
    Weak<TipNode> jackpotTipNode_;
    std::map<int, Retained<DreamlandLevelMenuItem>> levelButtons_;
};

}  // namespace plumvale
