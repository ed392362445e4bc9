#include "platform/purchases/PurchaseGuard.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/records/AppPurchase.h"
#include "core/events/EventNames.h"
#include "core/events/VTEventCenter.h"
#include "platform/purchases/IAPProduct.h"
#include "platform/purchases/IAPTransaction.h"
#include "platform/purchases/SoldOnce.h"

namespace plumvale {
namespace {

/// Paid for, and not yet credited.
bool isWaitingToBeCredited(IAPProductID id) {
    for (const auto& [key, transaction] :
         DataManager::sharedAppPurchase()->getPendingTransactions()->each<IAPTransaction>()) {
        if (transaction->isPending() && isSameGood(id, transaction->getProductID())) return true;
    }
    return false;
}

}  // namespace

bool PurchaseGuard::mayPurchase(const IAPProduct* product) {
    return product && !isUnderWay() && !isPaidFor(product);
}

bool PurchaseGuard::isPaidFor(const IAPProduct* product) {
    if (!product || !isSoldOnce(product->getProductID())) return false;
    const IAPProductID id = product->getProductID();
    const bool isHeldBack = std::ranges::any_of(heldBack_, [id](IAPProductID held) { return isSameGood(id, held); });
    return isHeldBack || isWaitingToBeCredited(id) || isOwned(id);
}

void PurchaseGuard::started(const IAPProduct& product) {
    underWay_ = product.getProductID();
    changed();
}

void PurchaseGuard::heldBack() {
    if (!isUnderWay()) return;
    heldBack_.insert(std::exchange(underWay_, IAPProductID::None));
    changed();
}

void PurchaseGuard::failed(IAPProductID id) {
    // A late refusal of an order that the store held back ends the hold; any other failure answers the purchase under
    // way.
    const bool endsHold = heldBack_.erase(id) > 0 && id != underWay_;
    if (!endsHold) underWay_ = IAPProductID::None;
    changed();
}

void PurchaseGuard::delivered(IAPProductID id) {
    const bool wasHeld = heldBack_.erase(id) > 0;
    const bool wasUnderWay = underWay_ == id;
    if (wasUnderWay) underWay_ = IAPProductID::None;
    if (wasHeld || wasUnderWay) changed();
}

void PurchaseGuard::changed() {
    VTEventCenter::post(kPurchaseGuardChanged);
}

}  // namespace plumvale
