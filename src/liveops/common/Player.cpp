/*
 * Reads the player's level and payments from the current user on each call and keeps nothing
 * itself.
 */
#include "liveops/common/Player.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/GameConstants.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "core/values/VTNumber.h"

namespace plumvale {

int playerLevel() {
    return DataManager::currentUser()->getCurrentLevelID();
}

int levelsLeft() {
    return kMaxLevelID - playerLevel();
}

bool hasEverPaid() {
    return DataManager::currentUser()->getPurchaseData()->isPaid();
}

int countPricesReached(std::initializer_list<float> prices) {
    const float paid = DataManager::currentUser()->getPurchaseData()->getMaxPaidUSD();
    // The equality test counts a price paid exactly despite float rounding: 9.99 paid against
    // 4.99, 9.99 and 14.99 gives 2.
    return std::ranges::count_if(prices,
                                 [&](float price) { return paid > price || VTNumber::isFloatEqual(paid, price); });
}

}  // namespace plumvale
