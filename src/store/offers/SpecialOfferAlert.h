#pragma once

#include "store/IAPAlert.h"
#include "ui/pictures/ScopedPictures.h"

namespace plumvale {

/// Sells the player's own bundle of the day.
class SpecialOfferAlert : public OfferAlert {
public:
    /// Null when the store lacks the offer's product.
    static SpecialOfferAlert* create(TAPayScene payScene);
    SpecialOfferAlert(TAPayScene payScene, IAPProduct* product);
    ~SpecialOfferAlert() override;

    bool createView() override;

protected:
    bool isCanHandleProduct(IAPProductCfg* cfg) override { return cfg->isSpecialOffer(); }
    void updateProductPrice() override;

private:
    void createShowpiece();
    void createRewards();
    void createDiscount();
    void createBuyMenuItem();

    ScopedSheet sheet_{"Alert/SpecialOfferAlert"};
    ScopedPictures pictures_;
    TAPayScene payScene_;
    Retained<IAPProduct> product_;
    LabelExt* priceLabel_ = nullptr;
};

}  // namespace plumvale
