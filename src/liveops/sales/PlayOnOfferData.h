#pragma once

#include "liveops/sales/TimedOffer.h"
#include "platform/purchases/IAPIds.h"

namespace plumvale {

class IAPTransaction;

/// Ten minutes in which a player who has never paid, and has run out of moves, is offered a bundle. Once a day at most.
class PlayOnOfferData : public TimedOffer {
public:
    PlayOnOfferData();
    static PlayOnOfferData* create() { return loadRecord<PlayOnOfferData>(); }

    /// Opens an offer if one is due.
    void checkActive();
    IAPProductID getProductID() const { return productID_; }
    /// Takes any completed purchase, and ignores those of other features.
    void onCompletedPurchase(IAPTransaction* transaction);

private:
    void code(Fields& fields) override;
    bool hasOffer() const override { return productID_ != IAPProductID::None; }

    IAPProductID productID_ = IAPProductID::None;
};

}  // namespace plumvale
