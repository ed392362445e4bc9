/*
 * Connects a selling dialog to the store's events. A purchase made here is credited by the
 * listener, kept as the dialog's transaction, handed to the opener and ends the dialog. One paid
 * for earlier shows its goods on top instead and leaves the dialog open.
 */
#include "store/IAPAlert.h"

#include "engine/action/Actions.h"
#include "store/results/PurchaseAlert.h"
#include "store/results/PurchaseResults.h"

namespace plumvale {

// Once a transaction is kept, `takes` refuses further purchases, so the dialog ends with one at
// most.
IAPAlert::IAPAlert(AlertOptions options)
    : AlertBoard(std::move(options)),
      purchaseEvents_(*this,
                      {.takes = [this](IAPProductCfg* cfg) { return !isPurchaseSuccess() && isCanHandleProduct(cfg); },
                       .credited = [this](IAPTransaction* transaction) { completePurchase(transaction); },
                       .failed = [this](IAPProduct* product) { purchaseFailedCallback(product); },
                       .pricesUpdated = [this] { updateProductPrice(); }}) {}

void IAPAlert::onEnter() {
    AlertBoard::onEnter();
    addIAPPurchaseListener();
}

void IAPAlert::onExit() {
    removeIAPPurchaseListener();
    AlertBoard::onExit();
}

void IAPAlert::purchaseFailedCallback(IAPProduct* product) {
    if (!isPurchaseSuccess()) PurchaseAlert::createWithProductID(product->getProductID(), false)->showInNode(this);
}

void IAPAlert::completePurchase(IAPTransaction* transaction) {
    if (!transaction) return;
    // Kept first, because `didPurchaseCompleted` does nothing while no transaction is held.
    setPurchasedTransaction(transaction);
    didPurchaseCompleted();
}

void IAPAlert::didPurchaseCompleted() {
    if (!isPurchaseSuccess()) return;
    if (purchaseCompletedCallback) purchaseCompletedCallback(purchasedTransaction_);
    dismiss(true);
}

void IAPAlert::checkPendingTransaction() {
    purchaseEvents_.creditPending([this](IAPProductCfg* cfg) { return isCanHandleProduct(cfg); },
                                  [this](IAPTransaction* transaction) { didPendingPurchaseCompleted(transaction); });
}

void IAPAlert::didPendingPurchaseCompleted(IAPTransaction* transaction) {
    if (!transaction) return;
    AlertBoard* result = createPurchaseResult(transaction);
    result->collectRewardCallback = collectRewardCallback;
    // Pending purchases are shown one at a time: closing each result looks for the next, until
    // none is found.
    result->didDismissCallback = [this] { checkPendingTransaction(); };
    result->showInNode(this);
}

void OfferAlert::showActionDone() {
    IAPAlert::showActionDone();
    checkPendingTransaction();
}

}  // namespace plumvale
