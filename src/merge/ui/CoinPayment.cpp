/*
 * Tries the payment first and opens the store only when it fails, so callers may hand over goods
 * only on true.
 */
#include "merge/ui/CoinPayment.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "store/coins/CoinStoreAlert.h"

namespace plumvale {

bool payCoinsOrOpenStore(AlertBoard* dialog, int coins, TACoinConsume consume, TAPayScene payScene) {
    if (DataManager::currentUser()->costCoins(coins, consume, true)) return true;
    if (CoinStoreAlert* store = CoinStoreAlert::create(payScene)) {
        // Captures a plain pointer, so the dialog must outlive the store.
        store->purchaseCompletedCallback = [dialog](IAPTransaction* transaction) {
            dialog->onCoinStorePurchaseCompleted(transaction);
        };
        store->showInNode(dialog);
    }
    return false;
}

}  // namespace plumvale
