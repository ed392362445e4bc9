#pragma once

#include <functional>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Layer.h"
#include "merge-ui/TipType.h"
#include "merge-ui/orders/MergeLiveOpsPanelType.h"
#include "merge/MergeTypes.h"

namespace vantor2d {
class VTScrollMenu;
}

namespace plumvale {

class MergeBuildingPanel;
class MergeItemData;
class MergeLiveOpsPanel;
class MergeOrderContainer;
class MergeOrderData;
class MergeOrderItem;
class MergeOrderManager;
class MergeOrderPanel;
class MergePinataPartyPanel;
class MergeTempInventoryData;
class MergeTempInventoryPanel;
class MergeTilePageData;
class PinataPartyData;

/// The strip of customer orders above the merge board, with the side panels at its left end. Cards that can be handed
/// in stand first. The bar runs its own side of a hand-in (the card fades, the gap closes, new orders come) and passes
/// every tap to its owner through the callbacks.
///
/// The merge scene makes it through `MergeScreens`, and so calls it only through virtual operations and the getters.
class MergeOrderLayer : public Layer {
public:
    /// An item of a card was tapped.
    std::function<void(MergeOrderItem*)> onShowOrderItemInfo;
    /// A card's complete button was tapped.
    std::function<void(MergeOrderPanel*)> onSubmitOrder;
    /// Cards were added.
    std::function<void()> onCreateNewOrder;
    /// At a world point.
    std::function<void(TipType, Vec2)> onShowTip;
    /// The item already names its tile; true when it was put there. The point is the panel's, in the world.
    std::function<bool(MergeItemData*, Vec2)> onPopTempInventory;
    std::function<void()> onClickBuildingPanel;
    std::function<void()> onClickPinataPartyPanel;

    /// Null without a page.
    static MergeOrderLayer* create(MergeTilePageData* page, float scale);
    MergeOrderLayer(MergeTilePageData* page, float scale);
    ~MergeOrderLayer() override;
    bool initLayer();

    // What the scene, the board and the tutorial ask.

    virtual void enableLayer();
    virtual void disableLayer();
    /// Checks every card that has not been handed in. True when a tick came or went.
    virtual bool updateOrderStatus();
    /// After the pinata party has begun or ended.
    virtual void updateOrderRewards();
    /// The card has been paid and marked handed in: it fades out, and new orders follow.
    virtual void didSubmitedOrder(MergeOrderPanel* panel);
    /// The board holds `count` top items of the chain, the inventory's included.
    virtual void onCreateMaxLevelItem(ItemID id, int count);
    /// A main producer has come onto the board.
    virtual void onUnlockProduceItem(ItemID id);
    /// Unless `deferLayout`, the panels and cards move into place at once.
    virtual void updateBuildingPanel(bool deferLayout);
    virtual void updateTempInventoryPanel(bool deferLayout);
    virtual void updatePinataPartyPanel(bool deferLayout);
    /// The centre of the visible panel of that type, in the world; the origin when it is hidden.
    virtual Vec2 getLiveOpsPanelsPostion(MergeLiveOpsPanelType type) const;
    /// The first card of that order, or null.
    virtual MergeOrderPanel* getOrderPanel(int orderID) const;
    /// The ready cards, then those that wait.
    std::vector<MergeOrderPanel*> cardsInSlotOrder() const;

    /// Null until first shown.
    MergeBuildingPanel* getBuildingPanel() const { return buildingPanel_; }
    MergeTempInventoryPanel* getTempInventoryPanel() const { return tempInventoryPanel_; }
    MergePinataPartyPanel* getPinataPartyPanel() const { return pinataPartyPanel_; }
    /// The cards' parent.
    MergeOrderContainer* getOrderContainer() const { return orderContainer_; }
    /// The side panels' parent.
    VTScrollMenu* getMenu() const { return menu_; }
    /// From a hand-in until the cards behind it have closed the gap.
    bool isOrderActioning() const { return orderActioning_; }

    // The bar's own workings.

    void sortOrderPanels();
    void updateOrderPanelPosition();
    /// In points, in the container.
    float getOrderPanelPositionX(int slot) const;
    MergeOrderPanel* createOrderPanel(MergeOrderData* order, int slot);
    /// The orders that come once a hand-in has ended; `submitted` may be null.
    void checkNewOrders(MergeOrderData* submitted);
    void submitOrderDidDisappear(MergeOrderPanel* panel);
    void orderDidDisappear(Object* order);
    float getScrollSizeWidth() const;
    void updateScrollSizeWidth();

    void updateLiveOpsPanels(bool deferLayout);
    void liveOpsPanelsDidUpdated();
    void showBuildingPanel();
    void showTempInventoryPanel();
    void showPinataPartyPanel();
    void hiddenBuildingPanel();
    void hiddenTempInventoryPanel();
    void hiddenPinataPartyPanel();
    void pushTempIventory(ItemID id, ItemLevel level);
    void tempInventoryPanelAction(Object* sender);
    /// The visible panel of that type, or null.
    MergeLiveOpsPanel* getLiveOpsPanel(MergeLiveOpsPanelType type) const;

private:
    template <class Panel>
    void showPanel(Panel*& panel, std::function<Panel*()> create);
    void hidePanel(MergeLiveOpsPanel* panel);
    /// The new cards join the rear group and the bar sorts itself.
    void addNewOrders(const std::vector<MergeOrderData*>& orders);
    void scrollToCard(const MergeOrderPanel* card);

    Retained<MergeTilePageData> tilePageData_;
    Retained<MergeOrderManager> orderManager_;
    Retained<MergeTempInventoryData> tempInventoryData_;
    Retained<PinataPartyData> pinataPartyData_;
    float layerScale_;
    MergeBuildingPanel* buildingPanel_ = nullptr;
    MergeTempInventoryPanel* tempInventoryPanel_ = nullptr;
    MergePinataPartyPanel* pinataPartyPanel_ = nullptr;
    MergeOrderContainer* orderContainer_ = nullptr;
    VTScrollMenu* menu_ = nullptr;
    std::vector<Retained<MergeLiveOpsPanel>> liveOpsPanels_;
    bool liveOpsPanelsDirty_ = false;
    float orderPanelsStartX_ = 0;
    std::vector<Retained<MergeOrderPanel>> orderPanels_;
    std::vector<Retained<MergeOrderPanel>> readyOrderPanels_;
    std::vector<Retained<MergeOrderPanel>> waitingOrderPanels_;
    bool orderActioning_ = false;
};

}  // namespace plumvale
