#pragma once

#include <array>
#include <functional>

#include "hub/MainLayerBoard.h"
#include "merge-ui/TipType.h"
#include "merge-ui/guide/GuideLift.h"
#include "merge/guide/MergeGuideID.h"
#include "merge/storage/MergeTilePageData.h"

namespace plumvale {

class MergeEnergyBoostMenuItem;
class MergeGuideData;
class MergeGuideLayer;
class MergeInventoryItem;
class MergeItemInfoPanel;
class MergeItemTipPanel;
class RewardedVideo;
class MergeItemData;
class MergeItemNode;
class MergeOrderItem;
class MergeOrderLayer;
class MergeOrderPanel;
class MergeTilePageLayer;

/// The merge game's screen: the board, the orders bar over it, the top bar and the bottom bar with the way back and the
/// inventory. It wires what each part asks of another, and hosts the dialogs. A front over a file for each: the screen
/// (here), the actions that pay and fly (MergeSceneActions), and the buttons and dialogs (MergeSceneDialogs).
class MergeGameLayer : public MainLayerBoard {
public:
    static Scene* scene();
    /// The back button runs the action instead of going home.
    static Scene* sceneWithBackAction(std::function<void()> action);
    static MergeGameLayer* create() { return make<MergeGameLayer>(); }

    MergeGameLayer();
    ~MergeGameLayer() override;

    void load() override;
    void unload() override;
    bool createView() override;
    void enableLayer() override;
    void disableLayer() override;
    void onKeyBackClicked() override;
    void checkAutoPopup() override;

    void replaceMainMenuScene();
    void backAction();

    MergeTilePageLayer* getTilePageLayer() const { return tilePageLayer_; }
    MergeOrderLayer* getOrderLayer() const { return orderLayer_; }
    MergeInventoryItem* getInventoryItem() const { return inventoryItem_; }

    // ---- Paying and flying: MergeSceneActions.cpp

    void onSubmitOrder(MergeOrderPanel* panel);
    void onCollectItemAction(Reward* reward, Vec2 from, float delay);
    void onCollectItemReward(Reward* reward, Vec2 from, float delay);
    void runCollectMergeItemAction(Vec2 from, Reward* reward) override;
    void collectItemRewardDone(Reward* reward);
    void onCollectMaxLevelToolItemAction(ItemID id, Vec2 from, float delay);
    void collectPinataStickAnimation(Vec2 start, int index, float delay);
    void collectPinataStickDone(int index);
    void showTip(TipType type, Vec2 at);
    void onUpdateOrderStatus();
    void onCreateNewOrder();
    Rect onGetInventoryRect() const;
    void onPushItemToInventory();

    // ---- Buttons and dialogs: MergeSceneDialogs.cpp

    void energyPanelAction();
    void coinPanelAction();
    void shopMenuItemAction();
    void showEnergyBoostAction();
    void inventoryAction();
    void showEnergyStoreAction();
    void onShowCoinStoreAlert(TAPayScene scene);
    void onShowMergeEnergyStoreAlert();
    void onShowItemInfo(MergeItemNode* node);
    void onShowOrderItemInfo(MergeOrderItem* item);
    void onClickBuildingPanel();
    bool onPopTempInventory(MergeItemData* item, Vec2 from);
    void showItemTipPanel(MergeItemNode* node);
    void hiddenItemTipPanel();
    /// For the bubble whose tip started it, whether or not the tip is still open.
    bool onShowVideoAd(MergeItemNode* bubble);
    MergeItemTipPanel* getItemTipPanel() const { return itemTipPanel_; }
    void showPinataPartyMainAlert();
    void onPinataPartyWillFinish() override;
    void onPinataPartyDidFinish() override;

    // ---- The tutorial: MergeSceneGuide.cpp

    void showGuideLayer(MergeGuideData* data);
    /// The chain's tutorials: the first that is due runs.
    void checkGuide();
    void onGuideToolsItem();
    void onDidEndGuide(MergeGuideID id);
    /// The guide's questions: a tile's centre on screen, the item on it, and the inventory button.
    Vec2 onGetMergeTilePosition(int row, int col) const;
    MergeItemNode* onGetMergeItemNode(int row, int col) const;
    Node* onGetInventoryItem() const;
    std::vector<Rect> orderBoxes() const;
    MergeGuideLayer* getGuideLayer() const { return guideLayer_; }
    bool isGuiding() const { return guideLayer_ != nullptr; }

