#pragma once

#include <functional>

#include "engine/input/MenuItem.h"
#include "platform/purchases/IAPProduct.h"
#include "store/sales/SaleSkins.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/widgets/BadgeWay.h"

namespace plumvale {

class CommonIAPItem;
class StoreFreeItem;
class StoreLockedIAPItem;

/// One card of a sale: a product, or a gift that comes with it, and the button that its status calls for. The dialog
/// decides the status and answers the taps.
class SpecialSaleCell : public Node {
public:
    enum class Status { None = -1, Buy, FreeLocked, FreeUnlocked, Completed, Locked };

    std::function<void(IAPProduct*)> buyCallback;
    /// These two get the card's index.
    std::function<void(int)> freeCallback;
    std::function<void(int)> lockedCallback;

    /// Cards count from 1. The product is null when the store lacks it.
    static SpecialSaleCell* create(int index, IAPProduct* product, SaleCardSkin skin = {}) {
        return build<SpecialSaleCell>(index, product, std::move(skin));
    }
    bool init(int index, IAPProduct* product, SaleCardSkin skin);

    void updateCell(Status status);
    /// Its badge, where it rises out of the way of what lies beside it, keeps under these, as the dialog's words.
    void keepBadgeUnder(const std::vector<Node*>& above);
    /// A picture that the dialog holds on the card, between its coins and its goods, gives way with the goods for the
    /// grown badge, as the first line of their column.
    void makeWayWith(Node* picture) { badgeWay_.addLine(picture); }
    /// Hands the buy button, with its product, to `made` now if it is there and else once it is made.
    void onBuyButton(std::function<void(MenuItem*, IAPProduct*)> made);
    void updatePriceLabel();
    void setEnabled(bool enabled);

    int getIndex() const { return index_; }
    IAPProduct* getProduct() const { return product_; }
    Status getStatus() const { return status_; }
    int getDiscount() const;
    int getRewardCount(RewardType type) const;
    /// Where its button stands, in points of the card.
    Vec2 getButtonPosition() const { return {width() / 2, units(skin_.button.y)}; }

protected:
    // Each draws what the skin says.
    virtual void createBackgroundNode();
    virtual void createRewards();
    virtual void createDiscountNode();

    SaleCardSkin skin_;
    ScopedPictures pictures_;
    /// The coins and the like make way for the badge, above the goods and the button.
    BadgeWay badgeWay_;

private:
    void createCoins(const SaleCardSkin::Coins& coins);
    void createGoods(const SaleCardSkin::Goods& goods);
    void createBuyMenuItem();
    void createFreeMenuItem();
    void createLockedMenuItem();
    void addButton(MenuItemSpriteExt* button, bool bounces);

    int index_ = 0;
    Retained<IAPProduct> product_;
    Status status_ = Status::None;
    Menu* menu_ = nullptr;
    // These are made when they are first needed.
    CommonIAPItem* buyMenuItem_ = nullptr;
    StoreFreeItem* freeMenuItem_ = nullptr;
    StoreLockedIAPItem* lockedMenuItem_ = nullptr;
    Node* tick_ = nullptr;
    std::function<void(MenuItem*, IAPProduct*)> buyButtonMade_;
};

}  // namespace plumvale
