#include "app/DataManager.h"
#include "app/records/AppPurchase.h"
#include "core/events/VTEvent.h"
#include "core/values/VTNumber.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "platform/purchases/IAPCallback.h"
#include "platform/purchases/IAPProductCfg.h"
#include "platform/purchases/IAPTransaction.h"
#include "store/PurchaseListening.h"
#include "store/piggy/PiggyBankOpenAlert.h"
#include "store/results/PurchaseAlert.h"
#include "store/results/PurchaseSuccessLayer.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

// The handlers leave the event centre before they open anything.
constexpr float kCompletedPurchaseDelay = 0.2f;
constexpr float kPendingPurchaseDelay = 0.1f;
constexpr float kPendingRecheckSeconds = 1;
/// After a dialog has gone, as the chain runs again after one of its own.
constexpr float kInFrontSeconds = 0.5f;
/// The one check for a purchase still waiting that is due to run.
constexpr int kPendingCheckActionTag = 4417;

/// Products whose goods are collected on their own screens, so that the result only says that they are unlocked.
bool isCollectedElsewhere(IAPProductID id) {
    return IAPProductCfg::isGoldenTicket(id) || IAPProductCfg::isEndlessTreasure(id) ||
           IAPProductCfg::isStarChallenge(id) || IAPProductCfg::isEndlessSale(id);
}

AlertBoard* createPurchaseResultAlert(IAPTransaction* transaction) {
    const IAPProductID id = transaction->getProductID();
    if (IAPProductCfg::isPiggyBank(id)) return PiggyBankOpenAlert::create();
    if (isCollectedElsewhere(id)) return PurchaseAlert::createWithProductID(id, true);
    return PurchaseSuccessLayer::createIAPTransaction(transaction);
}

}  // namespace

void MainLayerBoard::listenToPurchases() {
    listen(kIAPCallbackEventPurchaseCompleted, [this](VTEvent* event) {
        Retained<IAPTransaction> transaction = event->getUserData<IAPTransaction>();
        if (!transaction) return;
        run(act::after(kCompletedPurchaseDelay, [this, transaction] { purchaseCompletedCallback(transaction); }));
    });
    listen(kIAPCallbackEventPendingPurchaseCompleted, [this](VTEvent* event) {
        const auto* number = event->getUserData<VTNumber>();
        if (!number) return;
        const auto id = static_cast<IAPProductID>(number->intValue());
        run(act::after(kPendingPurchaseDelay, [this, id] { pendingPurchaseCompletedCallback(id); }));
    });
}

void MainLayerBoard::purchaseCompletedCallback(IAPTransaction* transaction) {
    // A purchase that a store dialog started is that dialog's; one that is open keeps it waiting in the record.
    if (!transaction->getProductCfg() || !transaction->isPending() || hasAlert() || isShowingPurchase_) return;
    creditAndShow(transaction);
}

void MainLayerBoard::creditAndShow(IAPTransaction* transaction) {
    isShowingPurchase_ = true;
    PurchaseListening::credit(*this, transaction, [this, transaction = Retained<IAPTransaction>(transaction)] {
        isShowingPurchase_ = false;
        onPurchaseCompleted(transaction);
    });
}

void MainLayerBoard::onPurchaseCompleted(IAPTransaction* transaction) {
    if (!transaction) return;
    AlertBoard* result = createPurchaseResultAlert(transaction);
    if (!result) return;
    result->collectRewardCallback = [this](Vec2 from, Reward* reward) { collectRewardAction(from, reward); };
    result->didDismissCallback = [this] { delayCheckPendingTransaction(kPendingRecheckSeconds); };
    result->showInNode(this, true);
}

bool MainLayerBoard::checkPendingTransaction() {
    if (isShowingPurchase_) return true;
    const Retained<IAPTransaction> transaction =
        DataManager::sharedAppPurchase()->findPending([](IAPProductCfg*) { return true; });
    if (!transaction) return false;
    // Its result, once shown, checks again.
    creditAndShow(transaction);
    return true;
}

void MainLayerBoard::delayCheckPendingTransaction(float seconds) {
    stopActionByTag(kPendingCheckActionTag);
    run(act::after(seconds,
                   [this] {
                       if (!checkPendingTransaction()) checkAutoPopup();
                   }),
        kPendingCheckActionTag);
}

void MainLayerBoard::thankForPurchase(IAPTransaction* transaction) {
    onPurchaseCompleted(transaction);
}

void MainLayerBoard::onAlertDismissed() {
    if (isOnStage()) creditWhenInFront();
}

void MainLayerBoard::creditWhenInFront() {
    // One due already credits it, so that no two purchases show at once.
    if (getActionByTag(kPendingCheckActionTag)) return;
    run(act::after(kInFrontSeconds,
                   [this] {
                       // The chain credits what waits on its own, and a hub that is leaving shows nothing more.
                       if (autoPopupDone_ && isLayerEnabled() && !hasAlert()) checkPendingTransaction();
                   }),
        kPendingCheckActionTag);
}

void MainLayerBoard::pendingPurchaseCompletedCallback(IAPProductID id) {
    bool hidden = false;
    for (const auto& entry : entries_) hidden = entry->onPendingPurchaseCompleted(id) || hidden;
    if (hidden) alignMenuItems();
}

}  // namespace plumvale
