/*
 * Tries to spend the coins first and turns to the coin store just when that fails.
 */
#include "store/coins/CoinPayment.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "store/coins/CoinStoreAlert.h"

namespace plumvale {

bool payCoinsOrOpenStore(Node* host, int coins, TACoinConsume reason, TAPayScene scene,
                         std::function<void()> storeClosed) {
    if (DataManager::currentUser()->costCoins(coins, reason, true)) return true;
    auto* store = CoinStoreAlert::create(scene);
    // Without a store nothing is shown and `storeClosed` does not run.
    if (!store) return false;
    store->didDismissCallback = std::move(storeClosed);
    store->showInNode(host, true);
    return false;
}

}  // namespace plumvale
