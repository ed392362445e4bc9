#pragma once

#include "store/piggy/PiggyBankOffer.h"
#include "ui/buttons/StretchedButton.h"

namespace plumvale {

/// The piggy bank's buy button. It opens with the normal price, which it can strike out for the reduced one.
class PiggyBankBuyItem : public StretchedButton {
public:
    /// A bank that cannot be bought yet has a grey button, which still takes taps.
    bool init(const PiggyBankOffer& offer, bool canPurchase, MenuCallback callback);

    void updatePrice();
    /// Once; without a discount it does nothing. The sparks go onto `stage`.
    void runDiscountAnimation(Node* stage);

private:
    IAPProduct* normalProduct() const { return offer_.isDiscount ? offer_.originalProduct : offer_.product; }
    void strikeOutPrice();
    void showDiscountBadge(Node* stage);

    PiggyBankOffer offer_;
    LabelExt* priceLabel_ = nullptr;
    /// Null until the price has been reduced.
    LabelExt* oldPriceLabel_ = nullptr;
};

}  // namespace plumvale
