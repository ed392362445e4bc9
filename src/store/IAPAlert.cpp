#include "store/IAPAlert.h"

#include "app/DataManager.h"
#include "app/records/AppPurchase.h"
#include "core/events/VTEvent.h"
#include "engine/action/Actions.h"
#include "platform/purchases/IAPCallback.h"
#include "platform/purchases/IAPManager.h"
#include "store/results/PurchaseAlert.h"
#include "store/results/PurchaseResults.h"

namespace plumvale {
namespace {

/// Shorter than the hub's, so that a dialog that can show a purchase gets it first.
constexpr float kAnswerDelay = 0.1f;

}  // namespace

IAPAlert::IAPAlert(AlertOptions options) : AlertBoard(std::move(options)) {
    purchaseEvents_.add(kIAPCallbackEventPurchaseFailed, [this](VTEvent* event) {
        if (const Retained<IAPProduct> product = event->getUserData<IAPProduct>()) {
            run(act::after(kAnswerDelay, [this, product] { purchaseFailed(product); }));
        }
    });
    purchaseEvents_.add(kIAPCallbackEventPurchaseCompleted, [this](VTEvent* event) {
        if (const Retained<IAPTransaction> transaction = event->getUserData<IAPTransaction>()) {
            run(act::after(kAnswerDelay, [this, transaction] { purchaseCompleted(transaction); }));
        }
    });
    purchaseEvents_.add(kIAPCallbackEventUpdateAllPricesCompleted,
                        [this] { run(act::call([this] { updateProductPrice(); })); });
}

void IAPAlert::onEnter() {
    AlertBoard::onEnter();
    addIAPPurchaseListener();
}

void IAPAlert::onExit() {
    removeIAPPurchaseListener();
    AlertBoard::onExit();
}

void IAPAlert::addIAPPurchaseListener() {
    purchaseEvents_.setActive(true);
    IAPManager* store = IAPManager::sharedInstance();
    if (!store->isPricesUpdated()) store->updateAllPrices();
}

void IAPAlert::purchaseCompleted(IAPTransaction* transaction) {
    IAPProductCfg* cfg = transaction->getProductCfg();
    if (!cfg || !transaction->isPending() || isPurchaseSuccess() || !isCanHandleProduct(cfg)) return;
    IAPCallback::handlePendingTransaction(transaction);
    completePurchase(transaction);
}

void IAPAlert::purchaseFailed(IAPProduct* product) {
    if (!isPurchaseSuccess()) PurchaseAlert::createWithProductID(product->getProductID(), false)->showInNode(this);
}

void IAPAlert::completePurchase(IAPTransaction* transaction) {
    if (!transaction) return;
    setPurchasedTransaction(transaction);
    didPurchaseCompleted();
}

void IAPAlert::didPurchaseCompleted() {
    if (!isPurchaseSuccess()) return;
    if (purchaseCompletedCallback) purchaseCompletedCallback(purchasedTransaction_);
    dismiss(true);
}

void IAPAlert::checkPendingTransaction() {
    IAPTransaction* transaction =
        DataManager::sharedAppPurchase()->findPending([this](IAPProductCfg* cfg) { return isCanHandleProduct(cfg); });
    if (!transaction) return;
    IAPCallback::handlePendingTransaction(transaction);
    didPendingPurchaseCompleted(transaction);
}

void IAPAlert::didPendingPurchaseCompleted(IAPTransaction* transaction) {
    if (!transaction) return;
    AlertBoard* result = createPurchaseResult(transaction);
    result->collectRewardCallback = collectRewardCallback;
    result->didDismissCallback = [this] { checkPendingTransaction(); };
    result->showInNode(this);
}

void OfferAlert::showActionDone() {
    IAPAlert::showActionDone();
    checkPendingTransaction();
}

}  // namespace plumvale
