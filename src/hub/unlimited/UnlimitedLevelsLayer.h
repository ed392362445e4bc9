#pragma once

#include <map>

#include "hub/MainLayerBoard.h"
#include "hub/unlimited/UnlimitedLevelMenuItem.h"

namespace vantor2d {
class VTMapLayer;
class VTScrollMenu;
}  // namespace vantor2d

namespace plumvale {

class ProfileNode;
class TipNode;
class UnlimitedLevelsData;

/// The hub of the levels beyond the last: fifteen stones on one map with a gift box after every fifth. A won level
/// comes back to a new screen, which opens the stone of the next level, walks the avatar there and, after the fifth,
/// tenth and fifteenth, opens that gift.
class UnlimitedLevelsLayer : public MainLayerBoard {
public:
    static Scene* scene();
    static UnlimitedLevelsLayer* create() { return make<UnlimitedLevelsLayer>(); }
    UnlimitedLevelsLayer();
    ~UnlimitedLevelsLayer() override;

    void load() override;
    void unload() override;
    bool createView() override;
    void enableLayer() override;
    void disableLayer() override;
    void onKeyBackClicked() override;
    bool onTouchBegan(Touch& touch) override;
    void showGameStartAlert(Level* level) override;
    bool checkStartLevel() override;

    /// The first gift whose five levels are won and that is not claimed yet; 0 for none.
    int getDueGift() const;
    UnlimitedLevelMenuItem* getLevelMenuItem(int index) const;
    MenuItemSpriteExt* getGiftMenuItem(int gift) const;
    ProfileNode* getProfileNode() const { return profileNode_; }
    void replaceMainMenuScene();

protected:
    void onEnterTransitionFinished() override;
    void createTopUIItems() override;
    void createBottomUIItems() override;
    std::span<const PopupCheck> popupOrder() const override;
    std::span<const HubButtonSlot> buttonSlots() const override;
    DirectionType columnFor(HubButtonSlot slot) const override;
    bool runPopupCheck(PopupCheck check) override;

private:
    static UnlimitedLevelsData& data();

    void createMap();
    void addLevelButtons();
    void addGiftBoxes();
    /// 225 units over the stone of a level.
    Vec2 profilePositionOver(int index) const;
    void giftMenuItemAction(MenuItem* sender);
    void hideRewardTip();
    void showUnLockLevelAction();
    // The gift: UnlimitedGifts.cpp
    void showClaimRewardAction(int gift);
    void showTreasureOpenAnimation(int gift);
    void claimGift(int gift);

    VTMapLayer* mapLayer_ = nullptr;
    VTScrollMenu* levelMenu_ = nullptr;
    std::map<int, Retained<UnlimitedLevelMenuItem>> levelButtons_;
    std::map<int, Retained<MenuItemSpriteExt>> giftBoxes_;
    ProfileNode* profileNode_ = nullptr;
    /// It removes itself when it has gone.
    Weak<TipNode> rewardTip_;
    bool unlockPending_ = false;
    bool startPending_ = false;
};

}  // namespace plumvale
