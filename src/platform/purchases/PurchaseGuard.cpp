#include "platform/purchases/PurchaseGuard.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/records/AppPurchase.h"
#include "core/events/EventNames.h"
#include "core/events/VTEventCenter.h"
#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"
#include "platform/purchases/IAPProduct.h"
#include "platform/purchases/IAPTransaction.h"
#include "platform/purchases/SoldOnce.h"

namespace plumvale {
namespace {

/// Never destroyed, as the guard lives as long as the process.
engine::Timer& answerTimer() {
    static auto* timer = new engine::Timer;
    return *timer;
}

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
    const auto isOpen = [id](IAPProductID open) { return isSameGood(id, open); };
    const bool isAsked = isUnderWay() && isOpen(underWay_);
    return isAsked || std::ranges::any_of(unsettled_, isOpen) || isWaitingToBeCredited(id) || isOwned(id);
}

void PurchaseGuard::started(const IAPProduct& product) {
    underWay_ = product.getProductID();
    waitForAnswer(kLongestAnswerSeconds);
    changed();
}

void PurchaseGuard::heldBack() {
    if (!isUnderWay()) return;
    unsettled_.insert(underWay_);
    answered();
    changed();
}

void PurchaseGuard::failed(IAPProductID id) {
    // A late refusal of an order that the store held back or left unanswered ends the hold, and answers nothing under
    // way now; a failure of the purchase under way, or one that names no product, answers it.
    unsettled_.erase(id);
    if (id == underWay_ || id == IAPProductID::None) answered();
    changed();
}

void PurchaseGuard::delivered(IAPProductID id) {
    const bool wasHeld = unsettled_.erase(id) > 0;
    const bool wasUnderWay = isUnderWay() && underWay_ == id;
    if (wasUnderWay) answered();
    if (wasHeld || wasUnderWay) changed();
}

void PurchaseGuard::cameToTheFront() {
    if (isUnderWay()) waitForAnswer(kAnswerAfterComingBackSeconds);
}

void PurchaseGuard::waitForAnswer(float seconds) {
    answerTimer().after(seconds, [] {
        Log::info("The store has not answered a purchase, which may start again");
        unsettled_.insert(underWay_);
        answered();
        changed();
    });
}

void PurchaseGuard::answered() {
    underWay_ = IAPProductID::None;
    answerTimer().stop();
}

void PurchaseGuard::changed() {
    VTEventCenter::post(kPurchaseGuardChanged);
}

}  // namespace plumvale