    // ---- What a tutorial lifts above its shadow: MergeSceneLifts.cpp

    enum class GuideElement {
        OrderCard,
        BuildingPanel,
        TempInventoryPanel,
        InventoryButton,
        ShopButton,
        EnergyBoostButton,
        Count,
    };
    /// Lifts the element when it stands where it may be lifted, and tells the tutorial.
    void onMaskElement(GuideElement element, int orderID = 0);
    void onMaskOrderPanel(int orderID) { onMaskElement(GuideElement::OrderCard, orderID); }
    void onMaskBuildingPanel() { onMaskElement(GuideElement::BuildingPanel); }
    void onMaskTempInventoryPanel() { onMaskElement(GuideElement::TempInventoryPanel); }
    void onMaskInventoryItem() { onMaskElement(GuideElement::InventoryButton); }
    void onMaskShopItem() { onMaskElement(GuideElement::ShopButton); }
    void onMaskEnergyBoostItem() { onMaskElement(GuideElement::EnergyBoostButton); }
    /// A tap on an element while a tutorial runs: when the tutorial lifted this very one, it goes home and the tutorial
    /// is told. Whether the tap may go on; always without a tutorial.
    bool onClearMaskElement(GuideElement element, const Node* tapped);
    MergeEnergyBoostMenuItem* getEnergyBoostItem() const { return energyBoostItem_; }

protected:
    void onEnterTransitionFinished() override;
    float getPerfectLayerHeight() const override;
    float getTopUIPanelHeight() const override;
    float getBottomUIPanelHeight() const override;
    /// The top bar's: the item panel's title and text read at it, and a notch and a home bar take room from the board.
    float getBottomUIPanelScale() const override;
    void createTopUIItems() override;
    void createBottomUIItems() override;
    std::span<const PopupCheck> popupOrder() const override;
    bool runPopupCheck(PopupCheck check) override;
    /// A level that the player asked to start waits for the map, whose chain opens its dialog.
    bool checkStartLevel() override;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

private:
    /// Heights of the screen, in points: where the orders stand, and the middle of the board; and the board's scale.
    struct Lines {
        float orders;
        float board;
        float boardScale;
    };
    Lines lines() const;
    void createBoard();
    void createOrderLayer();
    void createItemInfoPanel();
    /// The item strip's width in its units: the room between the back button and the inventory's, or the back
    /// button's mirror where the inventory does not show, and no wider than the board's frame.
    float itemStripWidth(float frameWidth) const;
    void createBubbleVideo();
    void onBubbleVideoWatched();
    void connectBoard();
    void connectGuide();
    void connectGuideLifts();
    void putBackGuideElements();
    /// Every input of the screen but the board.
    void setControlsEnabled(bool enabled);
    void onPopupsDone();
    /// False when the dialog cannot be made.
    bool openPinataPartyMain();
    /// Opens a dialog of the scene with its rewards flown here; false without one.
    bool openSceneAlert(AlertBoard* alert, std::function<void()> willDismiss = {});
    /// A flight's time for its distance, at the pace that every reward keeps.
    static float flightTime(Vec2 from, Vec2 to, float shortest, float longest);
    Vec2 tempInventoryPoint() const;
    void openItemInfo(ItemID id, ItemLevel level);
    /// The tutorial of a wishing card, scissors or rainbow just taken out of the waiting items, when it is due.
    void showToolGuide(const MergeItemData& item);
    /// The counters of the top bar, with their plus signs only when the store is not up.
    void refreshStoreCounters(bool canBuy);

    std::function<void()> backAction_;
    Retained<MergeTilePageData> tilePageData_;
    MergeTilePageLayer* tilePageLayer_ = nullptr;
    MergeOrderLayer* orderLayer_ = nullptr;
    MergeItemInfoPanel* itemInfoPanel_ = nullptr;
    MergeItemTipPanel* itemTipPanel_ = nullptr;
    RewardedVideo* bubbleVideo_ = nullptr;
    MergeGuideLayer* guideLayer_ = nullptr;
    std::array<GuideLift, static_cast<std::size_t>(GuideElement::Count)> guideLifts_;
    Retained<MergeItemNode> videoBubble_;
    MenuItemSpriteExt* backItem_ = nullptr;
    MergeInventoryItem* inventoryItem_ = nullptr;
    MergeEnergyBoostMenuItem* energyBoostItem_ = nullptr;
};

}  // namespace plumvale
