#pragma once

#include <utility>

#include "liveops/sales/BundleSale.h"
#include "platform/purchases/IAPProductCfg.h"
#include "store/sales/SaleLayouts.h"

namespace plumvale {

/// Whether a product is one that a sale's dialog takes from the store.
using SaleProducts = bool (*)(const IAPProductCfg&);

/// A layout bound to the record of its sale, which names the sale's products and counts its time. The dialog keeps the
/// record it was made with, so a sale that ends while it is open sells on until it closes.
template <class Layout>
class BundleSaleAlert : public Layout {
protected:
    template <class... LayoutArguments>
    BundleSaleAlert(BundleSale* sale, SaleProducts products, LayoutArguments&&... arguments)
        : Layout(std::forward<LayoutArguments>(arguments)...), sale_(sale), products_(products) {}

    bool isCanHandleProduct(IAPProductCfg* cfg) override { return products_(*cfg); }
    int getRemainSeconds() override { return sale_ ? sale_->getRemainSeconds() : 0; }

    BundleSale* getSaleData() const { return sale_; }

private:
    Retained<BundleSale> sale_;
    SaleProducts products_;
};

// The gift rule of the sales whose record keeps their gifts: the gift cards open with the purchase of the paid card,
// and each pays the product once more, once. The first gift is card 2.

SpecialSaleCell::Status giftCardStatus(const BundleSale* sale, const IAPProduct* product, int index, int gifts);
/// Takes the gift in the record and credits it, in one save.
void claimGift(BundleSale* sale, int index, int gifts, const RewardList& rewards);

/// Cards bought strictly in turn: those before the next are ticked, those after it locked.
SpecialSaleCell::Status inTurnCardStatus(const BundleSale* sale, int index);

/// `SpecialSaleAlert_1X1` or `SpecialSaleAlert_1X2`, bound to its record.
template <class Layout>
class BundleGiftSaleAlert : public BundleSaleAlert<Layout> {
protected:
    using BundleSaleAlert<Layout>::BundleSaleAlert;

    SpecialSaleCell::Status getCellStatus(int index) override {
        return giftCardStatus(this->getSaleData(), this->getProduct(1), index, this->getGiftCount());
    }
    void onDidClaimFreeReward(int index, const RewardList& rewards) override {
        claimGift(this->getSaleData(), index, this->getGiftCount(), rewards);
    }
};

}  // namespace plumvale
