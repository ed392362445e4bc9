#pragma once

#include <functional>

#include "platform/purchases/IAPProduct.h"
#include "store/coins/CoinStoreTableCell.h"
#include "ui/layout/Place.h"

namespace plumvale {

class CommonIAPItem;

/// A row of the coin store that sells a product. It keeps its price current.
class ProductTableCell : public CoinStoreTableCell {
public:
    std::function<void(IAPProduct*)> buyCallback;

    void reload(IAPProduct* product) override;
    MenuItem* buyButton() const override;
    IAPProduct* getProduct() const { return product_; }

protected:
    struct Look {
        const char* background;
        /// Null is none.
        const char* coinIcon;
        Spot coinIconSpot;
        Spot buyMenuItemSpot;
    };

    ProductTableCell(CoinStoreCellType type, const CoinStoreContext& context, const Look& look);

    /// Shows `product_`, which is there, on the empty `contentNode_`.
    virtual void createContent() = 0;

    /// While the coupon that the store opened with runs: after its end the rows show what a purchase pays.
    bool hasCoupon() const;
    /// The raised amount over the struck-through one, and the coupon's sash.
    void addCouponCoins(Spot raised, Spot struck, Spot banner);
    void addUnlimitedLives();
    /// In rows of `perRow` around one middle. A row that is not full is centred, or else starts at the left.
    void addBoosters(int perRow, bool centresRows);

    Retained<IAPProduct> product_;
    /// When set, its price is shown struck through.
    Retained<IAPProduct> originalProduct_;
    Node* contentNode_ = nullptr;

private:
    void updatePriceLabel();

    CommonIAPItem* buyMenuItem_ = nullptr;
};

/// A pack of coins.
class BasicProductTableCell : public ProductTableCell {
public:
    explicit BasicProductTableCell(const CoinStoreContext& context);

private:
    void createContent() override;
};

/// Coins with boosters and unlimited lives.
class BundleProductTableCell : public ProductTableCell {
public:
    explicit BundleProductTableCell(const CoinStoreContext& context);

private:
    void createContent() override;
    void addRibbon(std::string_view textKey);
};

/// The player's special offer, with its countdown.
class SpecialOfferProductTableCell : public ProductTableCell {
public:
    explicit SpecialOfferProductTableCell(const CoinStoreContext& context);

private:
    void createContent() override;
    void addCountdown();
};

/// The full piggy bank.
class PiggyBankProductCell : public ProductTableCell {
public:
    explicit PiggyBankProductCell(const CoinStoreContext& context);

private:
    void createContent() override;
};

}  // namespace plumvale
