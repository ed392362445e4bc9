#pragma once

#include "liveops/FeatureIds.h"
#include "liveops/sales/HolidaySaleData.h"
#include "store/sales/BundleSaleAlert.h"

namespace plumvale {

class LabelExt;

/// The record of the holiday sale that runs, or ran last.
HolidaySaleData* currentHolidaySale();
/// 200 and the sale's id.
TAPayScene holidayPayScene(HolidaySaleID id);

/// The five oldest holiday sales, which draw their whole view themselves. Each sells `product_` through
/// `buyMenuItemAction` and shows its price in `priceLabel_`, and closes after a purchase.
class HolidaySaleAlert : public OfferAlert {
public:
    /// The dialog of the sale in the record, of whichever family; null before the first sale.
    static IAPAlert* create();

    bool createView() override;

protected:
    explicit HolidaySaleAlert(HolidaySaleID id, AlertOptions options = {});

    virtual void buyMenuItemAction(Node* sender);
    void updateProductPrice() override;
    bool isCanHandleProduct(IAPProductCfg* cfg) override { return cfg->isHolidaySale(); }

    HolidaySaleData* getHolidaySaleData() const { return holidaySaleData_; }

    Retained<HolidaySaleData> holidaySaleData_;
    Retained<IAPProduct> product_;
    LabelExt* priceLabel_ = nullptr;

private:
    TAPayScene payScene_;
};

/// The holiday sales on layouts: the layout bound to the holiday record, with its pay scene.
template <class Bound>
class HolidayLayoutAlert : public Bound {
public:
    /// The products are the record's list, or its first one.
    template <class Products>
    HolidayLayoutAlert(HolidaySaleID id, const Products& products, SaleDialogSkin skin)
        : Bound(currentHolidaySale(), &sellsHolidayProducts, holidayPayScene(id), products, std::move(skin)) {}

private:
    static bool sellsHolidayProducts(const IAPProductCfg& cfg) { return cfg.isHolidaySale(); }
};

class HolidaySaleAlert_BuyAll : public HolidayLayoutAlert<BundleSaleAlert<SpecialSaleAlert_BuyAll>> {
public:
    using HolidayLayoutAlert::HolidayLayoutAlert;
};

class HolidaySaleAlert_SamePrice : public HolidayLayoutAlert<BundleSaleAlert<SpecialSaleAlert_SamePrice>> {
public:
    using HolidayLayoutAlert::HolidayLayoutAlert;

protected:
    SpecialSaleCell::Status getCellStatus(int index) override { return inTurnCardStatus(getSaleData(), index); }
};

class HolidaySaleAlert_1X1 : public HolidayLayoutAlert<BundleGiftSaleAlert<SpecialSaleAlert_1X1>> {
public:
    using HolidayLayoutAlert::HolidayLayoutAlert;
};

class HolidaySaleAlert_1X2 : public HolidayLayoutAlert<BundleGiftSaleAlert<SpecialSaleAlert_1X2>> {
public:
    using HolidayLayoutAlert::HolidayLayoutAlert;
};

}  // namespace plumvale
