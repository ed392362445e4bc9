#include "store/PurchaseListening.h"

#include "app/DataManager.h"
#include "app/records/AppPurchase.h"
#include "app/save/SaveWriter.h"
#include "core/events/EventNames.h"
#include "core/events/VTEvent.h"
#include "engine/action/Actions.h"
#include "platform/purchases/IAPCallback.h"
#include "platform/purchases/IAPManager.h"
#include "platform/purchases/IAPProductCfg.h"
#include "platform/purchases/IAPTransaction.h"
#include "ui/screen/LayerBoard.h"

namespace plumvale {
namespace {

/// Shorter than the hub's, so that a screen that can show a purchase gets it first.
constexpr float kAnswerDelay = 0.1f;

}  // namespace

PurchaseListening::PurchaseListening(Node& owner, Answers answers) : owner_(owner), answers_(std::move(answers)) {
    events_.add(kIAPCallbackEventPurchaseFailed, [this, &owner](VTEvent* event) {
        if (const Retained<IAPProduct> product = event->getUserData<IAPProduct>()) {
            owner.run(act::after(kAnswerDelay, [this, product] { answers_.failed(product); }));
        }
    });
    events_.add(kIAPCallbackEventPurchaseCompleted, [this, &owner](VTEvent* event) {
        if (const Retained<IAPTransaction> transaction = event->getUserData<IAPTransaction>()) {
            owner.run(act::after(kAnswerDelay, [this, transaction] { completed(transaction); }));
        }
    });
    events_.add(kIAPCallbackEventUpdateAllPricesCompleted, [this, &owner] {
        if (answers_.pricesUpdated) owner.run(act::call([this] { answers_.pricesUpdated(); }));
    });
}

void PurchaseListening::setActive(bool active) {
    events_.setActive(active);
    if (!active) return;
    IAPManager* store = IAPManager::sharedInstance();
    if (!store->isPricesUpdated()) store->updateAllPrices();
}

void PurchaseListening::completed(IAPTransaction* transaction) {
    IAPProductCfg* cfg = transaction->getProductCfg();
    if (!cfg || !transaction->isPending() || isTelling_ || !answers_.takes(cfg)) return;
    creditAndTell(transaction, answers_.credited);
}

void PurchaseListening::creditPending(const std::function<bool(IAPProductCfg*)>& takes,
                                      std::function<void(IAPTransaction*)> tell) {
    if (isTelling_) return;
    if (IAPTransaction* transaction = DataManager::sharedAppPurchase()->findPending(takes))
        creditAndTell(transaction, std::move(tell));
}

void PurchaseListening::creditAndTell(IAPTransaction* transaction, std::function<void(IAPTransaction*)> tell) {
    isTelling_ = true;
    // This lives as long as its owner, which the credit's own guard watches.
    credit(owner_, transaction, [this, transaction = Retained<IAPTransaction>(transaction), tell = std::move(tell)] {
        isTelling_ = false;
        tell(transaction);
    });
}

void PurchaseListening::credit(Node& owner, IAPTransaction* transaction, std::function<void()> tell) {
    IAPCallback::handlePendingTransaction(transaction);
    SaveWriter::whenWritten([owner = Weak<Node>(&owner), screen = Weak<LayerBoard>(LayerBoard::screenOf(&owner)),
                             transaction = Retained<IAPTransaction>(transaction), tell = std::move(tell)] {
        if (owner) {
            tell();
        } else if (screen) {
            screen->thankForPurchase(transaction);
        }
    });
}

}  // namespace plumvale
