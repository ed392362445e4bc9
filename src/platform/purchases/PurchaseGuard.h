#pragma once

#include <set>

#include "core/Prelude.h"
#include "platform/purchases/IAPIds.h"

namespace plumvale {

class IAPProduct;

/// Which purchases may start now. One at a time: from the tap until the store answers, no other purchase starts, so
/// that a second tap pays nothing. And what a feature sells once (see SoldOnce.h) takes no second payment while it is
/// owned, while the store holds an order of it back, or while a paid order of it waits to be credited. Engine thread
/// only; nothing of it is saved, since after a restart the store has delivered what it held back or refuses it itself.
class PurchaseGuard {
public:
    static bool mayPurchase(const IAPProduct* product);
    /// Whether it is sold once and paid for already: owned, held back or waiting to be credited. A button that sells it
    /// shows this; the purchase under way, which the store's own sheet covers, it does not.
    static bool isPaidFor(const IAPProduct* product);
    /// Whether a purchase waits for the store's answer.
    static bool isUnderWay() { return underWay_ != IAPProductID::None; }

    /// The store has been asked.
    static void started(const IAPProduct& product);
    /// The store has held back the payment of the purchase under way, to deliver it at a later moment.
    static void heldBack();
    /// It refused or cancelled the purchase of `id`, or one that it did not name.
    static void failed(IAPProductID id);
    /// An order of `id` has arrived.
    static void delivered(IAPProductID id);

private:
    static void changed();

    static inline IAPProductID underWay_ = IAPProductID::None;
    static inline std::set<IAPProductID> heldBack_;
};

}  // namespace plumvale
