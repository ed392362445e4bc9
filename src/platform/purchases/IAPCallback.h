#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/purchases/IAPIds.h"
#include "platform/purchases/IAPTransaction.h"

namespace plumvale {

class IAPProduct;

/// Turns the store's results into state and events. A completed purchase is saved as pending and announced; a screen
/// that can show it then credits it with `handlePendingTransaction`, in this run or a later one.
class IAPCallback {
public:
    static void updateAllPricesCompleted();
    static void updateAllPricesFailed();

    /// Does nothing for a transaction whose product is not on sale.
    static void purchaseCompleted(IAPTransaction* transaction);
    /// For products that are on sale. Saves them all at once, and only then announces each.
    static void orderCompleted(const std::vector<Retained<IAPTransaction>>& transactions);
    /// The screens hear only of a purchase that the player cancelled.
    static void purchaseFailed(IAPProduct* product, IAPErrorCode code);
    /// The store is waiting for the payment.
    static void purchaseDeferred(IAPProduct* product);

    /// Credits a pending transaction, saves, and reports it to analytics. A second call does nothing.
    static void handlePendingTransaction(IAPTransaction* transaction);
    /// Adds the goods and tells the feature that sold them. Saves nothing.
    static void reward(IAPTransaction* transaction);

    static std::string errorCodeName(IAPErrorCode code);
};

}  // namespace plumvale
