#pragma once

#include "store/sales/SpecialSaleAlert.h"

namespace plumvale {

class ClaimRewardsLayer;

// The five ways in which a dated sale sells. Products that the store lacks are left out of a list.

/// One card. It closes after the purchase.
class SpecialSaleAlert_Single : public SpecialSaleAlert_Base {
public:
    SpecialSaleAlert_Single(TAPayScene payScene, IAPProductID productID, SaleDialogSkin skin);
};

/// Three cards, and a button for the last of the ids, which holds them all. It closes after a purchase.
class SpecialSaleAlert_BuyAll : public SpecialSaleAlert_Base {
public:
    SpecialSaleAlert_BuyAll(TAPayScene payScene, const std::vector<IAPProductID>& productIDs, SaleDialogSkin skin);

    bool createView() override;

protected:
    /// An override ends with `addBuyAllMenuItem`.
    virtual void createBuyAllMenuItem();
    /// Places the button, gives it its price and makes it buy.
    void addBuyAllMenuItem(MenuItemSpriteExt* button);
    float getBuyAllPositionY() const { return skin_.buyAllY; }

    void updateProductPrice() override;

private:
    void buyAllMenuItemAction() { onDidPurchaseProduct(buyAllProduct_); }

    Retained<IAPProduct> buyAllProduct_;
    LabelExt* buyAllPriceLabel_ = nullptr;
};

/// A sale with more to take after a purchase. It stays open and shows the goods itself, so its opener's
/// `purchaseCompletedCallback` is never called. The sale supplies `getCellStatus`.
class StayOpenSaleAlert : public SpecialSaleAlert_Base {
protected:
    using SpecialSaleAlert_Base::SpecialSaleAlert_Base;

    Status getCellStatus(int) override { return Status::None; }
    void didPurchaseCompleted() override;

    /// Presents goods. When they are claimed it runs `claimed`, if any, and asks for every card's status anew.
    void showClaim(ClaimRewardsLayer* layer, std::function<void()> claimed = {});
};

/// Three cards that are bought one after another.
class SpecialSaleAlert_SamePrice : public StayOpenSaleAlert {
public:
    SpecialSaleAlert_SamePrice(TAPayScene payScene, const std::vector<IAPProductID>& productIDs, SaleDialogSkin skin);

    bool createView() override;

private:
    void onDidLockedMenuItem() { showLockedInfo("SpecialOffer.Tip2"); }
};

/// A paid card, and gift cards that hold the same again once it is bought.
class GiftSaleAlert : public StayOpenSaleAlert {
public:
    bool createView() override;

protected:
    GiftSaleAlert(TAPayScene payScene, IAPProductID productID, int gifts, SaleDialogSkin skin);

    /// Credits the gift and notes that it was taken. The first gift is card 2.
    virtual void onDidClaimFreeReward(int /*index*/, const RewardList&) {}
    int getGiftCount() const { return gifts_; }

private:
    void onDidFreeMenuItem(const SpecialSaleCell& cell);

    int gifts_;
};

class SpecialSaleAlert_1X1 : public GiftSaleAlert {
public:
    SpecialSaleAlert_1X1(TAPayScene payScene, IAPProductID productID, SaleDialogSkin skin)
        : GiftSaleAlert(payScene, productID, 1, std::move(skin)) {}
};

class SpecialSaleAlert_1X2 : public GiftSaleAlert {
public:
    SpecialSaleAlert_1X2(TAPayScene payScene, IAPProductID productID, SaleDialogSkin skin)
        : GiftSaleAlert(payScene, productID, 2, std::move(skin)) {}
};

}  // namespace plumvale
