#pragma once

#include <string>
#include <vector>

#include "platform/purchases/IAPIds.h"

namespace plumvale {

class IAPProduct;

/// The conversation with the Java store: what the game asks, and what the store's answers mean. Engine thread only.
class IAPManager_Android {
public:
    static void init();
    static void setSystemAlert(IAPSystemAlert mode);
    static void updateAllPrices();
    static void purchaseProduct(IAPProduct* product);
    static void showAlertPurchaseSuccess(const std::string& text);
    /// Lets the store forget an order that the game keeps: it delivers one that it was not told of again, after a
    /// restart too.
    static void finishOrder(const std::string& transactionID);
    /// The store redelivers unfinished purchases by itself, so there is nothing to ask for.
    static void restorePurchasedProducts() {}

    // The store's answers. The natives, and the desktop host, forward to these.

    static void pricesReceived(const std::vector<std::string>& identifiers, const std::vector<std::string>& prices);
    static void purchaseFailed(const std::string& identifier, IAPErrorCode code);
    /// False when nothing comes of it: the transaction was reported before, or the product is unknown. The store is
    /// told to forget the order, and the player that it is paid, once the game's record of it is on disk; an order of
    /// unknown products is never finished, so that a later version can honour it.
    static bool purchaseCompleted(const std::string& identifier, const std::string& transactionID, int quantity,
                                  bool showAlert);
    /// The same for several products paid for at once. Unknown ones are left out.
    static bool orderCompleted(const std::vector<std::string>& identifiers, const std::string& transactionID,
                               int quantity, bool showAlert);
};

}  // namespace plumvale
