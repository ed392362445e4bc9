#pragma once

#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "liveops/sales/LuckyCouponData.h"

namespace plumvale {

inline LuckyCouponData* luckyCoupon() {
    return DataManager::currentUser()->getPurchaseData()->getLuckyCouponData();
}

}  // namespace plumvale
