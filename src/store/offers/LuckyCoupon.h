#pragma once

#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "liveops/sales/LuckyCouponData.h"

namespace plumvale {

inline LuckyCouponData* luckyCoupon() {
    return DataManager::currentUser()->getPurchaseData()->getLuckyCouponData();
}

/// Whether the coupon still has a second to run, as its countdown shows it: in its last fraction of a second it reads
/// as ended, and the store then neither shows nor pays it.
inline bool isCouponRunning() {
    return luckyCoupon()->getRemainSeconds() > 0;
}

}  // namespace plumvale
