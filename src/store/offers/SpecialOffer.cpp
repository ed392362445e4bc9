/*
 * Answers from the player's purchase data which special offer is on and for how long; both
 * functions go by the same seconds, so at zero no product is given.
 */
#include "store/offers/SpecialOffer.h"

#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"

namespace plumvale {

IAPProductID runningSpecialOffer() {
    if (specialOfferSecondsLeft() <= 0) return IAPProductID::None;
    return DataManager::currentUser()->getPurchaseData()->getSpecialOfferProductID();
}

int specialOfferSecondsLeft() {
    return DataManager::currentUser()->getPurchaseData()->getSpecialOfferRemainSeconds();
}

}  // namespace plumvale
