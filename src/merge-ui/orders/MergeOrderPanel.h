#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "merge/orders/MergeOrderData.h"

namespace vantor2d {
class VTScrollMenu;
}

namespace plumvale {

class MenuItemSpriteExt;
class MergeOrderItemNode;
class MergeTilePageData;
class Scale9SpriteExt;
class UISpineAnimation;

/// One customer's order in the orders bar: the customer, the items that they want with a tick for each that the board
/// holds, what the order pays, and a complete button once every item is there.
///
/// The board and the tutorial reach a card through the getters and the virtual operations.
class MergeOrderPanel : public Node {
public:
    /// An item was tapped; set by the bar.
    std::function<void(MergeOrderItem*)> onOrderItem;
    /// The complete button was tapped; set by the bar.
    std::function<void(MergeOrderPanel*)> onComplete;

    /// Null for a null order or page.
    static MergeOrderPanel* create(MergeOrderData* order, MergeTilePageData* page);
    ~MergeOrderPanel() override;
    bool initPanel(MergeOrderData* order, MergeTilePageData* page);

    MergeOrderData* getOrderData() const { return orderData_; }
    const OrderItems& getOrderItems() const { return orderData_->getOrderItems(); }
    const OrderRewards& getOrderRewards() const { return orderData_->getOrderRewards(); }
    OrderStatus getOrderStatus() const { return orderData_ ? orderData_->getStatus() : OrderStatus::Open; }
    void setOrderStatus(OrderStatus status) { orderData_->setStatus(status); }
    /// Every item is on the board.
    bool canSubmitOrder() const { return getOrderStatus() == OrderStatus::Ready; }

    /// The taps of its items and its button.
    virtual void setEnabled(bool enabled);
    /// Of item `index`, in the world; the origin for an index out of range.
    virtual Vec2 getOrderItemPosition(int index) const;
    /// The origin before the button exists.
    virtual Vec2 getCompleteMenuItemPosition() const;

    /// True when a tick came or went.
    bool updateOrderStatus();
    void updateOrderRewards();
    void showComplete();
    void hiddenComplete();
    void didSubmitedOrder() { hiddenComplete(); }

    // The bar's animations.

    /// The customer rises into place.
    void runCreateAction();
    /// In points, in the bar's strip.
    void runMoveAction(float x);
    /// Starts after `delay` and returns the seconds until the card has gone.
    float runDisappearAction(float delay);

    // How many of each item a status check has met so far.

    void addItemCount(ItemID id, ItemLevel level, int count);
    int getItemCount(ItemID id, ItemLevel level) const;
    void removeItemCount(ItemID id, ItemLevel level, int count);
    void updateItemCountCache();

    void orderItemAction(Object* sender);
    void completeAction(Object* sender);

private:
    void createRoleAnimation();
    void createItemNodes();
    void createCompleteMenuItem();

    Retained<MergeTilePageData> tilePageData_;
    Retained<MergeOrderData> orderData_;
    VTScrollMenu* menu_ = nullptr;
    UISpineAnimation* roleAnimation_ = nullptr;
    Node* bgSprite_ = nullptr;
    Scale9SpriteExt* rewardBg_ = nullptr;
    MenuItemSpriteExt* completeMenuItem_ = nullptr;
    UISpineAnimation* submitAnimation_ = nullptr;
    UISpineAnimation* shineAnimation_ = nullptr;
    bool isShowComplete_ = false;
    std::vector<Retained<MergeOrderItemNode>> orderItemNodes_;
    std::map<ItemID, std::map<ItemLevel, int>> itemCountCache_;
};

}  // namespace plumvale
